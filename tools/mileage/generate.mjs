// Writes src/data/generated/mileage_table.cpp and .h from the three reviewed tables in this
// folder. It reads nothing else (no network, no package data), so the output changes only when
// a table does. `npm --prefix tools run generate` runs it with the other generators.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { readCsv } from '../lib/csv.mjs';
import { haversineMiles } from '../lib/distance.mjs';
import { generatedSource, repoRoot, writeGenerated } from '../lib/files.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const out = generatedSource('mileage_table.cpp');

const CITY_COUNT = 414;
const EARLY_POSITIONS = 50;
const EARLY_ROW_COUNT = 714;
const INT16_MAX = 32767;
// The published range of the early entries: Bakersfield to Los Angeles, Atlanta to Honolulu.
const EARLY_MIN_MILES = 100;
const EARLY_MAX_MILES = 4495;

function fail(message) {
  console.error(`generate.mjs: ${message}`);
  process.exit(1);
}

const airports = new Map();
for (const a of readCsv(path.join(here, 'airports.csv'))) {
  const lat = Number(a.lat),
    lon = Number(a.lon);
  if (!Number.isFinite(lat) || !Number.isFinite(lon)) fail(`${a.code}: bad coordinates`);
  airports.set(a.code, { lat, lon });
}
const airport = (code) => airports.get(code) ?? fail(`no coordinates for ${code} in airports.csv`);

const cities = readCsv(path.join(here, 'cities.csv'));
if (cities.length !== CITY_COUNT)
  fail(`cities.csv has ${cities.length} names, expected ${CITY_COUNT}`);
cities.forEach((c, i) => {
  if (Number(c.position) !== i) fail(`cities.csv: ${c.name} out of place`);
});

// Every pair needs a distance a traveller could use; a zero would mean two names share an airport.
function miles(fromCode, toCode, what) {
  const a = airport(fromCode),
    b = airport(toCode);
  const m = Math.round(haversineMiles(a.lat, a.lon, b.lat, b.lon));
  if (m < 1 || m > INT16_MAX) fail(`${what}: ${m} miles (${fromCode}-${toCode})`);
  return m;
}

const early = readCsv(path.join(here, 'early_rows.csv'));
if (early.length !== EARLY_ROW_COUNT)
  fail(`early_rows.csv has ${early.length} rows, expected ${EARLY_ROW_COUNT}`);
const first = new Array(EARLY_POSITIONS).fill(-1);
const count = new Array(EARLY_POSITIONS).fill(0);
const earlyRows = early.map((r, i) => {
  const p = Number(r.position);
  if (!(p >= 0 && p < EARLY_POSITIONS)) fail(`early_rows.csv: bad position ${r.position}`);
  if (first[p] === -1) first[p] = i;
  else if (first[p] + count[p] !== i)
    fail(`early_rows.csv: rows of position ${p} are not together`);
  ++count[p];
  const what = `${cities[p].name} -> ${r.destination}`;
  const m = r.miles === '' ? miles(cities[p].iata, r.iata, what) : Number(r.miles);
  if (!(Number.isInteger(m) && m >= EARLY_MIN_MILES && m <= EARLY_MAX_MILES))
    fail(`${what}: ${m} miles, outside the published range`);
  return { destination: r.destination, miles: m };
});
first.forEach((f, p) => {
  if (f === -1) fail(`no rows for early position ${p}`);
});

// A later city whose airport no public record places gets no entry and stands in no other
// city's entry: a distance to it would be invented.
const placed = [];
for (let p = EARLY_POSITIONS; p < CITY_COUNT; ++p) if (cities[p].iata) placed.push(p);
for (const c of cities)
  if (!c.iata && Number(c.position) < EARLY_POSITIONS)
    fail(`${c.name}: an early city needs an airport`);
const pairs = [];
for (let a = 0; a < placed.length; ++a)
  for (let b = a + 1; b < placed.length; ++b) {
    const p = placed[a],
      q = placed[b];
    pairs.push(miles(cities[p].iata, cities[q].iata, `${cities[p].name} -> ${cities[q].name}`));
  }

const cString = (s) => JSON.stringify(s); // the names are plain ASCII, so JSON quoting is C quoting
function wrapped(values, perLine) {
  const lines = [];
  for (let i = 0; i < values.length; i += perLine)
    lines.push('    ' + values.slice(i, i + perLine).join(', ') + ',');
  return lines.join('\n');
}

const text = `#include "mileage_table.h"
#include "data/mileage.h"

// The tables keep the generator's layout, one row or a short run of numbers per line, so that
// the diff of a regeneration stays readable.
// clang-format off
namespace skylore::data {

const char* const kMileCities[kMileCityCount] = {
${cities.map((c) => `    ${cString(c.name)},`).join('\n')}
};

} // namespace skylore::data

namespace skylore::data::mileage_table {

const EarlyRow kEarlyRows[kEarlyRowCount] = {
${earlyRows.map((r) => `    {${cString(r.destination)}, ${r.miles}},`).join('\n')}
};

const std::int16_t kEarlyFirst[kEarlyPositions] = {
${wrapped(first, 10)}
};

const std::int16_t kEarlyRowsPerCity[kEarlyPositions] = {
${wrapped(count, 10)}
};

const std::int16_t kPlaced[kPlacedCount] = {
${wrapped(placed, 14)}
};

const std::int16_t kPairMiles[kPairCount] = {
${wrapped(pairs, 14)}
};

} // namespace skylore::data::mileage_table
// clang-format on
`;
const header = `// Storage of the mileage table.
#pragma once

#include <cstdint>

namespace skylore::data::mileage_table {

// Positions 0 .. kEarlyPositions-1 carry hand-picked partner lists whose quoted rows are kept
// word for word as published; each later position whose airport a public record places pairs
// its city with every such city after it in the list.
constexpr int kCityCount = ${cities.length};
constexpr int kEarlyPositions = ${EARLY_POSITIONS};
constexpr int kEarlyRowCount = ${earlyRows.length};
constexpr int kPlacedCount = ${placed.length};
constexpr int kPairCount = kPlacedCount * (kPlacedCount - 1) / 2;

struct EarlyRow {
    const char* destination;
    std::int16_t miles;
};

extern const EarlyRow kEarlyRows[kEarlyRowCount];
// First row in kEarlyRows and number of rows of each early position.
extern const std::int16_t kEarlyFirst[kEarlyPositions];
extern const std::int16_t kEarlyRowsPerCity[kEarlyPositions];
// The later positions whose airport is placed, ascending; a later position not listed here has
// no entry and appears in no entry.
extern const std::int16_t kPlaced[kPlacedCount];
// Miles of the pair (kPlaced[a], kPlaced[b]) for a < b, ordered by a, then b.
extern const std::int16_t kPairMiles[kPairCount];

} // namespace skylore::data::mileage_table
`;
for (const [name, content] of [
  ['mileage_table.cpp', text],
  ['mileage_table.h', header],
])
  writeGenerated(name, 'tools/mileage/*.csv', content);
console.log(
  `${path.relative(process.cwd(), out)}: ${earlyRows.length} early rows, ${placed.length} placed later cities, ${pairs.length} pairs`,
);
