// A "取消" button beside a busy button, offered once its command has run for about a second.
const OFFER_AFTER_MS = 1000;

// Offers the button until the returned function is called; a press calls `cancel` once.
export function offerCancel(button, cancel) {
  let offered = null;
  const timer = setTimeout(() => {
    if (!button.isConnected) return;
    offered = document.createElement('button');
    offered.type = 'button';
    offered.className = 'tool-btn tool-btn-secondary';
    offered.id = `${button.id}-cancel`;
    offered.textContent = '取消';
    offered.addEventListener('click', cancel, {once: true});
    button.after(offered);
  }, OFFER_AFTER_MS);
  return () => {
    clearTimeout(timer);
    offered?.remove();
  };
}
