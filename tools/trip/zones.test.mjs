// Every airport's time zone against two records the generator does not take it from: the zone
// its coordinates lie in (@photostructure/tz-lookup, from timezone-boundary-builder) and
// airport-data-js' zone. A clock that either keeps otherwise must be settled in
// zone_decisions.csv. Run from the repository root: node --test tools/trip/
import assert from 'node:assert/strict';
import test from 'node:test';
import { createRequire } from 'node:module';
import { readCsv } from '../lib/csv.mjs';
import { haversineMiles } from '../lib/distance.mjs';
import { repoRoot } from '../lib/files.mjs';

const require = createRequire(import.meta.url);
const tzLookup = require('@photostructure/tz-lookup');

const airports = readCsv(repoRoot('tools/trip/airports.csv'));
const decisions = new Map(
  readCsv(repoRoot('tools/trip/zone_decisions.csv')).map((d) => [d.code, d]),
);

// The offsets a zone keeps in winter and in summer: two names of one clock are no disagreement.
function clock(zone) {
  return [Date.UTC(2026, 0, 15), Date.UTC(2026, 6, 15)]
    .map(
      (t) =>
        new Intl.DateTimeFormat('en-US', { timeZone: zone, timeZoneName: 'longOffset' })
          .formatToParts(new Date(t))
          .find((p) => p.type === 'timeZoneName').value,
    )
    .join(' ');
}

// Where a record keeps another clock, the decision must name the zone the table holds.
function unsettled(other) {
  return airports
    .filter((a) => {
      const zone = other(a);
      return zone && clock(zone) !== clock(a.zone);
    })
    .filter((a) => decisions.get(a.code)?.zone !== a.zone)
    .map((a) => `${a.code}: ${a.zone}, the other record ${other(a)}`);
}

test('every zone keeps the clock of the zone its coordinates lie in, or is decided', () => {
  assert.deepEqual(
    unsettled((a) => tzLookup(Number(a.latitude), Number(a.longitude))),
    [],
  );
});

test('every zone keeps the clock airport-data-js records, or is decided', async () => {
  const records = new Map();
  for (const country of ['US', 'PR', 'VI', 'GU', 'MP', 'AS', 'UM'])
    for (const j of await require('airport-data-js').getAirportByCountryCode(country))
      if (j.iata && !records.has(j.iata)) records.set(j.iata, j);
  // A record of the same airport: within two miles of the place the table gives it.
  const sameAirport = (a) => {
    const j = records.get(a.code);
    if (!j?.time) return null;
    const miles = haversineMiles(Number(a.latitude), Number(a.longitude), j.latitude, j.longitude);
    return miles <= 2 ? j.time : null;
  };
  assert.deepEqual(unsettled(sameAirport), []);
});

test('every decision is of a table airport and keeps its zone', () => {
  const byCode = new Map(airports.map((a) => [a.code, a]));
  for (const [code, d] of decisions) {
    assert.ok(byCode.has(code), `${code} is not in airports.csv`);
    assert.equal(byCode.get(code).zone, d.zone, code);
    assert.ok(d.reason, `${code} has no reason`);
  }
  assert.equal(byCode.get('OCE').zone, 'America/New_York');
});
