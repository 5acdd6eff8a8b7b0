// The view of "图片压缩": the chosen file goes to the host as bytes, is re-encoded there and
// comes back as a download named after it, with the sizes before and after.
import {sendBytes} from '../../../workbench/bytechannel.js';
import {state} from '../../../workbench/state.js';
import {buttonRow} from '../../../workbench/texttool.js';
import {escapeHtml, hideError, showError, showPanel, toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = '图片压缩';

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    <label class="tool-form-label" for="img-compress-input">选择图片</label>
    <input type="file" class="tool-input" id="img-compress-input" accept="image/png,image/jpeg">
    <div class="tool-error" id="img-compress-error"></div>
  </div>
  <div class="tool-form-group">
    <label class="tool-form-label" for="img-quality">压缩质量</label>
    <div class="tool-range-group">
      <input type="range" id="img-quality" min="10" max="100" step="1" value="80">
      <span class="range-value" id="img-quality-value">80%</span>
    </div>
  </div>
  ${buttonRow([
    {id: 'img-compress-btn', caption: '压缩并下载', icon: 'image'}
  ])}
  <div id="img-compress-result"></div>
</div>`;
}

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
  showPanel(
      container, '压缩完成',
      `<div class="tool-result-content" style="font-family: var(--font-sans);">
  <div>原始大小: ${escapeHtml(fields.originalKb)} KB</div>
  <div>压缩后: ${escapeHtml(fields.compressedKb)} KB</div>
  <div>压缩率: ${Number(fields.savedPercent)}%</div>${note}
</div>`);
}

function setup() {
  const input = document.getElementById('img-compress-input');
  const slider = document.getElementById('img-quality');
  const sliderValue = document.getElementById('img-quality-value');
  const button = document.getElementById('img-compress-btn');
  const result = document.getElementById('img-compress-result');
  if (!input || !slider || !button || !result) return;
  slider.addEventListener('input', () => {
    sliderValue.textContent = `${slider.value}%`;
  });
  const stillShown = () => result.isConnected && state.currentToolName === NAME;

  // One compression at a time: a large picture takes a while and much memory.
  button.addEventListener('click', async () => {
    hideError('img-compress-error');
    const [file] = input.files;
    if (!file) {
      showError('img-compress-error', '请先选择图片');
      return;
    }
    button.disabled = true;
    button.setAttribute('aria-busy', 'true');
    try {
      const {fields, bytes} = await sendBytes(
          'image_compress', {quality: Number(slider.value)}, await file.arrayBuffer());
      download(bytes, `compressed_${file.name}`);
      if (stillShown()) showSizes(result, fields);
    } catch (error) {
      if (stillShown())
        showError('img-compress-error', error instanceof Error ? error.message : String(error));
    } finally {
      button.disabled = false;
      button.removeAttribute('aria-busy');
    }
  });
}

export default {name: NAME, render, setup};
