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

export function invoke(command, args = {}) {
  let argsJson;
  try {
    argsJson = JSON.stringify(args);
  } catch (error) {
    return Promise.reject(new Error(`命令 ${command} 的参数无法转换为 JSON: ${error.message}`));
  }
  if (typeof argsJson !== 'string') {
    return Promise.reject(new Error(`命令 ${command} 的参数无法转换为 JSON`));
  }
  return new Promise((resolve, reject) => {
    const id = ++lastId;
    pending.set(id, {resolve, reject});
    document.dispatchEvent(
        new CustomEvent('quillbarn-invoke', {detail: `${id} ${command}\n${argsJson}`}));
  });
}
