// The view of "Base64 文本转换": the shared Base64 rules, with UTF-8 text on the other side.
import {textToolView} from '../../../workbench/texttool.js';

export default textToolView({
  name: 'Base64 文本转换',
  input: {id: 'text-base64-input', label: '输入文本', placeholder: '输入文本或 Base64 字符串'},
  errorId: 'text-base64-error',
  resultId: 'text-base64-result',
  buttons: [
    {
      id: 'text-base64-encode-btn',
      caption: '转 Base64',
      icon: 'card-dot',
      command: 'text_base64_encode',
    },
    {
      id: 'text-base64-decode-btn',
      caption: '转文本',
      icon: 'card-dot',
      command: 'text_base64_decode',
    },
  ],
});
