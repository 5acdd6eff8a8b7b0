// The bridge's round trip for a small command in the real window: the page invokes json_format
// on "[1]" many times, one call after another, and the mean and median time of a call are
// reported, in ms, for each binary given (this build's first), side by side in one run.
//
//   QUILLBARN_BUILD_DIR=build xvfb-run -a -s '-screen 0 1600x1000x24' \
//     node bench/bridge_round_trip.mjs [calls, default 500] [older quillbarn binaries...]
import {appBinary, launchApp} from '../tests/e2e/lib/app.js';

const calls = Number(process.argv[2] ?? 500);
const binaries = [appBinary, ...process.argv.slice(3)];

for (const binary of binaries) {
  const app = await launchApp({binary});
  try {
    // The page's clock is coarse, so calls are timed ten at a time.
    const times = await app.executeAsync(async (rounds) => {
      const call = () => quillbarn.invoke('json_format', {text: '[1]'});
      for (let i = 0; i < 50; i++) await call();
      const taken = [];
      for (let round = 0; round < rounds; round++) {
        const start = performance.now();
        for (let i = 0; i < 10; i++) await call();
        taken.push((performance.now() - start) / 10);
      }
      return taken;
    }, Math.ceil(calls / 10));
    times.sort((a, b) => a - b);
    const mean = times.reduce((total, time) => total + time, 0) / times.length;
    const median = times[Math.floor(times.length / 2)];
    console.log(`${binary}: mean ${mean.toFixed(3)} ms, median ${median.toFixed(3)} ms a call`);
  } finally {
    await app.quit();
  }
}
