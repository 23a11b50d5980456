// The published style of the decoder's names: the town first unless the airport's name already
// says it, so that no town is named twice. Run from the repository root:
// node --test tools/decoder/
import assert from 'node:assert/strict';
import test from 'node:test';
import { publishedStyle } from './names.mjs';

// [case, airport name, municipality, decoder name]
const CASES = [
  ['town added', 'Bert Mooney Airport', 'Butte', 'Butte Bert Mooney Airport'],
  ['no town', 'Gallatin Field', '', 'Gallatin Field'],
  [
    'town said',
    'Chicago Midway International Airport',
    'Chicago',
    'Chicago Midway International Airport',
  ],
  [
    'hyphen for a space',
    'Dallas Fort Worth International Airport',
    'Dallas-Fort Worth',
    'Dallas Fort Worth International Airport',
  ],
  [
    'abbreviation',
    'St. Louis Lambert International Airport',
    'St Louis',
    'St. Louis Lambert International Airport',
  ],
  ['kind of place left off', 'Lanai Airport', 'Lanai City', 'Lanai Airport'],
  ['island left off', 'Hilton Head Airport', 'Hilton Head Island', 'Hilton Head Airport'],
  [
    'two of three words',
    'San Luis County Regional Airport',
    'San Luis Obispo',
    'San Luis County Regional Airport',
  ],
  [
    'one of two towns',
    'Grand Canyon National Park Airport',
    'Grand Canyon - Tusayan',
    'Grand Canyon National Park Airport',
  ],
  ['qualifier left out', 'Waimea-Kohala Airport', 'Waimea (Kamuela)', 'Waimea-Kohala Airport'],
  [
    'shared word is not the town',
    'Falls International Airport',
    'International Falls',
    'International Falls Falls International Airport',
  ],
  [
    'part of a word is not the town',
    'Portland International Airport',
    'Port',
    'Port Portland International Airport',
  ],
  ['accents and okina dropped before comparing', 'Līhuʻe Airport', 'Līhuʻe', 'Lihue Airport'],
  [
    'a district is not the town',
    'Kona International Airport',
    'Kailua-Kona',
    'Kailua-Kona Kona International Airport',
  ],
  [
    'too long for the town',
    'Wilkes-Barre Wyoming Valley Airport and Some Very Long Name Here',
    'Forty Fort',
    'Wilkes-Barre Wyoming Valley Airport and Some Very Long Name Here',
  ],
];

for (const [name, airport, city, expected] of CASES)
  test(name, () => assert.equal(publishedStyle(airport, city), expected));
