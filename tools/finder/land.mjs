// Whether a town can reach an airport by land. Land is the Census state outlines in us-atlas;
// its pieces (the mainland, each island) are the polygons joined by shared borders. A town
// reaches an airport by land where both stand on the same piece and the straight line between
// them stays on land, or where a path over land and over the bridges, causeways and car
// ferries of crossings.csv (path.mjs) joins them that is not much longer than the line: so no
// town crosses a Great Lake or Long Island Sound, a town may go round the end of a lake or a
// bay, and an island is joined to the mainland only by a crossing or its own airport.
import { createRequire } from 'node:module';
import { haversineMiles } from '../lib/distance.mjs';
import { landPath } from './path.mjs';

const require = createRequire(import.meta.url);

// Steps along the line, in miles: fine enough to see a crossing of a mile.
const STEP_MILES = 0.25;

let land = null;

// Every polygon of every state with its bounding box and the piece of land it belongs to.
function loadLand() {
  const topojson = require('topojson-client');
  const topo = require('us-atlas/states-10m.json');
  const polygons = [];
  for (const g of topo.objects.states.geometries) {
    const parts = g.type === 'Polygon' ? [g.arcs] : g.type === 'MultiPolygon' ? g.arcs : [];
    const feature = topojson.feature(topo, g);
    const shape = feature.geometry;
    const coords = shape.type === 'Polygon' ? [shape.coordinates] : shape.coordinates;
    parts.forEach((rings, k) => {
      const xs = coords[k][0].map((p) => p[0]);
      const ys = coords[k][0].map((p) => p[1]);
      const arcs = new Set(rings.flat().map((i) => (i < 0 ? ~i : i)));
      polygons.push({
        state: feature.properties.name,
        rings: coords[k],
        box: [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)],
        arcs,
      });
    });
  }
  // Polygons sharing an arc share a border: union them into pieces of land.
  const parent = polygons.map((_, i) => i);
  const find = (i) => (parent[i] === i ? i : (parent[i] = find(parent[i])));
  const owner = new Map();
  polygons.forEach((p, i) => {
    for (const a of p.arcs) {
      if (owner.has(a)) parent[find(i)] = find(owner.get(a));
      else owner.set(a, i);
    }
  });
  polygons.forEach((p, i) => (p.piece = find(i)));
  return polygons;
}

function inRing(ring, lon, lat) {
  let inside = false;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const [xi, yi] = ring[i];
    const [xj, yj] = ring[j];
    if (yi > lat !== yj > lat && lon < ((xj - xi) * (lat - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

function polygonAt(lat, lon) {
  land ??= loadLand();
  return land.find(({ box: [x0, y0, x1, y1], rings }) => {
    if (lon < x0 || lon > x1 || lat < y0 || lat > y1) return false;
    return inRing(rings[0], lon, lat) && !rings.slice(1).some((h) => inRing(h, lon, lat));
  });
}

// The piece of land under a point, or -1 over water.
export function pieceAt(lat, lon) {
  return polygonAt(lat, lon)?.piece ?? -1;
}

// The name of the state (as the Census outlines spell it) a point lies in, or '' over water.
export function stateNameAt(lat, lon) {
  return polygonAt(lat, lon)?.state ?? '';
}

// Joined by the straight line (a linear walk in latitude and longitude; at these distances it
// stays within a fraction of a mile of the great circle): both ends on one piece of land and
// no step of the line over water.
function byLine(lat1, lon1, lat2, lon2) {
  const steps = Math.max(1, Math.ceil(haversineMiles(lat1, lon1, lat2, lon2) / STEP_MILES));
  const piece = pieceAt(lat1, lon1);
  if (piece < 0) return false;
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    if (pieceAt(lat1 + (lat2 - lat1) * t, lon1 + (lon2 - lon1) * t) !== piece) return false;
  }
  return true;
}

// A town (first point) reaches an airport (second point) by land where the straight line joins
// them, or where a path (path.mjs) of at most PATH_FACTOR times the line plus PATH_EXTRA_MILES
// does, round a lake or a bay or over a crossing: Chesterton IN reaches Midway (41 miles by the
// path, 38 on the line) round the end of Lake Michigan; Muskegon MI has no path to Milwaukee
// within 150 miles.
export const PATH_FACTOR = 2;
export const PATH_EXTRA_MILES = 10;

export function reachableByLand(lat1, lon1, lat2, lon2) {
  if (byLine(lat1, lon1, lat2, lon2)) return true;
  const line = haversineMiles(lat1, lon1, lat2, lon2);
  const p = landPath({ lat: lat1, lon: lon1 }, { lat: lat2, lon: lon2 });
  return p.miles <= PATH_FACTOR * line + PATH_EXTRA_MILES;
}

// The length of the drive from a town to an airport: the path, or the straight line where it
// stays on land and is shorter.
export function driveMiles(lat1, lon1, lat2, lon2) {
  const p = landPath({ lat: lat1, lon: lon1 }, { lat: lat2, lon: lon2 }).miles;
  const line = haversineMiles(lat1, lon1, lat2, lon2);
  return line < p && byLine(lat1, lon1, lat2, lon2) ? line : p;
}

// The names of the crossings on the way from a town to an airport it reaches by land: none
// where the straight line stays on land, else those of the path.
export function crossingsOnTheWay(lat1, lon1, lat2, lon2) {
  if (byLine(lat1, lon1, lat2, lon2)) return [];
  return landPath({ lat: lat1, lon: lon1 }, { lat: lat2, lon: lon2 }).crossings;
}
