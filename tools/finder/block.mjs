// Which towns fill a state's Airport Finder block, and their rows. Shared by service.mjs, which
// lists the airports the first six blocks use, and generate.mjs, which writes the blocks.
import { haversineMiles, initialBearing, compassPoint, roundedMiles } from '../lib/distance.mjs';
import { compareCities } from './lib.mjs';
import { townAirports } from './rule.mjs';

// A town this close (miles) to an airport of its rows is placed ahead of the other towns (Moab
// UT for Canyonlands; Ketchikan, Nome and Bethel AK).
export const AIRPORT_TOWN_MILES = 10;
// A published block places first the towns with their own airport, this near it.
export const OWN_AIRPORT_MILES = 15;

export function rowFor(town, airport, rule) {
  return {
    rule,
    city: town.name,
    miles: roundedMiles(haversineMiles(airport.lat, airport.lon, town.lat, town.lon)),
    direction: compassPoint(initialBearing(airport.lat, airport.lon, town.lat, town.lon)),
    airport: airport.code,
    town,
  };
}

// The rows of a town by the traveller's rule (rule.mjs), nearer first.
function townRows(town, usps, airports) {
  const { rows, setAside, beyondDrive } = townAirports(town, usps, airports);
  const listed = rows.map((r) => ({
    ...rowFor(town, r.airport, r.rule),
    exact: r.miles,
    crossings: r.crossings,
    setAside,
    beyondDrive,
  }));
  return { nearest: Math.min(...listed.map((r) => r.exact)), rows: listed };
}

// The published rows that stand, at their indexes, and the names of the published towns whose
// rows are mended because their airport lost its service.
function publishedRows(quoted, standing) {
  const fixed = quoted
    .filter((q) => standing.has(q.airport))
    .map((q) => ({ ...q, index: Number(q.index), miles: Number(q.miles) }))
    .sort((a, b) => a.index - b.index);
  const mended = new Set(
    quoted.filter((q) => !standing.has(q.airport)).map((q) => q.city.toLowerCase()),
  );
  return { fixed, mended };
}

// The towns that may fill the block, with their rows; a town whose rows reach past the longest
// published distance of the block is left out, unless it mends a published row.
function candidateTowns(state, towns, airports, { fixed, mended }) {
  const fixedNames = new Set(fixed.map((f) => f.city.toLowerCase()));
  const maxMiles = fixed.length ? Math.max(...fixed.map((f) => f.miles)) : Infinity;
  const candidates = [];
  for (const town of towns) {
    const key = town.name.toLowerCase();
    if (fixedNames.has(key)) continue;
    const t = townRows(town, state.usps, airports);
    if (!mended.has(key) && t.rows.some((r) => r.miles > maxMiles)) continue;
    candidates.push({ town, rows: t.rows, mended: mended.has(key) });
  }
  markOwnAirports(candidates);
  return candidates;
}

// A town has its own airport where it is the most populous town whose first row names it and
// lies within OWN_AIRPORT_MILES (Ketchikan, not a suburb of Fairbanks; Cordova, 11 miles).
function markOwnAirports(candidates) {
  const owners = new Set();
  for (const c of candidates) {
    const first = c.rows[0];
    if (first.exact <= OWN_AIRPORT_MILES && !owners.has(first.airport)) {
      owners.add(first.airport);
      c.own = true;
    }
  }
}

// The gaps between the published rows, each to be filled with the towns whose names sort into
// it, up to `total` rows in all.
function gapsBetween(fixed, total) {
  const gaps = [];
  let prev = null;
  for (const f of [...fixed, null]) {
    const start = prev ? prev.index + 1 : 0;
    const end = f ? f.index : total;
    gaps.push({
      lower: prev?.city ?? null,
      upper: f?.city ?? null,
      size: end - start,
      chosen: [],
      rows: 0,
    });
    prev = f;
  }
  return gaps;
}

// Puts the towns into the gaps their names sort into, in the order given: every forced town
// must fit; another town whose rows do not fit is passed over.
function fillGaps(gaps, forced, rest, stateName) {
  const gapOf = (name) =>
    gaps.find(
      (g) =>
        (g.lower === null || compareCities(name, g.lower) > 0) &&
        (g.upper === null || compareCities(name, g.upper) < 0),
    );
  const take = (c) => {
    const g = gapOf(c.town.name);
    if (!g || g.rows + c.rows.length > g.size) return false;
    g.chosen.push(c);
    g.rows += c.rows.length;
    return true;
  };
  for (const c of forced) if (!take(c)) throw new Error(`${stateName}: no room for ${c.town.name}`);
  for (const c of rest) take(c);
}

// A published block: a mended published town must be in it; then the towns with their own
// airport, then the rest, each most populous first.
function publishedOrder(candidates) {
  return {
    forced: candidates.filter((c) => c.mended),
    rest: [
      ...candidates.filter((c) => !c.mended && c.own),
      ...candidates.filter((c) => !c.mended && !c.own),
    ],
  };
}

// A block we size ourselves: every airport serves a row, so its most populous town is placed
// first; then the towns near an airport, then the rest, each most populous first.
function sizedOrder(candidates, airports) {
  const used = new Set(candidates.flatMap((c) => c.rows.map((r) => r.airport)));
  const listed = airports.filter((a) => used.has(a.code));
  const forced = new Set(
    listed.map((a) => candidates.find((c) => c.rows.some((r) => r.airport === a.code))),
  );
  const near = (c) =>
    listed.some((a) => haversineMiles(a.lat, a.lon, c.town.lat, c.town.lon) <= AIRPORT_TOWN_MILES);
  const rest = candidates.filter((c) => !forced.has(c));
  return { forced: [...forced], rest: [...rest.filter(near), ...rest.filter((c) => !near(c))] };
}

// The rows gap by gap, each gap's towns in list order, the published rows between them.
function blockRows(gaps, fixed, state, published) {
  const rows = [];
  gaps.forEach((g, i) => {
    if (published && g.rows !== g.size)
      throw new Error(
        `${state.name}: gap before ${g.upper ?? 'the end'} needs ${g.size} rows, towns give ${g.rows}`,
      );
    const sorted = [...g.chosen].sort((a, b) => compareCities(a.town.name, b.town.name));
    for (const c of sorted) rows.push(...c.rows);
    if (i < fixed.length) rows.push({ ...fixed[i], quoted: true });
  });
  fixed.forEach((f) => {
    if (rows[f.index]?.city !== f.city || rows[f.index].airport !== f.airport)
      throw new Error(`${state.name}: ${f.city} not at ${f.index}`);
  });
  return rows;
}

// The rows of one state's block.
// - state: { name, usps, rows } (rows: the published row count, or blank).
// - towns: the state's usable towns, most populous first (towns.mjs).
// - airports: [{ code, lat, lon, usps, cls }], every airport with service the state weighs.
// - quoted: the state's published rows [{ index, city, miles, direction, airport }];
// - standing: the airports with scheduled service, whose published rows stand as published.
// A published block keeps its row count and its standing published rows at their indexes; a
// published row whose airport lost its service is mended like any other town's. A block we
// size ourselves lists every usable town of the state, each with all its rows.
export function buildBlock({ state, towns, airports, quoted, standing }) {
  const published = Boolean(state.rows);
  const pinned = publishedRows(quoted, standing);
  const candidates = candidateTowns(state, towns, airports, pinned);
  const total = published
    ? Number(state.rows)
    : candidates.reduce((sum, c) => sum + c.rows.length, 0);
  const gaps = gapsBetween(pinned.fixed, total);
  const { forced, rest } = published
    ? publishedOrder(candidates)
    : sizedOrder(candidates, airports);
  fillGaps(gaps, forced, rest, state.name);
  return blockRows(gaps, pinned.fixed, state, published);
}
