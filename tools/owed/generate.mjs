// Compiles the reviewed rules of "What Am I Owed?" (tools/owed/rules.csv) into the program: one
// constant per row, named after its key, with the figure, the rule, the notice that set it, its
// dates and where it was read. Checks that every row has its record: a rule, a source and the
// date it was read, a whole number or nothing as its value, dates as YYYY-MM-DD.
//   npm --prefix tools ci && node tools/owed/generate.mjs
// Writes src/data/generated/owed_rules.h. See README.md.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { readCsv } from '../lib/csv.mjs';
import { writeGenerated } from '../lib/files.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const rows = readCsv(path.join(here, 'rules.csv'));

function fail(message) {
  console.error(`owed/generate.mjs: ${message}`);
  process.exit(1);
}

const isoDate = /^\d{4}-\d{2}-\d{2}$/;
const keys = new Set();
for (const row of rows) {
  const where = `row ${row.key || '(no key)'}`;
  if (!/^[a-z][a-z0-9_]*$/.test(row.key)) fail(`${where}: a key is lower case with underscores`);
  if (keys.has(row.key)) fail(`${where}: the key appears twice`);
  keys.add(row.key);
  if (row.value !== '' && !/^\d+$/.test(row.value)) fail(`${where}: the value is a whole number`);
  if (row.value !== '' && (!row.unit || !row.notice || !row.effective))
    fail(`${where}: a figure needs its unit, the notice that set it and its effective date`);
  if (!row.rule || !row.source_url || !row.read) fail(`${where}: no rule, source or date read`);
  for (const date of [row.effective, row.comply_from, row.read])
    if (date && !isoDate.test(date)) fail(`${where}: ${date} is not a date as YYYY-MM-DD`);
  for (const text of Object.values(row))
    if (!/^[\x20-\x7e]*$/.test(text)) fail(`${where}: only printable ASCII is compiled in`);
}

// The rules are as of the last day any of them was read.
const asOf = rows
  .map((r) => r.read)
  .sort()
  .at(-1);
const constantName = (key) =>
  'k' + key.replace(/(^|_)([a-z0-9])/g, (_, __, letter) => letter.toUpperCase());
const cString = (text) => JSON.stringify(text);

const records = rows.map(
  (r) =>
    `inline constexpr Record ${constantName(r.key)}{\n` +
    `    ${cString(r.key)}, ${r.value === '' ? -1 : r.value}, ${cString(r.unit)},\n` +
    `    ${cString(r.rule)},\n` +
    `    ${cString(r.notice)},\n` +
    `    ${cString(r.effective)}, ${cString(r.comply_from)},\n` +
    `    ${cString(r.source_url)},\n` +
    `    ${cString(r.read)}};`,
);

const header = `#pragma once

// One row of tools/owed/rules.csv: the rules "What Am I Owed?" answers from. The reasons for
// each figure, and the decisions where sources disagree, are in that file.
// clang-format off
namespace skylore::data::owed {

struct Record {
    const char* key;
    int value; // -1 for a rule without a figure
    const char* unit;
    const char* rule; // 14 CFR part and section, or the treaty article
    const char* notice; // the Federal Register notice that set it
    const char* effective; // YYYY-MM-DD, or empty
    const char* complyFrom; // YYYY-MM-DD where airlines had to comply later, or empty
    const char* sources; // the stored copies read, separated by " ; "
    const char* read; // YYYY-MM-DD
};

${records.join('\n')}

inline constexpr const Record* kRecords[] = {
${rows.map((r) => `    &${constantName(r.key)},`).join('\n')}
};

// The last day any rule was read: the rules are as of that day.
inline constexpr char kRulesAsOf[] = ${cString(asOf)};

} // namespace skylore::data::owed
// clang-format on
`;

writeGenerated('owed_rules.h', 'tools/owed/rules.csv', header);
console.log(`owed rules: ${rows.length} rows, as of ${asOf}`);
