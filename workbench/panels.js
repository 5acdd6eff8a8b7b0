// The result panels the views draw into their result areas, one function per kind. Each fills
// the container (an element, or the id of one), replacing whatever it held; user text is escaped
// here unless a function says it takes markup.
import {findTool} from './catalogue.js';
import {copyButtonContent, copyToClipboard} from './clipboard.js';
import {escapeAttribute, escapeHtml} from './escape.js';
import {buttonRow} from './fields.js';
import {formatSize, KeptResult, saveFile} from './files.js';
import {icon} from './icons.js';
import {LONG_TEXT, showLongText} from './longtext.js';
import {showRowList} from './rowlist.js';
import {attachSendTo, sendToMarkup} from './sendto.js';
import {state} from './state.js';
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

// The file name the open tool suggests for its results.
const toolSaveName = () => findTool(state.currentToolName)?.saveName ?? 'result.txt';

const saveButtonHtml = `<button type="button" class="copy-btn save-btn">${
    icon('download', 14)}<span>保存</span></button><span class="save-status" role="status"></span>`;

// Wires the panel's "保存": the save dialog, then where the file went or why it was not written.
function followSave(shown, content, name, options) {
  const button = shown.querySelector('.save-btn');
  const status = shown.querySelector('.save-status');
  button?.addEventListener('click', async () => {
    button.disabled = true;
    status.classList.remove('failed');
    try {
      const path = await saveFile(content(), name, options);
      if (path) status.textContent = `已保存到 ${path}`;
    } catch (error) {
      status.textContent = error instanceof Error ? error.message : String(error);
      status.classList.add('failed');
    } finally {
      button.disabled = false;
    }
  });
}

const asBlob = (text) => new Blob(text instanceof TextPieces ? text.pieces : [String(text)]);

// The "输出结果" panel and its copy and save buttons. A long text is laid out only where it is
// scrolled to; it may come as TextPieces, or as a KeptResult the host holds, of which the panel
// shows the beginning and "保存" saves the whole.
export function showCopyResult(container, content) {
  const target = resolve(container);
  if (!target) return;
  const kept = content instanceof KeptResult ? content : null;
  const text = content instanceof TextPieces ? content : String(content);
  const long = text.length >= LONG_TEXT;
  // Only a whole text is handed on: the beginning of a kept one would pass for all of it.
  const whole = !kept || kept.preview.length >= kept.size;
  const keptNote = !whole ? `<div class="tool-field-note">结果共 ${
                                formatSize(kept.size)}，仅显示开头；保存可得完整结果</div>` :
                            '';
  target.innerHTML = `<div class="tool-result">
  <div class="tool-result-header">
    <span>输出结果</span>
    <div class="tool-result-actions"><button type="button" class="copy-btn" id="result-copy-btn">${
      copyButtonContent()}</button>${saveButtonHtml}${whole ? sendToMarkup() : ''}</div>
  </div>${keptNote}
  <div class="tool-result-content">${long ? '' : escapeHtml(text)}</div>
</div>`;
  if (long) showLongText(target.querySelector('.tool-result-content'), text);
  const button = target.querySelector('#result-copy-btn');
  button.addEventListener('click', () => copyToClipboard(String(text), button));
  followSave(target, () => kept ?? asBlob(text), toolSaveName());
  if (whole) attachSendTo(target, () => text);
}

// The header buttons of a text panel: "复制" when `copy`, "保存" with it or when `saveName`
// names the file, and "发送到…".
function panelActions({copy, saveName}) {
  const copyHtml =
      copy ? `<button type="button" class="copy-btn">${copyButtonContent()}</button>` : '';
  const saveHtml = copy || saveName ? saveButtonHtml : '';
  return `<div class="tool-result-actions">${copyHtml}${saveHtml}${sendToMarkup()}</div>`;
}

// One panel per text, one under another: [{title, text, look, copy, saveName, secret}], `look` a
// class of the content block; a panel has no "复制" or "保存" unless it asks for them (see
// panelActions). A panel saves under its own `saveName` or the tool's; a `secret` one is saved
// readable by its owner only.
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
    const {text, saveName, secret} = panels[index];
    const copy = shown.querySelector('.copy-btn:not(.save-btn)');
    copy?.addEventListener('click', () => copyToClipboard(text, copy));
    followSave(shown, () => asBlob(text), saveName ?? toolSaveName(), {secret});
    attachSendTo(shown, () => text);
  });
}

// Rows of markup, each its own block, with an optional block before them and a note after.
export function showRows(container, title, {head = '', rows, note = ''}) {
  showPanel(container, title, `${head}${rows.join('')}${note}`);
}

// A panel of `count` rows of one height, each the markup `row(index)` gives, drawn only where the
// list is scrolled to; `head` (markup) stands above the list. With `copy` the header has a copy
// button for the text `copy()` gives, and a save button that saves it under the tool's name.
// Gives the list's controls (workbench/rowlist.js).
export function showRowPanel(container, title, {head = '', count, row, copy}) {
  const target = resolve(container);
  if (!target) return null;
  const buttons = copy ? `<div class="tool-result-actions"><button type="button" class="copy-btn">${
                             copyButtonContent()}</button>${saveButtonHtml}</div>` :
                         '';
  target.innerHTML = `<div class="tool-result">
  <div class="tool-result-header"><span>${escapeHtml(title)}</span>${buttons}</div>
  ${head}<div class="row-list-box"></div>
</div>`;
  const copyButton = target.querySelector('.tool-result-header .copy-btn:not(.save-btn)');
  copyButton?.addEventListener('click', () => copyToClipboard(copy(), copyButton));
  if (copy) followSave(target, () => asBlob(copy()), toolSaveName());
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
