// The decoder's names in the published style, apart from the generator so that the rule can
// be tried on a table of cases: node --test tools/decoder/

// The longest name the decoder's grid shows in full.
export const NAME_MAX = 69;

// Plain ASCII, as the published names are: accents and the Hawaiian okina dropped, dashes as
// hyphens.
export function ascii(s) {
  return s
    .normalize('NFD')
    .replace(/[\u2013\u2014]/g, '-')
    .replace(/[\u2018\u2019]/g, "'")
    .replace(/[^\x20-\x7e]/g, '')
    .replace(/\s+/g, ' ')
    .trim();
}

// The words of a name as a reader compares them: case, punctuation and the usual
// abbreviations ("St.", "Ft.", "Mt.") do not make two names differ.
const ABBREVIATIONS = { st: 'saint', ste: 'sainte', ft: 'fort', mt: 'mount' };
function words(s) {
  return (s.toLowerCase().match(/[a-z0-9]+/g) ?? []).map((w) => ABBREVIATIONS[w] ?? w);
}

// Words that only say what kind of place a town is; an airport name that gives the rest of
// the town's name ("Lanai Airport" for Lanai City) already says the town.
const PLACE_WORDS = new Set(['city', 'island', 'village', 'lakes']);

function containsRun(haystack, needle) {
  for (let i = 0; i + needle.length <= haystack.length; ++i)
    if (needle.every((w, j) => haystack[i + j] === w)) return true;
  return false;
}

// Whether an airport's name already says one of the town's names: the town's words in a run,
// or all but its last word where that word is a kind of place or at least two words are left
// ("San Luis Obispo" is said by "San Luis County Regional Airport").
function saysTown(name, town) {
  const n = words(name);
  return town
    .split(/\/|,| - /)
    .map(words)
    .filter((t) => t.length > 0)
    .some((t) => {
      if (containsRun(n, t)) return true;
      const shorter = t.slice(0, -1);
      return (
        (shorter.length >= 2 || (shorter.length === 1 && PLACE_WORDS.has(t.at(-1)))) &&
        containsRun(n, shorter)
      );
    });
}

// The published style: the town first where the airport's name does not already say it
// ("Butte Bert Mooney Airport"), so that no town is named twice, and no state. A
// municipality's qualifier ("Honolulu, Oahu", "Waimea (Kamuela)") stays out of the name.
export function publishedStyle(name, city) {
  const n = ascii(name);
  const town = city ? ascii(city).split(/[,(]/)[0].trim() : '';
  if (!town || saysTown(n, town)) return n;
  const withTown = `${town} ${n}`;
  return withTown.length <= NAME_MAX ? withTown : n;
}
