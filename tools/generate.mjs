// Regenerates everything generated from the pinned packages and the reviewed CSVs, in the order
// each step needs the one before: the mileage table; the FAA's hubs, the Finder's weighing of
// which airports each state lists, then its blocks; the decoder, which reads the committed Finder and mileage
// tables; the trip planner's airports, which read the Finder and the decoder; Find a Town's
// search, which reads those three; the planner's base map; the geometry of the maps and the start picture; last the artwork tool, which draws
// every picture from that geometry. `npm --prefix tools run generate` runs it. Each step is
// deterministic, so a second run changes nothing.
import { spawnSync } from 'node:child_process';
import { repoRoot } from './lib/files.mjs';

// The geometry tools write into the artwork tool's build directory (tools/lib/geometry.mjs).
const artworkBuild = 'build-artwork';

const steps = [
  ['node', 'tools/mileage/generate.mjs'],
  ['node', 'tools/finder/faa_hubs.mjs'],
  ['node', 'tools/finder/service.mjs'],
  ['node', 'tools/finder/generate.mjs'],
  ['node', 'tools/decoder/generate.mjs'],
  ['node', 'tools/trip/generate.mjs'],
  ['node', 'tools/search/generate.mjs'],
  ['node', 'tools/planner/basemap.mjs'],
  ['node', 'tools/maps/geometry.mjs'],
  ['node', 'tools/start/geometry.mjs'],
  ['cmake', '-S', 'tools/artwork', '-B', artworkBuild],
  ['cmake', '--build', artworkBuild, '-j2'],
  [`${artworkBuild}/skylore-artwork`, '.'],
];

for (const [program, ...args] of steps) {
  console.log(`> ${[program, ...args].join(' ')}`);
  const path =
    program === 'node'
      ? process.execPath
      : program.startsWith('build')
        ? repoRoot(program)
        : program;
  const run = spawnSync(path, args, {
    cwd: repoRoot(),
    stdio: 'inherit',
    // The artwork tool draws off screen; it needs no display.
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  });
  if (run.status !== 0) {
    console.error(`failed: ${[program, ...args].join(' ')}`);
    process.exit(1);
  }
}
