// The ZIP codes of Find a Town against their second sources: every disagreement of the current
// list with the older one and with the Census tabulation areas is on record in
// zip_disagreements.csv, and the codes a traveller named are there with their towns. Run from the
// repository root: node --test tools/search/
import assert from 'node:assert/strict';
import test from 'node:test';
import { readCsv } from '../lib/csv.mjs';
import { repoRoot } from '../lib/files.mjs';
import { zipCodes } from './zips.mjs';

const usable = new Set([
  ...readCsv(repoRoot('tools/finder/states.csv')).map((s) => s.usps),
  'DC',
  'PR',
  'VI',
  'GU',
  'MP',
  'AS',
]);
const { taken, disagreements } = zipCodes((usps) => usable.has(usps));

test('every disagreement of the sources is on record, and no other', () => {
  const line = (d) => [d.code, d.state, d.kind, d.current, d.second].join('|');
  const recorded = readCsv(repoRoot('tools/search/zip_disagreements.csv')).map(line);
  assert.deepEqual(disagreements.map(line), recorded);
});

test('codes made since the older list, and codes of firms, name their towns', () => {
  const byCode = new Map(taken.map((z) => [z.zip, `${z.city} ${z.state}`]));
  const expect = {
    75036: 'Frisco TX',
    75072: 'McKinney TX',
    72713: 'Bentonville AR',
    11437: 'Jamaica NY',
    33195: 'Miami FL', // "First Union Bank" in the older list
    20001: 'Washington DC',
    '00601': 'Adjuntas PR',
    96799: 'Pago Pago AS',
  };
  for (const [code, town] of Object.entries(expect)) assert.equal(byCode.get(code), town, code);
});

test('each code once, in order, with a point', () => {
  for (let i = 1; i < taken.length; ++i) assert.ok(taken[i - 1].zip < taken[i].zip, taken[i].zip);
  assert.deepEqual(
    taken.filter((z) => !Number.isFinite(z.lat)).map((z) => z.zip),
    [],
  );
});
