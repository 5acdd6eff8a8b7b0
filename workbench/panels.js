// The result panels the views draw into their result areas, one function per kind. Each fills
// the container (an element, or the id of one), replacing whatever it held; user text is escaped
// here unless a function says it takes markup.
import {copyButtonContent, copyToClipboard} from './clipboard.js';
import {saveAs} from './downloads.js';
import {escapeAttribute, escapeHtml} from './escape.js';
import {buttonRow} from './fields.js';
import {icon} from './icons.js';
import {LONG_TEXT, showLongText} from './longtext.js';
import {showRowList} from './rowlist.js';
import {attachSendTo, sendToMarkup} from './sendto.js';
import {TextPieces} from './textpieces.js';

function resolve(container) {
  return typeof container === 'string' ? document.getElementById(container) : container;
}

// A panel in the plain form: a header of the tool's own and no copy button. `contentHtml` holds
// its content blocks as markup. Gives the container, for handlers on what was drawn.
export function showPanel(container, title, contentHtml) {
  const target = resolve(container);
  if (!target) return null;
  target.innerHTML = `<div class="tool-result">
  <div class="tool-result-header"><span>${escapeHtml(title)}</span></div>
  ${contentHtml}
</div>`;
  return target;
}

// The "输出结果" panel and its copy button. A long text is laid out only where it is scrolled to;
// it may come as TextPieces.
export function showCopyResult(container, content) {
  const target = resolve(container);
  if (!target) return;
  const text = content instanceof TextPieces ? content : String(content);
  const long = text.length >= LONG_TEXT;
  target.innerHTML = `<div class="tool-result">
  <div class="tool-result-header">
    <span>输出结果</span>
    <div class="tool-result-actions"><button type="button" class="copy-btn" id="result-copy-btn">${
      copyButtonContent()}</button>${sendToMarkup()}</div>
  </div>
  <div class="tool-result-content">${long ? '' : escapeHtml(text)}</div>
</div>`;
  if (long) showLongText(target.querySelector('.tool-result-content'), text);
  const button = target.querySelector('#result-copy-btn');
  button.addEventListener('click', () => copyToClipboard(String(text), button));
  attachSendTo(target, () => text);
}

// The header buttons of a text panel: "复制" when `copy`, "保存" when `saveName` names the file,
// and "发送到…".
function panelActions({copy, saveName}) {
  const copyHtml =
      copy ? `<button type="button" class="copy-btn">${copyButtonContent()}</button>` : '';
  const saveHtml = saveName ? `<button type="button" class="copy-btn save-btn">${
                                  icon('download', 14)}<span>保存</span></button>` :
                              '';
  return `<div class="tool-result-actions">${copyHtml}${saveHtml}${sendToMarkup()}</div>`;
}

// One panel per text, one under another: [{title, text, look, copy, saveName}], `look` a class
// of the content block; a panel has no "复制" or "保存" unless it asks for them (see panelActions).
export function showTextPanels(container, panels) {
  const target = resolve(container);
  if (!target) return;
  target.innerHTML =
      panels
          .map(
              (panel, index) => `<div class="tool-result${index > 0 ? ' tool-result-next' : ''}">
  <div class="tool-result-header"><span>${escapeHtml(panel.title)}</span>${
                  panelActions(panel)}</div>
  <div class="tool-result-content${panel.look ? ` ${panel.look}` : ''}">${
                  escapeHtml(panel.text)}</div>
</div>`).join('');
  target.querySelectorAll(':scope > .tool-result').forEach((shown, index) => {
    const {text, saveName} = panels[index];
    const copy = shown.querySelector('.copy-btn:not(.save-btn)');
    copy?.addEventListener('click', () => copyToClipboard(text, copy));
    shown.querySelector('.save-btn')
        ?.addEventListener('click', () => saveAs(new Blob([text], {type: 'text/plain'}), saveName));
    attachSendTo(shown, () => text);
  });
}

// Rows of markup, each its own block, with an optional block before them and a note after.
export function showRows(container, title, {head = '', rows, note = ''}) {
  showPanel(container, title, `${head}${rows.join('')}${note}`);
}

// A panel of `count` rows of one height, each the markup `row(index)` gives, drawn only where the
// list is scrolled to; `head` (markup) stands above the list. With `copy` the header has a copy
// button for the text `copy()` gives. Gives the list's controls (workbench/rowlist.js).
export function showRowPanel(container, title, {head = '', count, row, copy}) {
  const target = resolve(container);
  if (!target) return null;
  const button =
      copy ? `<button type="button" class="copy-btn">${copyButtonContent()}</button>` : '';
  target.innerHTML = `<div class="tool-result">
  <div class="tool-result-header"><span>${escapeHtml(title)}</span>${button}</div>
  ${head}<div class="row-list-box"></div>
</div>`;
  const copyButton = target.querySelector('.tool-result-header .copy-btn');
  copyButton?.addEventListener('click', () => copyToClipboard(copy(), copyButton));
  return showRowList(target.querySelector('.row-list-box'), {count, row});
}

// A picture centred in its panel, framed as `look` (a class), with an optional caption and row of
// buttons under it.
export function showPicture(container, title, {look, src, alt, id, size, caption, buttons}) {
  const idHtml = id ? ` id="${id}"` : '';
  const sizeHtml = size ? ` width="${size}" height="${size}"` : '';
  const captionHtml =
      caption ? `\n    <div class="picture-caption">${escapeHtml(caption)}</div>` : '';
  const buttonsHtml = buttons ? `\n    ${buttonRow(buttons)}` : '';
  showPanel(
      container, title,
      `<div class="picture-frame ${look}">
    <img${idHtml} alt="${escapeAttribute(alt)}" src="${escapeAttribute(src)}"${sizeHtml}>${
          captionHtml}${buttonsHtml}
  </div>`);
}

// Markup the host rendered (and made safe), laid out as a document.
export function showMarkup(container, title, html) {
  const target =
      showPanel(container, title, `<div class="tool-result-content md-preview">${html}</div>`);
  return target?.querySelector('.md-preview');
}
