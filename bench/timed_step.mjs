// The timed step of the window benchmarks: an action on a fresh task, timed until its outcome has
// been painted, with the longest pause of a 10 ms page heartbeat meanwhile, i.e. how long the
// window froze.

const patience = {
  timeout: 15 * 60 * 1000,
  interval: 200
};

// Run in the page: window.__timeStep(act, painted) runs act(); `painted(done)` calls done when
// the outcome is on screen.
export function installTimeStep() {
  window.__timeStep = (act, painted) => {
    const step = {done: false, longestPauseMs: 0};
    window.__step = step;
    setTimeout(() => {
      let last = performance.now();
      const beat = () => {
        const now = performance.now();
        step.longestPauseMs = Math.max(step.longestPauseMs, now - last);
        last = now;
        if (!step.done) setTimeout(beat, 10);
      };
      setTimeout(beat, 10);
      const start = performance.now();
      act();
      step.callMs = performance.now() - start;
      painted(() => requestAnimationFrame(() => requestAnimationFrame(() => {
                                            step.paintedMs = performance.now() - start;
                                            step.done = true;
                                          })));
    }, 0);
  };
}

// The step's times in ms, once it has ended.
export async function finishedStep(app) {
  const step = await app.waitFor(() => window.__step.done && window.__step, patience);
  const round = (ms) => Math.round(ms ?? 0);
  return {
    callMs: round(step.callMs),
    paintedMs: round(step.paintedMs),
    longestPauseMs: round(step.longestPauseMs)
  };
}
