// The view of "图片压缩": the chosen file goes to the host as bytes, is re-encoded there and
// is saved through the host's save dialog under a name made from it. The panel shows both pictures
// side by side with the sizes before and after, and, once the host has saved the file, where it
// went with a button that opens that folder.
import {invoke} from '../../../workbench/bridge.js';
import {sendBytes} from '../../../workbench/bytechannel.js';
import {offerCancel} from '../../../workbench/cancelcontrol.js';
import {setBusy} from '../../../workbench/commandrunner.js';
import {saveAs} from '../../../workbench/downloads.js';
import {hideError, showError} from '../../../workbench/errorline.js';
import {escapeHtml} from '../../../workbench/escape.js';
import {buttonRow} from '../../../workbench/fields.js';
import {showPanel} from '../../../workbench/panels.js';
import {state} from '../../../workbench/state.js';
import {toolView} from '../../../workbench/viewkit.js';

const NAME = '图片压缩';
const ERROR = 'img-compress-error';

// The pictures on show; each result lets the last ones go.
let shownUrls = [];

function picture(caption, url, kb) {
  return `<figure class="picture-pair-item"><img alt="${caption}" src="${url}"><figcaption>${
      caption} · ${escapeHtml(kb)} KB</figcaption></figure>`;
}

// The content block keeps line breaks, so its markup holds none between tags.
function showResult(container, fields, original, compressed) {
  for (const url of shownUrls) URL.revokeObjectURL(url);
  shownUrls = [URL.createObjectURL(original), URL.createObjectURL(compressed)];
  const note = fields.keptOriginal ? '<div>重新编码不能使这张 PNG 更小，下载的是原图</div>' : '';
  showPanel(
      container, '压缩完成',
      `<div class="tool-result-content sans-text"><div>原始大小: ${
          escapeHtml(fields.originalKb)} KB</div><div>压缩后: ${
          escapeHtml(fields.compressedKb)} KB</div><div>压缩率: ${
          Number(fields.savedPercent)}%</div>${note}</div>
  <div class="picture-pair">${picture('原图', shownUrls[0], fields.originalKb)}${
          picture('压缩后', shownUrls[1], fields.compressedKb)}</div>
  <div class="saved-location" id="img-compress-saved"><span>正在保存…</span></div>`);
}

function showSavedPath(container, path) {
  const place = container.querySelector('#img-compress-saved');
  if (!place) return;
  place.innerHTML =
      `<span>已保存到:</span><span class="saved-path">${escapeHtml(path)}</span>${buttonRow([
        {id: 'img-open-folder-btn', caption: '打开所在文件夹', icon: 'download', secondary: true}
      ])}`;
  place.querySelector('#img-open-folder-btn').addEventListener('click', () => {
    hideError(ERROR);
    invoke('open_download_folder', {path})
        .catch((error) => showError(ERROR, error instanceof Error ? error.message : String(error)));
  });
}

// The kit draws the form; the button is this view's own, since the picture goes as bytes.
function compressOnClick() {
  const input = document.getElementById('img-compress-input');
  const slider = document.getElementById('img-quality');
  const button = document.getElementById('img-compress-btn');
  const result = document.getElementById('img-compress-result');
  if (!input || !slider || !button || !result) return;
  const stillShown = () => result.isConnected && state.currentToolName === NAME;

  // One compression at a time: a large picture takes a while and much memory.
  button.addEventListener('click', async () => {
    hideError(ERROR);
    const [file] = input.files;
    if (!file) {
      showError(ERROR, '请先选择图片');
      return;
    }
    setBusy(button, true);
    const cancel = offerCancel(button);
    try {
      const {fields, bytes} = await sendBytes(
          'image_compress', {quality: Number(slider.value)}, await file.arrayBuffer(),
          cancel.following);
      if (!stillShown()) return;
      showResult(result, fields, file, bytes);
      const shownPair = result.querySelector('.picture-pair');
      const thisResult = () => stillShown() && result.querySelector('.picture-pair') === shownPair;
      saveAs(bytes, `compressed_${file.name}`)
          .then(
              (path) => {
                // Only the panel of this result: a later one waits for its own file.
                if (!thisResult()) return;
                if (path) {
                  showSavedPath(result, path);
                } else {
                  result.querySelector('#img-compress-saved').innerHTML = '<span>未保存</span>';
                }
              },
              (error) => {
                if (!thisResult()) return;
                result.querySelector('#img-compress-saved').innerHTML = '<span>未保存</span>';
                showError(ERROR, error instanceof Error ? error.message : String(error));
              });
    } catch (error) {
      if (stillShown() && !cancel.signal.aborted) {
        showError(ERROR, error instanceof Error ? error.message : String(error));
      }
    } finally {
      cancel.withdraw();
      setBusy(button, false);
    }
  });
}

export default toolView({
  name: NAME,
  fields: [
    {
      kind: 'file',
      id: 'img-compress-input',
      label: '选择图片',
      accept: 'image/png,image/jpeg',
      error: ERROR,
    },
    {kind: 'range', id: 'img-quality', label: '压缩质量', min: 10, max: 100, value: 80, unit: '%'},
  ],
  buttons: [{id: 'img-compress-btn', caption: '压缩并下载', icon: 'image'}],
  resultId: 'img-compress-result',
  setup: compressOnClick,
});
