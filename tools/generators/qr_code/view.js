// The view of "二维码生成": the host encodes the code and draws it as a PNG; nothing leaves the
// machine. The picture can be saved through the host's downloads.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {buttonRow, fieldGroup} from '../../../workbench/texttool.js';
import {showPanel, toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = '二维码生成';

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${fieldGroup({
    id: 'qr-input',
    label: '输入文本或链接',
    placeholder: 'https://example.com'
  })}
    <div class="tool-error" id="qr-error"></div>
  </div>
  ${
      buttonRow([
        {id: 'qr-generate-btn', caption: '生成二维码', icon: 'grid'}
      ])}
  <div id="qr-result"></div>
</div>`;
}

function saveAs(url, name) {
  const anchor = document.createElement('a');
  anchor.href = url;
  anchor.download = name;
  anchor.click();
}

// Whole pixels per module keep the code sharp when the picture is shown at 200 by 200.
function showQrCode(container, {png}) {
  const url = `data:image/png;base64,${png}`;
  showPanel(container, '二维码', `<div style="text-align: center; padding: 20px">
    <img id="qr-image" src="${url}" alt="QR Code" width="200" height="200"
        style="display: block; margin: 0 auto; width: 200px; height: 200px; border-radius: 8px;
            image-rendering: pixelated">
    <div style="margin-top: 12px; font-size: 13px; color: var(--text-muted); font-family: sans-serif">扫描二维码访问</div>
    ${buttonRow([
              {id: 'qr-download-btn', caption: '下载 PNG', icon: 'download', secondary: true}
            ])}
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
