// The view of "Base64 编解码": the host encodes the text's UTF-8 bytes or decodes them back.
import {textToolView} from '../../../workbench/texttool.js';

export default textToolView({
  name: 'Base64 编解码',
  input: {
    id: 'base64-input',
    label: '输入文本',
    placeholder: '输入要编码或解码的文本',
  },
  errorId: 'base64-error',
  resultId: 'base64-result',
  buttons: [
    {id: 'base64-encode-btn', caption: '编码', icon: 'dots-box', command: 'base64_encode'},
    {id: 'base64-decode-btn', caption: '解码', icon: 'dots-box', command: 'base64_decode'},
  ],
});
