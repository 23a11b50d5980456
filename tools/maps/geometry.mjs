// Lays out the 50 state maps of the Airport Finder page for the artwork tool, which draws
// them: each state, its neighbours and the other states near its frame as projected outlines,
// and every airport of the state's Finder block as a dot with its code beside it, or pushed
// out along a leader line where the dots crowd. Census state boundaries come from us-atlas
// (unprojected states-10m.json); airports and the codes each block uses come from
// tools/finder/airports.csv and tools/finder/rows.csv. Writes build-artwork/geometry/maps.json,
// in pixels of the 325 x 205 map.
import { createRequire } from 'node:module';
import { geoBounds, geoConicEqualArea, geoPath } from 'd3-geo';
import { readCsv } from '../lib/csv.mjs';
import { repoRoot } from '../lib/files.mjs';
import { projectedLines, round, writeGeometry } from '../lib/geometry.mjs';

const require = createRequire(import.meta.url);
const topojson = require('topojson-client');

const WIDTH = 325;
const HEIGHT = 205;
const PAD = 12; // room for labels around the outermost dots

// --- Data -----------------------------------------------------------------------------

function loadStates() {
  const topo = require('us-atlas/states-10m.json');
  const geoms = topo.objects.states.geometries;
  const neighbours = topojson.neighbors(geoms);
  return geoms.map((g, i) => {
    const f = topojson.feature(topo, g);
    // FIPS codes above 56 are the territories, never near a state's frame.
    return {
      name: f.properties.name,
      geometry: f.geometry,
      neighbours: new Set(neighbours[i]),
      territory: Number(g.id) > 56,
    };
  });
}

function loadAirportsByState() {
  const coords = new Map(readCsv(repoRoot('tools/finder/airports.csv')).map((a) => [a.code, a]));
  const byPosition = new Map();
  for (const r of readCsv(repoRoot('tools/finder/rows.csv'))) {
    const p = Number(r.position);
    if (!byPosition.has(p)) byPosition.set(p, new Set());
    byPosition.get(p).add(r.airport);
  }
  const out = new Map();
  for (const [p, codes] of byPosition) {
    out.set(
      p,
      [...codes].sort().map((code) => {
        const a = coords.get(code);
        return { code, lat: Number(a.latitude), lon: Number(a.longitude) };
      }),
    );
  }
  return out;
}

// --- Projection -------------------------------------------------------------------------

// Albers equal-area conic with standard parallels at 1/6 and 5/6 of the latitude range of the
// state and its airports, the usual choice for a single state, turned so that its central
// meridian runs through their middle (Alaska's western Aleutians, past 180 degrees, stay
// beside the rest), and fitted to the frame.
function layoutFor(state, airports) {
  const points = { type: 'MultiPoint', coordinates: airports.map((a) => [a.lon, a.lat]) };
  const both = { type: 'GeometryCollection', geometries: [state.geometry, points] };
  const [[west, south], [east, north]] = geoBounds(both);
  const centreLon = (west + (east < west ? east + 360 : east)) / 2;
  const projection = geoConicEqualArea()
    .parallels([south + (north - south) / 6, north - (north - south) / 6])
    .rotate([-centreLon, 0])
    .fitExtent(
      [
        [PAD, PAD],
        [WIDTH - PAD, HEIGHT - PAD],
      ],
      both,
    );
  // Image coordinates at 1x; y grows downwards.
  const toImage = (lon, lat) => projection([lon, lat]);
  // Whether a state comes near the frame; far ones are left out.
  const near = (other) => {
    if (other.territory) return false;
    const [[x0, y0], [x1, y1]] = geoPath(projection).bounds(other.geometry);
    return x0 < WIDTH + 15 && x1 > -15 && y0 < HEIGHT + 15 && y1 > -15;
  };
  // Outlines are cut just outside the frame, where their edge never shows.
  projection
    .clipExtent([
      [-2, -2],
      [WIDTH + 2, HEIGHT + 2],
    ])
    .precision(0.2);
  const outline = (state) => projectedLines(geoPath(projection), state.geometry);
  return { toImage, near, outline };
}

// --- Labels -----------------------------------------------------------------------------

const DOT_RADIUS = 2;
// The label font of the artwork tool, Liberation Sans Bold at 10 pixels with full hinting and
// no kerning: the advance of each capital in pixels, and their height. The tool stops if a
// code it draws is not as wide as its box.
const CAPITALS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
const ADVANCES = [7, 7, 7, 7, 7, 6, 8, 7, 3, 6, 7, 6, 9, 7, 8, 7, 8, 7, 7, 5, 7, 7, 9, 7, 7, 6];
const LABEL_H = 7;
const labelWidth = (code) => [...code].reduce((w, ch) => w + ADVANCES[CAPITALS.indexOf(ch)], 0);
const HALO = 1;
// Clear pixels between two labels' halos: codes set halo to halo read as one word ("SCK MCE",
// "SJT GRK"), and a leader that grazes another label seems to point at it.
const LABEL_GAP = 2;
const grown = (b, by) => ({ x0: b.x0 - by, y0: b.y0 - by, x1: b.x1 + by, y1: b.y1 + by });

// Dots sit on pixel centres so that every dot has the same symmetric shape.
const dotCentre = ([x, y]) => [Math.floor(x) + 0.5, Math.floor(y) + 0.5];

const boxesOverlap = (a, b) => a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;

function segmentHitsBox(p, q, b) {
  // Liang-Barsky clip of the segment against the box.
  let t0 = 0,
    t1 = 1;
  const dx = q[0] - p[0],
    dy = q[1] - p[1];
  for (const [pp, qq] of [
    [-dx, p[0] - b.x0],
    [dx, b.x1 - p[0]],
    [-dy, p[1] - b.y0],
    [dy, b.y1 - p[1]],
  ]) {
    if (pp === 0) {
      if (qq < 0) return false;
    } else {
      const t = qq / pp;
      if (pp < 0) t0 = Math.max(t0, t);
      else t1 = Math.min(t1, t);
      if (t0 > t1) return false;
    }
  }
  return true;
}

// Places each code next to its dot where there is room (right, left, above, below, then the
// corners); crowded dots (Los Angeles, New York, Dallas) get their labels pushed out along a
// leader line. Labels never overlap or touch each other or cover a dot, and leaders never
// cross. A greedy pass, crowded dots first, then a few passes that move each label to its
// cheapest free spot given all the others.
function placeLabels(dots, names, widths) {
  const directions = [
    [1, 0],
    [-1, 0],
    [0, -1],
    [0, 1],
    [1, -1],
    [-1, -1],
    [1, 1],
    [-1, 1],
  ];
  for (let k = 0; k < 24; k++) {
    const a = (k * Math.PI) / 12 + Math.PI / 24;
    directions.push([Math.cos(a), Math.sin(a)]);
  }
  // Pushed-out labels fan away from the middle of their cluster.
  const outward = dots.map(([cx, cy]) => {
    const near = dots.filter(([x, y]) => Math.hypot(x - cx, y - cy) < 40);
    const mx = near.reduce((t, [x]) => t + x, 0) / near.length;
    const my = near.reduce((t, [, y]) => t + y, 0) / near.length;
    const len = Math.hypot(cx - mx, cy - my);
    return len > 0.5 ? [(cx - mx) / len, (cy - my) / len] : [0, 0];
  });
  const candidates = dots.map(([cx, cy], i) => {
    const list = [];
    for (const gap of [2, 7, 12, 17, 23, 30, 40, 52, 66, 82]) {
      directions.forEach(([vx, vy], d) => {
        // Anchor at DOT_RADIUS + gap from the centre; the box hangs off it on the far side.
        const ax = cx + vx * (DOT_RADIUS + gap);
        const ay = cy + vy * (DOT_RADIUS + gap);
        const LABEL_W = widths[i];
        const x0 = Math.round(vx > 0.3 ? ax : vx < -0.3 ? ax - LABEL_W : ax - LABEL_W / 2);
        const y0 = Math.round(vy > 0.3 ? ay : vy < -0.3 ? ay - LABEL_H : ay - LABEL_H / 2);
        const box = { x0, y0, x1: x0 + LABEL_W, y1: y0 + LABEL_H };
        // The code is set against the side of its box that faces the dot.
        const align = vx > 0.3 ? 'left' : vx < -0.3 ? 'right' : 'centre';
        const halo = { x0: x0 - HALO, y0: y0 - HALO, x1: box.x1 + HALO, y1: box.y1 + HALO };
        if (halo.x0 < 0 || halo.y0 < 0 || halo.x1 > WIDTH || halo.y1 > HEIGHT) return;
        const leader = gap > 2 ? [[cx, cy], nearestPoint(box, cx, cy)] : null;
        const away = leader ? 8 * (1 - (vx * outward[i][0] + vy * outward[i][1])) : 0;
        list.push({ box, halo, leader, align, cost: gap + (d < 8 ? d * 0.25 : 3) + away });
      });
    }
    return list.sort((a, b) => a.cost - b.cost);
  });

  let placed;
  const fits = (i, c) => {
    // Clear of every dot, and never right beside another dot, where it would read as that
    // dot's label.
    if (dots.some((d, j) => distanceToBox(d, c.halo) < (j === i ? DOT_RADIUS : DOT_RADIUS + 4)))
      return false;
    for (let j = 0; j < dots.length; j++) {
      const o = placed[j];
      if (j === i || !o) continue;
      if (boxesOverlap(grown(o.halo, LABEL_GAP), c.halo)) return false;
      if (c.leader && segmentHitsBox(c.leader[0], c.leader[1], grown(o.halo, 1))) return false;
      if (o.leader && segmentHitsBox(o.leader[0], o.leader[1], grown(c.halo, 1))) return false;
      if (c.leader && o.leader && segmentsCross(c.leader[0], c.leader[1], o.leader[0], o.leader[1]))
        return false;
    }
    // A leader may graze a dot right next to its own (a Dallas pair), never a distant one.
    const grazes = (d, j) =>
      j !== i &&
      Math.hypot(d[0] - dots[i][0], d[1] - dots[i][1]) > 2 * DOT_RADIUS + 2 &&
      distanceToSegment(d, c.leader[0], c.leader[1]) < DOT_RADIUS + 1;
    if (c.leader && dots.some(grazes)) return false;
    return true;
  };
  const crowd = dots.map(
    (d) => dots.filter((e) => Math.hypot(d[0] - e[0], d[1] - e[1]) < 30).length,
  );
  let order = dots.map((_, i) => i).sort((i, j) => crowd[j] - crowd[i] || i - j);
  // A label left without room goes first in the next attempt.
  for (let attempt = 0; attempt < dots.length; attempt++) {
    placed = new Array(dots.length).fill(null);
    for (let pass = 0; pass < 4; pass++) {
      for (const i of order) {
        const current = placed[i];
        placed[i] = null;
        placed[i] =
          candidates[i].find((c) => (!current || c.cost <= current.cost) && fits(i, c)) ?? current;
      }
    }
    const missing = order.filter((i) => !placed[i]);
    if (missing.length === 0) return placed;
    order = [...missing, ...order.filter((i) => placed[i])];
  }
  throw new Error(`no room for the labels of ${names.filter((_, i) => !placed[i]).join(', ')}`);
}

function distanceToBox([px, py], b) {
  return Math.hypot(Math.max(b.x0 - px, 0, px - b.x1), Math.max(b.y0 - py, 0, py - b.y1));
}

function distanceToSegment([px, py], [ax, ay], [bx, by]) {
  const dx = bx - ax,
    dy = by - ay;
  const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy || 1)));
  return Math.hypot(px - ax - t * dx, py - ay - t * dy);
}

function nearestPoint(box, x, y) {
  return [Math.min(Math.max(x, box.x0), box.x1), Math.min(Math.max(y, box.y0), box.y1)];
}

function segmentsCross(p1, p2, q1, q2) {
  const cross = (a, b, c) => (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
  const d1 = cross(q1, q2, p1),
    d2 = cross(q1, q2, p2),
    d3 = cross(p1, p2, q1),
    d4 = cross(p1, p2, q2);
  return d1 * d2 < 0 && d3 * d4 < 0;
}

// --- Main -------------------------------------------------------------------------------

function main() {
  const states = loadStates();
  const airportsByPosition = loadAirportsByState();
  const maps = readCsv(repoRoot('tools/finder/states.csv')).map((s) => {
    const position = Number(s.position);
    const stateIndex = states.findIndex((x) => x.name === s.name);
    if (stateIndex < 0) throw new Error(`${s.name}: not in us-atlas`);
    const self = states[stateIndex];
    const airports = airportsByPosition.get(position);
    const layout = layoutFor(self, airports);
    const dots = airports.map((a) => dotCentre(layout.toImage(a.lon, a.lat)));
    const labels = placeLabels(
      dots,
      airports.map((a) => `${a.code} (${s.name})`),
      airports.map((a) => labelWidth(a.code)),
    );
    // The state itself last, so that its fill wins along shared edges.
    const shown = states
      .map((_, i) => i)
      .filter((i) => i !== stateIndex && states[i].territory === false && layout.near(states[i]))
      .concat([stateIndex]);
    return {
      path: `resources/maps/state_${String(position).padStart(2, '0')}.png`,
      states: shown.map((i) => ({
        role: i === stateIndex ? 'state' : self.neighbours.has(i) ? 'neighbour' : 'other',
        rings: layout.outline(states[i]),
      })),
      airports: airports.map((a, i) => ({
        code: a.code,
        dot: dots[i],
        box: [labels[i].box.x0, labels[i].box.y0, labels[i].box.x1, labels[i].box.y1],
        align: labels[i].align,
        leader: labels[i].leader ? labels[i].leader.flat().map(round) : null,
      })),
    };
  });
  console.log(`maps: ${writeGeometry('maps.json', { size: [WIDTH, HEIGHT], maps })}`);
}

main();
