// A "取消" button beside a busy button, offered once its command has run for about a second.
const OFFER_AFTER_MS = 1000;

// Offers the button until withdraw() is called; a press aborts `signal`, to be given to the
// command's call.
export function offerCancel(button) {
  const cancelling = new AbortController();
  let offered = null;
  const timer = setTimeout(() => {
    if (!button.isConnected) return;
    offered = document.createElement('button');
    offered.type = 'button';
    offered.className = 'tool-btn tool-btn-secondary';
    offered.id = `${button.id}-cancel`;
    offered.textContent = '取消';
    offered.addEventListener('click', () => cancelling.abort(), {once: true});
    button.after(offered);
  }, OFFER_AFTER_MS);
  return {
    signal: cancelling.signal,
    withdraw() {
      clearTimeout(timer);
      offered?.remove();
    },
  };
}
