// The view of "JWT 解码": the host decodes the header and the payload; they are shown as two
// panels without copy buttons.
import {showTextPanels} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

function showToken(container, {header, payload}) {
  showTextPanels(container, [{title: 'Header', text: header}, {title: 'Payload', text: payload}]);
}

export default toolView({
  name: 'JWT 解码',
  fields: [{
    kind: 'text',
    id: 'jwt-input',
    arg: 'text',
    label: '输入 JWT Token',
    placeholder: 'eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9...',
    error: 'jwt-error',
  }],
  buttons: [
    {id: 'jwt-decode-btn', caption: '解码', icon: 'shield', command: 'jwt_decode', show: showToken}
  ],
  resultId: 'jwt-result',
});
