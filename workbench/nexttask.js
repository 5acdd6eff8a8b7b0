// Long work on the page's thread goes in slices, each awaiting nextTask() before the next, so
// input and painting come in between.

// A task of its own after the ones waiting (input, painting), not a timer: timers are clamped.
const pauses = new MessageChannel();
const waiting = [];
pauses.port1.onmessage = () => waiting.shift()();

export const nextTask = () => new Promise((resolve) => {
  waiting.push(resolve);
  pauses.port2.postMessage(null);
});
