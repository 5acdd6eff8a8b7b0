// A controllable clock for end-to-end tests, injected at document start:
//   launchApp({ injectScript: fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url)) })
// It replaces setTimeout, clearTimeout, setInterval, clearInterval, Date.now and Date (without
// arguments, or called as a function) in the page, so time moves only when a test says so.
//
//   window.__clock.tick(ms)  moves time forward by ms and runs every timer that falls due, in
//                            order of due time, including timers those timers schedule;
//   window.__clock.now()     the current time in milliseconds since 1970 (what Date.now gives);
//   window.__clock.pending() how many timers are waiting.
//
// The clock starts at the real time of injection, or at window.__fakeClockStart when a script
// injected before this one sets it (a number of milliseconds since 1970).
//
// WebKit's WebDriver runs each test script in the page and arms that script's own time limit
// with the page's setTimeout. Those timers, and only those, keep running on real time: a tick
// inside a script must not fire the limit of the script that is ticking.
(() => {
  const RealDate = Date;
  const realSetTimeout = window.setTimeout.bind(window);
  const realClearTimeout = window.clearTimeout.bind(window);
  let currentTime =
      typeof window.__fakeClockStart === 'number' ? window.__fakeClockStart : RealDate.now();
  // Far above the ids of real timers, so each clear call knows which kind it was given.
  let lastId = 1e9;
  let order = 0;
  const timers = new Map();

  function schedule(callback, delay, args, repeats) {
    const run = typeof callback === 'function' ? callback : () => (0, eval)(String(callback));
    const wait = Math.max(0, Number(delay) || 0);
    lastId += 1;
    timers.set(lastId, {
      due: currentTime + wait,
      order: order++,
      run,
      args,
      // A zero-length interval would never let time advance.
      period: repeats ? Math.max(1, wait) : 0,
    });
    return lastId;
  }

  function nextDue(limit) {
    let found = null;
    for (const [id, timer] of timers) {
      if (timer.due > limit) continue;
      if (!found || timer.due < found.timer.due ||
          (timer.due === found.timer.due && timer.order < found.timer.order)) {
        found = {id, timer};
      }
    }
    return found;
  }

  function tick(ms) {
    const end = currentTime + Math.max(0, Number(ms) || 0);
    for (let next = nextDue(end); next; next = nextDue(end)) {
      const {id, timer} = next;
      currentTime = Math.max(currentTime, timer.due);
      if (timer.period) {
        timer.due += timer.period;
        timer.order = order++;
      } else {
        timers.delete(id);
      }
      try {
        timer.run(...timer.args);
      } catch (error) {
        console.error(error);
      }
    }
    currentTime = end;
  }

  // Frames: this check, the setTimeout below, its caller, then WebDriver's frames when the
  // caller is the promise WebDriver builds for a script's time limit.
  function armedByWebDriver() {
    const frames = new Error().stack.split('\n');
    return frames[3] === 'Promise@[native code]' && Boolean(frames[4]?.startsWith('_execute@'));
  }

  const clear = (id) => {
    if (!timers.delete(id)) realClearTimeout(id);
  };
  window.setTimeout = (callback, delay, ...args) => armedByWebDriver() ?
      realSetTimeout(callback, delay, ...args) :
      schedule(callback, delay, args, false);
  window.setInterval = (callback, delay, ...args) => schedule(callback, delay, args, true);
  window.clearTimeout = clear;
  window.clearInterval = clear;

  window.Date = new Proxy(RealDate, {
    construct(target, args, newTarget) {
      return Reflect.construct(target, args.length > 0 ? args : [currentTime], newTarget);
    },
    apply() {
      return new RealDate(currentTime).toString();
    },
    get(target, property, receiver) {
      if (property === 'now') return () => currentTime;
      return Reflect.get(target, property, receiver);
    },
  });

  window.__clock = {tick, now: () => currentTime, pending: () => timers.size};
})();
