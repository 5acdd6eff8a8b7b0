// A "取消" button beside a busy button, offered once its command has run for about a second,
// with how far the command has got beside it when the command can tell.
const OFFER_AFTER_MS = 1000;

// Offers the button until withdraw() is called. `following` goes with the command's call: its
// signal aborts when the button is pressed, and its progress shows beside the button.
export function offerCancel(button) {
  const cancelling = new AbortController();
  let offered = null;
  let progress = null;
  const timer = setTimeout(() => {
    if (!button.isConnected) return;
    offered = document.createElement('button');
    offered.type = 'button';
    offered.className = 'tool-btn tool-btn-secondary';
    offered.id = `${button.id}-cancel`;
    offered.textContent = '取消';
    offered.addEventListener('click', () => cancelling.abort(), {once: true});
    progress = document.createElement('span');
    progress.className = 'tool-progress';
    progress.id = `${button.id}-progress`;
    button.after(offered, progress);
  }, OFFER_AFTER_MS);
  return {
    following: {
      signal: cancelling.signal,
      onProgress(part) {
        if (progress) progress.textContent = `已完成 ${Math.floor(part * 100)}%`;
      },
    },
    signal: cancelling.signal,
    withdraw() {
      clearTimeout(timer);
      offered?.remove();
      progress?.remove();
      progress = null;
    },
  };
}
