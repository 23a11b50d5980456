// The airports a traveller would fly from, for every row but the published rows that still
// stand. Shared by service.mjs, which lists the airports that serve a state, and block.mjs,
// which builds the rows.
import { haversineMiles } from '../lib/distance.mjs';
import { reachableByLand, driveMiles, crossingsOnTheWay } from './land.mjs';

// An airline airport within this many miles of a town, or within REACH_FACTOR times the
// distance of the commuter field it is weighed against, is within reach by road. The published
// rows pass over commuter fields as far: Peach Springs AZ goes to Las Vegas (125 miles) past
// Kingman (about 50), Death Valley CA to Las Vegas past Inyokern.
export const REACH_MILES = 60;
export const REACH_FACTOR = 2.5;
// A hub is an FAA large or medium hub (faa_hubs.csv). Every hub within HUB_NEAR_MILES of a
// town gets a row (Chicago has MDW and ORD, New York City LGA, JFK and EWR); a town whose own
// airport is no hub and has no hub that near gets a row for the nearest hub within an hour's
// drive, HUB_DRIVE_MILES (the published "Pasadena" has BUR at 15 miles and LAX at 21;
// Wilmington DE gets PHL).
export const HUB_NEAR_MILES = 25;
export const HUB_DRIVE_MILES = 45;
const BOUNDS = { hubNearMiles: HUB_NEAR_MILES, hubDriveMiles: HUB_DRIVE_MILES };
// A town this close (miles) to being equally near two airports gets a row for each.
export const NEAR_TIE_MILES = 1;

// How an airport serves travellers: a hub is an FAA large or medium hub (faa_hubs.csv); other
// airports go by their OurAirports type unless a record says otherwise (airport_class.csv): an
// airline airport (large or medium) has regular airline flights; a commuter field (seaplane
// base, heliport, small airport) has only a few commuter or floatplane flights.
export function classOf(ourAirportsType, faaHub, override) {
  if (faaHub) return 'hub';
  if (override) return override;
  if (ourAirportsType === 'large_airport' || ourAirportsType === 'medium_airport') return 'airline';
  return 'commuter';
}

export const withinReach = (miles, fromMiles) =>
  miles <= Math.max(REACH_MILES, REACH_FACTOR * fromMiles);

// The rows of one town: [{ airport, miles (unrounded), rule, crossings (the names of the
// crossings.csv rows on the way, where the town was found to reach the airport by land) }],
// nearer first, the codes of the airports that the town cannot reach by land and so were
// passed over, and those of the hubs within HUB_DRIVE_MILES on the line but farther along the
// drive.
// `airports`: [{ code, lat, lon, usps, cls }], the airports listed for the town's state;
// `bounds`: the hub bounds in miles, { hubNearMiles, hubDriveMiles }.
// - The town's airport is the nearest one it can reach: an airport of its own state, or one of
//   another state reachable by land (land.mjs).
// - A commuter field serves the town only where no airline airport or hub is within reach by
//   road (reachable by land, and within REACH_MILES or REACH_FACTOR times the field's distance;
//   where the field itself lies over the water, an airline airport of the state within that
//   distance will do); otherwise the nearest such airport serves it (rule "airline").
// - Every hub reachable by land within HUB_NEAR_MILES gets a row (rule "hub"); where the town's
//   airport is no hub and no hub is that near, so does the nearest hub reachable by land
//   within HUB_DRIVE_MILES, both on the line and along the drive (land.mjs).
// - A town with a single row gets a second one for an airport of the same standing at most
//   NEAR_TIE_MILES farther (rule "near-tie").
// Rows come nearer first.
export function townAirports(town, usps, airports, bounds = BOUNDS) {
  const setAside = [];
  const byLand = new Map();
  const reachable = (a) => {
    if (!byLand.has(a.code)) {
      byLand.set(a.code, reachableByLand(town.lat, town.lon, a.lat, a.lon));
      if (!byLand.get(a.code)) setAside.push(a.code);
    }
    return byLand.get(a.code);
  };
  const ranked = airports
    .map((a) => ({ a, d: haversineMiles(a.lat, a.lon, town.lat, town.lon) }))
    .sort((p, q) => p.d - q.d || (p.a.code < q.a.code ? -1 : 1));
  const usable = (r) => r.a.usps === usps || reachable(r.a);
  let first = ranked.find(usable);
  let rule = 'nearest';
  if (first.a.cls === 'commuter') {
    // A traveller who must cross the water to the field anyway may cross it to an airline
    // airport of the state instead.
    const overWater = !reachable(first.a);
    const airline = ranked.find(
      (r) =>
        r.a.cls !== 'commuter' &&
        withinReach(r.d, first.d) &&
        (reachable(r.a) || (overWater && r.a.usps === usps)),
    );
    if (airline) {
      first = airline;
      rule = 'airline';
    }
  }
  const rows = [{ ...first, rule }];
  const isHub = (r) => r.a.cls === 'hub' && reachable(r.a);
  const hubs = ranked.filter((r) => r !== first && r.d <= bounds.hubNearMiles && isHub(r));
  const beyondDrive = [];
  const withinDrive = (r) => {
    if (driveMiles(town.lat, town.lon, r.a.lat, r.a.lon) <= bounds.hubDriveMiles) return true;
    beyondDrive.push(r.a.code);
    return false;
  };
  if (!hubs.length && first.a.cls !== 'hub') {
    const drive = ranked.find((r) => r.d <= bounds.hubDriveMiles && isHub(r) && withinDrive(r));
    if (drive) hubs.push(drive);
  }
  rows.push(...hubs.map((r) => ({ ...r, rule: 'hub' })));
  if (rows.length === 1) {
    const sameStanding = (r) => (first.a.cls === 'commuter') === (r.a.cls === 'commuter');
    const tie = ranked.find(
      (r) =>
        r !== first &&
        r.d >= first.d &&
        r.d - first.d <= NEAR_TIE_MILES &&
        sameStanding(r) &&
        usable(r),
    );
    if (tie) rows.push({ ...tie, rule: 'near-tie' });
  }
  rows.sort((p, q) => p.d - q.d || (p.a.code < q.a.code ? -1 : 1));
  // The crossings on the way to each airport the town was found to reach by land.
  const crossings = (a) =>
    byLand.get(a.code) ? crossingsOnTheWay(town.lat, town.lon, a.lat, a.lon) : [];
  return {
    rows: rows.map((r) => ({ airport: r.a, miles: r.d, rule: r.rule, crossings: crossings(r.a) })),
    setAside: setAside.sort(),
    beyondDrive: beyondDrive.sort(),
  };
}
