// The view of "二维码生成": the host encodes the code and draws it as a PNG; nothing leaves the
// machine. The picture can be saved through the host's save dialog.
import {saveAs} from '../../../workbench/downloads.js';
import {hideError, showError} from '../../../workbench/errorline.js';
import {showPicture} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

function showQrCode(container, {png}) {
  const url = `data:image/png;base64,${png}`;
  showPicture(container, '二维码', {
    look: 'qr-picture',
    src: url,
    alt: 'QR Code',
    id: 'qr-image',
    size: 200,
    caption: '扫描二维码访问',
    buttons: [{id: 'qr-download-btn', caption: '下载 PNG', icon: 'download', secondary: true}],
  });
  container.querySelector('#qr-download-btn').addEventListener('click', () => {
    hideError('qr-error');
    saveAs(url, 'qrcode.png')
        .catch(
            (error) =>
                showError('qr-error', error instanceof Error ? error.message : String(error)));
  });
}

export default toolView({
  name: '二维码生成',
  fields: [{
    kind: 'text',
    id: 'qr-input',
    arg: 'text',
    label: '输入文本或链接',
    placeholder: 'https://example.com',
    error: 'qr-error',
  }],
  buttons: [{
    id: 'qr-generate-btn',
    caption: '生成二维码',
    icon: 'grid',
    command: 'qr_generate',
    show: showQrCode,
  }],
  resultId: 'qr-result',
});
