// The pieces every tool view is built from: header, error line, copy-form result panel.
import {invoke} from './bridge.js';
import {icon} from './icons.js';
import {LONG_TEXT, showLongText} from './longtext.js';
import {TextPieces} from './textpieces.js';

const COPY_FEEDBACK_MS = 2000;

// Escapes text for use as element content (the serialisation of a text node). Quotes are
// left alone, so the result is not safe inside a quoted attribute value.
export function escapeHtml(text) {
  return String(text)
      .replace(/&/g, '&amp;')
      .replace(/</g, '&lt;')
      .replace(/>/g, '&gt;')
      .replace(/\u00a0/g, '&nbsp;');
}

// Escapes text for use inside a double-quoted attribute value.
export function escapeAttribute(text) {
  return escapeHtml(text).replace(/"/g, '&quot;');
}

export function showError(elementId, message) {
  const element = document.getElementById(elementId);
  if (!element) return;
  element.textContent = message;
  element.classList.add('visible');
}

export function hideError(elementId) {
  const element = document.getElementById(elementId);
  if (!element) return;
  element.textContent = '';
  element.classList.remove('visible');
}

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

// Fills the container (an element, or the id of one) with the "输出结果" panel and its copy
// button, replacing whatever it held. A long text is laid out only where it is scrolled to; it may
// come as TextPieces.
export function showCopyResult(container, content) {
  const target = typeof container === 'string' ? document.getElementById(container) : container;
  if (!target) return;
  const text = content instanceof TextPieces ? content : String(content);
  const long = text.length >= LONG_TEXT;
  target.innerHTML = `<div class="tool-result">
  <div class="tool-result-header">
    <span>输出结果</span>
    <button type="button" class="copy-btn" id="result-copy-btn">${copyButtonContent()}</button>
  </div>
  <div class="tool-result-content">${long ? '' : escapeHtml(text)}</div>
</div>`;
  if (long) showLongText(target.querySelector('.tool-result-content'), text);
  const button = target.querySelector('#result-copy-btn');
  button.addEventListener('click', () => copyToClipboard(String(text), button));
}

// The header every view starts with; its back button is wired by the view's set-up.
export function toolViewHeader(tool) {
  return `<div class="tool-detail-header">
  <button type="button" class="tool-detail-back" id="tool-back-btn">${
      icon('chevron-left', 18)}<span>返回</span></button>
  <div class="tool-detail-icon">${icon(tool.icon, 22)}</div>
  <h2 class="tool-detail-title">${escapeHtml(tool.name)}</h2>
</div>`;
}

// A setting with its title and one-line description beside an on/off switch; the check box
// carries the id the view's handlers look up.
export function switchRow(id, title, description, on) {
  return `<div class="toggle-row">
  <div class="toggle-label">
    <span class="toggle-label-title">${escapeHtml(title)}</span>
    <span class="toggle-label-desc">${escapeHtml(description)}</span>
  </div>
  <label class="toggle-switch">
    <input type="checkbox" id="${escapeAttribute(id)}"${on ? ' checked' : ''}>
    <span class="toggle-slider"></span>
  </label>
</div>`;
}

export function createDefaultToolView(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-placeholder" style="text-align: center; color: var(--text-muted); padding: 40px 0">功能开发中，敬请期待...</div>
</div>`;
}

// Fills the container (an element, or the id of one) with a result panel in the plain form: a
// header of the tool's own and no copy button. `contentHtml` holds its content blocks as markup;
// user text in it must already be escaped.
export function showPanel(container, title, contentHtml) {
  const target = typeof container === 'string' ? document.getElementById(container) : container;
  if (!target) return;
  target.innerHTML = `<div class="tool-result">
  <div class="tool-result-header"><span>${escapeHtml(title)}</span></div>
  ${contentHtml}
</div>`;
}
