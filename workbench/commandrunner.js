// Wires a view's buttons to bridge commands that turn the text of one field into one text
// result. The command does the checking and names every failure in the user's words; the view
// only shows what comes back.
import {invoke} from './bridge.js';
import {state} from './state.js';
import {hideError, showCopyResult, showError} from './viewkit.js';

function setBusy(button, busy) {
  button.disabled = busy;
  if (busy) {
    button.setAttribute('aria-busy', 'true');
  } else {
    button.removeAttribute('aria-busy');
  }
}

// One runner per opening of a view. Replies may come back out of order and after the view has
// gone: only the reply to the latest request of this opening, while it is still shown, is drawn.
export function createCommandRunner({toolName, inputId, errorId, resultId}) {
  let latestRequest = 0;

  async function run(button, command) {
    const input = document.getElementById(inputId);
    const result = document.getElementById(resultId);
    if (!input || !result) return;
    const request = ++latestRequest;
    const stillWanted = () =>
        request === latestRequest && result.isConnected && state.currentToolName === toolName;
    hideError(errorId);
    setBusy(button, true);
    try {
      const output = await invoke(command, {text: input.value});
      if (stillWanted()) showCopyResult(result, output);
    } catch (error) {
      if (stillWanted()) showError(errorId, error instanceof Error ? error.message : String(error));
    } finally {
      setBusy(button, false);
    }
  }

  return {
    bind(buttonId, command) {
      const button = document.getElementById(buttonId);
      button?.addEventListener('click', () => run(button, command));
    },
  };
}
