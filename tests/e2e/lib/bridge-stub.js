// A page-side stand-in for the host, for tests that answer commands on their own terms (calls
// and answers as workbench/bridge.js describes them). Pass it to app.execute: calls of the named
// commands (every command when none are named) are held in window.__held as {message: {command,
// args}, resolve(resultJson), reject(message)}; other calls reach the host. It listens on window in
// the capture phase, ahead of the host's relay.
export function holdCommands(commands) {
  window.__held = [];
  window.addEventListener('quillbarn-invoke', (event) => {
    const lineEnd = event.detail.indexOf('\n');
    const [id, command] = event.detail.slice(0, lineEnd).split(' ');
    const args = event.detail.slice(lineEnd + 1);
    if (commands && !commands.includes(command)) return;
    event.stopImmediatePropagation();
    const answer = (ok, value) => window.dispatchEvent(
        new CustomEvent('quillbarn-reply', {detail: `${id} ${ok ? 'ok' : 'error'}\n${value}`}));
    window.__held.push({
      message: {command, args},
      resolve: (resultJson) => answer(true, resultJson),
      reject: (message) => answer(false, String(message?.message ?? message)),
    });
  }, true);
}
