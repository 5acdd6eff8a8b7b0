// The view of "JWT 解码": the host decodes the header and the payload; they are shown as two
// panels without copy buttons.
import {textToolView} from '../../../workbench/texttool.js';
import {escapeHtml} from '../../../workbench/viewkit.js';

function panel(title, text, style) {
  return `<div class="tool-result"${style}>
  <div class="tool-result-header"><span>${title}</span></div>
  <div class="tool-result-content">${escapeHtml(text)}</div>
</div>`;
}

function showToken(container, {header, payload}) {
  container.innerHTML =
      panel('Header', header, '') + panel('Payload', payload, ' style="margin-top: 12px"');
}

export default textToolView({
  name: 'JWT 解码',
  input: {
    id: 'jwt-input',
    label: '输入 JWT Token',
    placeholder: 'eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9...',
  },
  errorId: 'jwt-error',
  resultId: 'jwt-result',
  buttons: [
    {id: 'jwt-decode-btn', caption: '解码', icon: 'shield', command: 'jwt_decode', show: showToken}
  ],
});
