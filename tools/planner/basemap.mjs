// Prepares the base map of the trip planner: the outlines of the states and of the
// neighbouring countries as unprojected lines, which the program projects for each trip.
// States: U.S. Census cartographic boundaries (npm us-atlas, states-10m.json); countries:
// Natural Earth admin 0 at 1:50m (npm world-atlas, countries-50m.json), both read with
// topojson-client. Writes resources/planner/basemap.bin (format below).
import { createRequire } from 'node:module';
import { repoRoot, writeIfChanged } from '../lib/files.mjs';

const require = createRequire(import.meta.url);
const topojson = require('topojson-client');

// ISO 3166-1 numeric codes: the countries beside the states on a map of a trip. Russia
// only where it faces Alaska across the Bering Strait.
const UNITED_STATES = '840';
const NEIGHBOURS = new Set(['124', '484', '192', '044', '643']); // CA, MX, CU, BS, RU
const RUSSIA = '643';
const BERING_WEST = 160; // degrees east: Russia's lines are kept east of this meridian

// Hundredths of a degree (about a kilometre): finer than a map of a trip can show, and
// small enough for two bytes a coordinate.
const SCALE = 100;

// Each line as quantised points, repeated points dropped; lines of one point dropped.
function quantised(lines) {
  const out = [];
  for (const line of lines) {
    const points = [];
    for (const [lon, lat] of line) {
      const p = [Math.round(lon * SCALE), Math.round(lat * SCALE)];
      const last = points[points.length - 1];
      if (!last || last[0] !== p[0] || last[1] !== p[1]) points.push(p);
    }
    if (points.length > 1) out.push(points);
  }
  return out;
}

function stateLines() {
  const us = require('us-atlas/states-10m.json');
  return topojson.mesh(us, us.objects.states).coordinates;
}

// Borders and coasts of the neighbours, without their borders with the states, which the
// Census lines draw.
function neighbourLines() {
  const world = require('world-atlas/countries-50m.json');
  const keep = (a, b) =>
    (NEIGHBOURS.has(a.id) || NEIGHBOURS.has(b.id)) &&
    a.id !== UNITED_STATES &&
    b.id !== UNITED_STATES;
  const lines = [];
  for (const geometry of world.objects.countries.geometries) {
    if (!NEIGHBOURS.has(geometry.id)) continue;
    const mesh = topojson.mesh(world, world.objects.countries, (a, b) => {
      // Each shared arc once: under the first of its two countries that is kept.
      const owner = a.id === geometry.id || b.id === geometry.id;
      const other = a.id === geometry.id ? b : a;
      const earlier = NEIGHBOURS.has(other.id) && other.id < geometry.id;
      return owner && keep(a, b) && !earlier;
    });
    for (const line of mesh.coordinates) {
      if (geometry.id !== RUSSIA) {
        lines.push(line);
        continue;
      }
      // Cut to the pieces east of BERING_WEST.
      let piece = [];
      for (const point of line) {
        if (point[0] >= BERING_WEST) piece.push(point);
        else if (piece.length) (lines.push(piece), (piece = []));
      }
      if (piece.length) lines.push(piece);
    }
  }
  return lines;
}

// Little-endian: "SKBM", the number of lines (uint32), then per line its kind (uint8: 0 a
// state line, 1 a neighbour's), its number of points (uint32) and the points as
// longitude, latitude pairs of int16 in hundredths of a degree.
function encode(groups) {
  const lines = groups.flatMap((group, kind) => group.map((points) => ({ kind, points })));
  const size = 8 + lines.reduce((n, l) => n + 5 + 4 * l.points.length, 0);
  const buffer = Buffer.alloc(size);
  buffer.write('SKBM', 0, 'latin1');
  buffer.writeUInt32LE(lines.length, 4);
  let at = 8;
  for (const { kind, points } of lines) {
    at = buffer.writeUInt8(kind, at);
    at = buffer.writeUInt32LE(points.length, at);
    for (const [lon, lat] of points) {
      at = buffer.writeInt16LE(lon, at);
      at = buffer.writeInt16LE(lat, at);
    }
  }
  return buffer;
}

const groups = [quantised(stateLines()), quantised(neighbourLines())];
const file = repoRoot('resources/planner/basemap.bin');
const written = writeIfChanged(file, encode(groups));
const points = groups.flat().reduce((n, l) => n + l.length, 0);
console.log(`${written ? 'wrote' : 'unchanged'} ${file}: ${points} points`);
