// The page's side of the command bridge: invoke(command, args) resolves with the parsed JSON
// result, or rejects with an Error carrying the host's message.
//
// The host listens in a script world of its own, entered only in the app's top-level document;
// the page reaches it through two events whose details are strings (a string passes between
// script worlds without a copy): "quillbarn-invoke" on document with "ID COMMAND\nARGS JSON",
// answered by "quillbarn-reply" on window with "ID ok\nRESULT JSON" or "ID error\nMESSAGE".
// JSON.stringify escapes lone surrogates, so any string crosses unchanged.

const pending = new Map();
let lastId = 0;

window.addEventListener('quillbarn-reply', (event) => {
  const reply = event.detail;
  if (typeof reply !== 'string') return;
  const lineEnd = reply.indexOf('\n');
  const [id, status] = reply.slice(0, lineEnd).split(' ');
  const call = pending.get(Number(id));
  if (!call || lineEnd < 0) return;
  pending.delete(Number(id));
  const value = reply.slice(lineEnd + 1);
  if (status !== 'ok') {
    call.reject(new Error(String(value)));
    return;
  }
  try {
    call.resolve(JSON.parse(value));
  } catch (error) {
    call.reject(error);
  }
});

// Every call, over the bridge or the byte channel, has its number, by which it can be cancelled.
export function newCallId() {
  return ++lastId;
}

// Asks the host to end the call `id` at once.
export function cancelCall(id) {
  invoke('cancel_command', {call: String(id)}).catch(() => {});
}

// The error a cancelled call rejects with.
export const cancelled = () => new DOMException('命令已取消', 'AbortError');

// How often a call's progress is asked for.
const PROGRESS_EVERY_MS = 500;

// Follows the call `id` while `promise` runs. With `signal`, aborting it asks the host to end the
// call and rejects with cancelled() at once; `onProgress(part)` hears how far the call has got
// (0 to 1) whenever the host can tell.
export function followCall(promise, id, {signal, onProgress} = {}) {
  if (!signal && !onProgress) return promise;
  return new Promise((resolve, reject) => {
    const abort = () => {
      cancelCall(id);
      reject(cancelled());
    };
    if (signal?.aborted) {
      abort();
      return;
    }
    signal?.addEventListener('abort', abort, {once: true});
    const asking = onProgress && setInterval(() => {
                     invoke('command_progress', {
                       call: String(id)
                     }).then((part) => part !== null && onProgress(part / 1000), () => {});
                   }, PROGRESS_EVERY_MS);
    promise.then(resolve, reject).finally(() => {
      signal?.removeEventListener('abort', abort);
      clearInterval(asking);
    });
  });
}

// Options: `signal` and `onProgress`, as followCall takes them.
export function invoke(command, args = {}, options = {}) {
  let argsJson;
  try {
    argsJson = JSON.stringify(args);
  } catch (error) {
    return Promise.reject(new Error(`命令 ${command} 的参数无法转换为 JSON: ${error.message}`));
  }
  if (typeof argsJson !== 'string') {
    return Promise.reject(new Error(`命令 ${command} 的参数无法转换为 JSON`));
  }
  const id = newCallId();
  const replied = new Promise((resolve, reject) => {
    pending.set(id, {resolve, reject});
    document.dispatchEvent(
        new CustomEvent('quillbarn-invoke', {detail: `${id} ${command}\n${argsJson}`}));
  });
  return followCall(replied, id, options);
}
