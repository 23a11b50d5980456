// The town of an airport as two records give it: OpenFlights' city (the part of the Finder's
// name after its last comma) and OurAirports' municipality. Shared by the search's generator and
// the test that weighs one against the other.
import { spellingKey } from '../finder/towns.mjs';

function plain(name) {
  return (name ?? '')
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/[\u2018\u2019\u02bb]/g, '');
}

// OpenFlights' city, without the state it sometimes carries ("Arcata CA", "Columbus
// Mississippi"); empty where the Finder's name has no town after a comma or only a state.
export function openFlightsTown(finderName, usps, stateName) {
  const comma = finderName.lastIndexOf(', ');
  if (comma < 0) return '';
  const town = finderName
    .slice(comma + 2)
    .replace(new RegExp(` (${usps}|${stateName})$`), '')
    .trim();
  return town === usps || town === stateName ? '' : town;
}

// OurAirports' municipality, each of the towns it names ("Allentown/Bethlehem", "Grand Canyon -
// Tusayan", "Waimea (Kamuela)").
export function ourAirportsTowns(municipality) {
  return plain(municipality)
    .split(/\s*(?:\/|\s-\s|,|\(|\))\s*/)
    .map((t) => t.trim())
    .filter(Boolean);
}

// The two records name the same town in the same state.
export function townsAgree(town, usps, municipality, ourAirportsUsps) {
  return (
    usps === ourAirportsUsps &&
    ourAirportsTowns(municipality).some((t) => spellingKey(t) === spellingKey(plain(town)))
  );
}

export { plain as asciiName };
