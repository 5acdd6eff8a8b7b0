// Copy buttons: their content, and the write to the clipboard with its feedback.
import {invoke} from './bridge.js';
import {icon} from './icons.js';

const COPY_FEEDBACK_MS = 2000;

// The copy icon and caption of a copy button, as copyToClipboard restores them.
export function copyButtonContent() {
  return `${icon('copy', 14)}<span>复制</span>`;
}

// Writes text to the clipboard; on success the button reads "已复制" for two seconds.
// A refused write changes nothing. The host writes it: the page's own clipboard writes turn
// U+00A0 into a plain space.
export function copyToClipboard(text, btn) {
  return invoke('write_clipboard', {text}).then(() => {
    if (!btn) return;
    btn.classList.add('copied');
    btn.innerHTML = `${icon('check', 14)}<span>已复制</span>`;
    setTimeout(() => {
      btn.classList.remove('copied');
      btn.innerHTML = copyButtonContent();
    }, COPY_FEEDBACK_MS);
  }, () => {});
}
