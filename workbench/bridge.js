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

// Settles as `promise` does, or, once `signal` aborts, asks the host to end the call `id` and
// rejects with cancelled() at once.
export function cancellable(promise, id, signal) {
  if (!signal) return promise;
  return new Promise((resolve, reject) => {
    const abort = () => {
      cancelCall(id);
      reject(cancelled());
    };
    if (signal.aborted) {
      abort();
      return;
    }
    signal.addEventListener('abort', abort, {once: true});
    promise.then(resolve, reject).finally(() => signal.removeEventListener('abort', abort));
  });
}

// With `signal`, aborting it ends the command in the host and rejects with an AbortError.
export function invoke(command, args = {}, {signal} = {}) {
  let argsJson;
  try {
    argsJson = JSON.stringify(args);
  } catch (error) {
    return Promise.reject(new Error(`命令 ${command} 的参数无法转换为 JSON: ${error.message}`));
  }
  if (typeof argsJson !== 'string') {
    return Promise.reject(new Error(`命令 ${command} 的参数无法转换为 JSON`));
  }
  if (signal?.aborted) return Promise.reject(cancelled());
  return new Promise((resolve, reject) => {
    const id = newCallId();
    pending.set(id, {resolve, reject});
    signal?.addEventListener('abort', () => {
      if (!pending.delete(id)) return;
      cancelCall(id);
      reject(cancelled());
    }, {once: true});
    document.dispatchEvent(
        new CustomEvent('quillbarn-invoke', {detail: `${id} ${command}\n${argsJson}`}));
  });
}
