// Wires a view's buttons to bridge commands. The command does the checking and names every
// failure in the user's words; the view only gathers its fields and shows what comes back.
import {invoke} from './bridge.js';
import {offerCancel} from './cancelcontrol.js';
import {markResultEarlier, unmarkResultEarlier} from './earlierresult.js';
import {hideError, showError} from './errorline.js';
import {OpenedFile, runOnFile} from './files.js';
import {showCopyResult} from './panels.js';
import {state} from './state.js';
import {invokeWithText} from './textchannel.js';

// From this many characters on, a command whose only argument is {text} gets it over the byte
// channel: the bridge's JSON text of it would cost more than the request.
const LARGE_TEXT = 256 * 1024;

// The standard panel shows a long text result from its pieces, never joined into one string.
// Files too large for their fields stay in the host, which runs the command on them.
function call(command, args, show, following) {
  const files = Object.entries(args).filter(([, value]) => value instanceof OpenedFile);
  if (files.length > 0) {
    const others = Object.fromEntries(
        Object.entries(args).filter(([, value]) => !(value instanceof OpenedFile)));
    return runOnFile(command, others, Object.fromEntries(files), following);
  }
  const names = Object.keys(args);
  const large =
      names.length === 1 && typeof args.text === 'string' && args.text.length >= LARGE_TEXT;
  return large ?
      invokeWithText(command, args.text, {pieces: show === showCopyResult, ...following}) :
      invoke(command, args, following);
}

// Marks a button as working (disabled, aria-busy) or ready again.
export function setBusy(button, busy) {
  button.disabled = busy;
  if (busy) {
    button.setAttribute('aria-busy', 'true');
  } else {
    button.removeAttribute('aria-busy');
  }
}

// One runner per opening of a view. Replies may come back out of order and after the view has
// gone: only the reply to the latest request of this opening, while it is still shown, is drawn.
//
// bind() takes, per button:
//   args(): the command's arguments, read from the view's fields when the button is pressed;
//   show(container, result, args): draws the reply to those arguments into the result area.
// onResult(buttonId, args, result), when given, hears of each reply drawn.
export function createCommandRunner({toolName, errorId, resultId, onResult}) {
  let latestRequest = 0;

  async function run(button, command, args, show) {
    const result = document.getElementById(resultId);
    if (!result) return;
    const request = ++latestRequest;
    const stillWanted = () =>
        request === latestRequest && result.isConnected && state.currentToolName === toolName;
    hideError(errorId);
    setBusy(button, true);
    // Cancelling leaves the input and the result shown as they were.
    const cancel = offerCancel(button);
    try {
      const sent = args();
      const output = await call(command, sent, show, cancel.following);
      if (stillWanted()) {
        unmarkResultEarlier(result);
        show(result, output, sent);
        onResult?.(button.id, sent, output);
      }
    } catch (error) {
      if (stillWanted() && !cancel.signal.aborted) {
        showError(errorId, error instanceof Error ? error.message : String(error));
        markResultEarlier(result);
      }
    } finally {
      cancel.withdraw();
      setBusy(button, false);
    }
  }

  return {
    bind(buttonId, command, args, show = showCopyResult) {
      const button = document.getElementById(buttonId);
      button?.addEventListener('click', () => run(button, command, args, show));
    },
  };
}
