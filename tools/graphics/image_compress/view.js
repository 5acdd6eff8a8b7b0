// The view of "图片压缩": the chosen file goes to the host as bytes, is re-encoded there and
// comes back as a download named after it, with the sizes before and after.
import {sendBytes} from '../../../workbench/bytechannel.js';
import {setBusy} from '../../../workbench/commandrunner.js';
import {hideError, showError} from '../../../workbench/errorline.js';
import {escapeHtml} from '../../../workbench/escape.js';
import {showPanel} from '../../../workbench/panels.js';
import {state} from '../../../workbench/state.js';
import {toolView} from '../../../workbench/viewkit.js';

const NAME = '图片压缩';

function download(blob, name) {
  const url = URL.createObjectURL(blob);
  const anchor = document.createElement('a');
  anchor.href = url;
  anchor.download = name;
  anchor.click();
  // The download has taken its own reference to the bytes by the next turn.
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

function showSizes(container, fields) {
  const note =
      fields.keptOriginal ? '\n  <div>重新编码不能使这张 PNG 更小，下载的是原图</div>' : '';
  showPanel(container, '压缩完成', `<div class="tool-result-content sans-text">
  <div>原始大小: ${escapeHtml(fields.originalKb)} KB</div>
  <div>压缩后: ${escapeHtml(fields.compressedKb)} KB</div>
  <div>压缩率: ${Number(fields.savedPercent)}%</div>${note}
</div>`);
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
    hideError('img-compress-error');
    const [file] = input.files;
    if (!file) {
      showError('img-compress-error', '请先选择图片');
      return;
    }
    setBusy(button, true);
    try {
      const {fields, bytes} = await sendBytes(
          'image_compress', {quality: Number(slider.value)}, await file.arrayBuffer());
      download(bytes, `compressed_${file.name}`);
      if (stillShown()) showSizes(result, fields);
    } catch (error) {
      if (stillShown())
        showError('img-compress-error', error instanceof Error ? error.message : String(error));
    } finally {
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
      error: 'img-compress-error',
    },
    {kind: 'range', id: 'img-quality', label: '压缩质量', min: 10, max: 100, value: 80, unit: '%'},
  ],
  buttons: [{id: 'img-compress-btn', caption: '压缩并下载', icon: 'image'}],
  resultId: 'img-compress-result',
  setup: compressOnClick,
});
