// The view of "二维码生成": the host encodes the code and draws it as a PNG; nothing leaves the
// machine. The picture can be saved through the host's downloads.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {buttonRow, fieldGroup} from '../../../workbench/texttool.js';
import {showPanel, toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = '二维码生成';

// The view's pieces, the same at every opening.
const TEXT_FIELD =
    fieldGroup({id: 'qr-input', label: '输入文本或链接', placeholder: 'https://example.com'});
const BUTTONS = buttonRow([{id: 'qr-generate-btn', caption: '生成二维码', icon: 'grid'}]);
const DOWNLOAD_BUTTON =
    buttonRow([{id: 'qr-download-btn', caption: '下载 PNG', icon: 'download', secondary: true}]);
// Scaled without smoothing: the picture's whole pixels per module stay sharp at 200 by 200.
const IMAGE_STYLE = 'display: block; margin: 0 auto; width: 200px; height: 200px; ' +
    'border-radius: 8px; image-rendering: pixelated';
const CAPTION_STYLE =
    'margin-top: 12px; font-size: 13px; color: var(--text-muted); font-family: sans-serif';

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${TEXT_FIELD}
    <div class="tool-error" id="qr-error"></div>
  </div>
  ${BUTTONS}
  <div id="qr-result"></div>
</div>`;
}

function saveAs(url, name) {
  const anchor = document.createElement('a');
  anchor.href = url;
  anchor.download = name;
  anchor.click();
}

function showQrCode(container, {png}) {
  const url = `data:image/png;base64,${png}`;
  showPanel(container, '二维码', `<div style="text-align: center; padding: 20px">
    <img id="qr-image" src="${url}" alt="QR Code" width="200" height="200" style="${IMAGE_STYLE}">
    <div style="${CAPTION_STYLE}">扫描二维码访问</div>
    ${DOWNLOAD_BUTTON}
  </div>`);
  container.querySelector('#qr-download-btn')
      .addEventListener('click', () => saveAs(url, 'qrcode.png'));
}

function setup() {
  const runner = createCommandRunner(
      {toolName: NAME, inputId: 'qr-input', errorId: 'qr-error', resultId: 'qr-result'});
  runner.bind('qr-generate-btn', 'qr_generate', {show: showQrCode});
}

export default {name: NAME, render, setup};
