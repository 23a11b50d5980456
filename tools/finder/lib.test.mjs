// The town order against the table of cases the program's own list order is tested with.
// Run from the repository root: node --test tools/finder/
import assert from 'node:assert/strict';
import test from 'node:test';
import { readCsv } from '../lib/csv.mjs';
import { repoRoot } from '../lib/files.mjs';
import { compareCities } from './lib.mjs';
import { townAirports, HUB_NEAR_MILES, HUB_DRIVE_MILES } from './rule.mjs';
import { reachableByLand, crossingsOnTheWay } from './land.mjs';
import { readCrossings, useCrossings } from './path.mjs';

for (const { first, second, order } of readCsv(repoRoot('tools/finder/list_order_cases.csv'))) {
  test(`${first} ${order} ${second}`, () => {
    const [forward, backward] = order === 'before' ? [-1, 1] : [0, 0];
    assert.equal(Math.sign(compareCities(first, second)), forward);
    assert.equal(Math.sign(compareCities(second, first)), backward);
  });
}

// The hub bounds decide the rows: each case moves one bound past an airport and the rows follow.
// Airports and towns at their real places (OpenFlights and GeoNames, as in airports.csv and
// rows.csv).
const airport = (code, lat, lon, usps, cls) => ({ code, lat, lon, usps, cls });
const MDW = airport('MDW', 41.785999, -87.752403, 'IL', 'hub');
const ORD = airport('ORD', 41.9786, -87.9048, 'IL', 'hub');
const ILG = airport('ILG', 39.678699, -75.606499, 'DE', 'airline');
const PHL = airport('PHL', 39.871899, -75.241096, 'PA', 'hub');
const chicago = { lat: 41.85003, lon: -87.65005 };
const wilmington = { lat: 39.74595, lon: -75.54659 };
for (const [name, town, usps, airports, bounds, expected] of [
  ['Chicago, hubs within 25 miles', chicago, 'IL', [MDW, ORD], {}, ['MDW', 'ORD']],
  ['Chicago, hubs within 10 miles', chicago, 'IL', [MDW, ORD], { hubNearMiles: 10 }, ['MDW']],
  ['Wilmington, a hub within 45 miles', wilmington, 'DE', [ILG, PHL], {}, ['ILG', 'PHL']],
  [
    'Wilmington, hubs within 10 and 15 miles',
    wilmington,
    'DE',
    [ILG, PHL],
    { hubNearMiles: 10, hubDriveMiles: 15 },
    ['ILG'],
  ],
  [
    'Wilmington, a hub within 10 and 45 miles',
    wilmington,
    'DE',
    [ILG, PHL],
    { hubNearMiles: 10 },
    ['ILG', 'PHL'],
  ],
]) {
  test(name, () => {
    const rows = townAirports(town, usps, airports, {
      hubNearMiles: HUB_NEAR_MILES,
      hubDriveMiles: HUB_DRIVE_MILES,
      ...bounds,
    }).rows;
    assert.deepEqual(
      rows.map((r) => r.airport.code),
      expected,
    );
  });
}

// Reach over land along a path: round the end of Lake Michigan, not across it.
for (const [name, town, code, lat, lon, expected] of [
  [
    'Chesterton IN reaches Midway',
    { lat: 41.61059, lon: -87.0642 },
    'MDW',
    41.7859992980957,
    -87.75240325927734,
    true,
  ],
  [
    'Muskegon MI does not reach Milwaukee',
    { lat: 43.23418, lon: -86.24839 },
    'MKE',
    42.947200775146484,
    -87.89659881591797,
    false,
  ],
]) {
  test(name, () => {
    assert.equal(reachableByLand(town.lat, town.lon, lat, lon), expected, code);
  });
}

// The bridges, causeways and car ferries of crossings.csv decide verdicts: each case takes
// crossings away and the town's rows follow. Towns and airports as committed in rows.csv and
// airports.csv.
const committedTowns = readCsv(repoRoot('tools/finder/rows.csv'));
const committedAirports = new Map(
  readCsv(repoRoot('tools/finder/airports.csv')).map((a) => [
    a.code,
    airport(a.code, Number(a.latitude), Number(a.longitude), a.usps, a.class),
  ]),
);
const committedTown = (usps, city) => {
  const row = committedTowns.find((r) => r.usps === usps && r.city === city);
  return { lat: Number(row.latitude), lon: Number(row.longitude) };
};
const allCrossings = readCrossings();
for (const [name, usps, city, codes, removed, withAll, without] of [
  [
    'Manteo flies from Norfolk over the Washington Baum Bridge',
    'NC',
    'Manteo',
    ['EWN', 'ORF'],
    ['Washington Baum Bridge'],
    ['ORF'],
    ['EWN'],
  ],
  [
    'Langley has Seattle-Tacoma over the Mukilteo-Clinton ferry',
    'WA',
    'Langley',
    ['PAE', 'SEA'],
    ['Mukilteo-Clinton'],
    ['PAE', 'SEA'],
    ['PAE'],
  ],
  [
    'Daly City has Oakland over the bay bridges',
    'CA',
    'Daly City',
    ['SFO', 'OAK'],
    ['San Francisco-Oakland Bay Bridge', 'San Mateo-Hayward Bridge'],
    ['SFO', 'OAK'],
    ['SFO'],
  ],
  [
    'Port Ludlow has Seattle-Tacoma over the Hood Canal Bridge',
    'WA',
    'Port Ludlow',
    ['PAE', 'SEA'],
    ['Hood Canal Bridge'],
    ['PAE', 'SEA'],
    ['PAE'],
  ],
]) {
  test(name, () => {
    for (const n of removed)
      assert.ok(
        allCrossings.some((c) => c.name === n),
        n,
      );
    const rowsWith = (list) => {
      useCrossings(list);
      const airports = codes.map((c) => committedAirports.get(c));
      return townAirports(committedTown(usps, city), usps, airports).rows.map(
        (r) => r.airport.code,
      );
    };
    try {
      assert.deepEqual(rowsWith(allCrossings), withAll);
      assert.deepEqual(rowsWith(allCrossings.filter((c) => !removed.includes(c.name))), without);
    } finally {
      useCrossings(null);
    }
  });
}

// Every row that names crossings is recomputed from the committed crossings.csv: the town
// reaches the airport by land, over those crossings.
test('rows.csv names the crossings of its paths', () => {
  const named = new Set(allCrossings.map((c) => c.name));
  const withCrossings = committedTowns.filter((r) => r.crossings);
  assert.ok(withCrossings.length > 0);
  for (const r of withCrossings) {
    const where = `${r.usps} ${r.city} ${r.airport}`;
    const a = committedAirports.get(r.airport);
    const [lat, lon] = [Number(r.latitude), Number(r.longitude)];
    const names = r.crossings.split('; ');
    for (const n of names) assert.ok(named.has(n), `${where}: ${n}`);
    assert.ok(reachableByLand(lat, lon, a.lat, a.lon), where);
    assert.deepEqual(crossingsOnTheWay(lat, lon, a.lat, a.lon), names, where);
  }
});
