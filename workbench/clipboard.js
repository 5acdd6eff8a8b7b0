// Copy buttons: their content, and the write to the clipboard with its feedback.
import {invoke} from './bridge.js';
import {icon} from './icons.js';

const COPY_FEEDBACK_MS = 2000;

// The copy icon and caption of a copy button, as copyToClipboard restores them.
export function copyButtonContent(caption = '复制') {
  return `${icon('copy', 14)}<span>${caption}</span>`;
}

// Writes text to the clipboard; on success the button reads "已复制" for two seconds, then its
// caption again. A refused write changes nothing. The host writes it: the page's own clipboard
// writes turn U+00A0 into a plain space.
export function copyToClipboard(text, btn, caption = '复制') {
  return invoke('write_clipboard', {text}).then(() => {
    if (!btn) return;
    btn.classList.add('copied');
    btn.innerHTML = `${icon('check', 14)}<span>已复制</span>`;
    setTimeout(() => {
      btn.classList.remove('copied');
      btn.innerHTML = copyButtonContent(caption);
    }, COPY_FEEDBACK_MS);
  }, () => {});
}

// Lets a click on a shown value copy `text` (the whole value, when only part is shown). On
// success a "已复制" tip stands after the value for two seconds; the value itself is untouched.
export function copyOnClick(element, text) {
  element.classList.add('copyable');
  element.title = '点击复制';
  let tip = null;
  element.addEventListener('click', () => invoke('write_clipboard', {text}).then(() => {
    if (!tip) {
      tip = document.createElement('span');
      tip.className = 'copy-tip';
      tip.textContent = '已复制';
      element.after(tip);
      setTimeout(() => {
        tip.remove();
        tip = null;
      }, COPY_FEEDBACK_MS);
    }
  }, () => {}));
}
