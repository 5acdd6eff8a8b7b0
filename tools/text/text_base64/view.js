// The view of "Base64 文本转换": the shared Base64 rules, with UTF-8 text on the other side.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'Base64 文本转换',
  fields: [{
    kind: 'text',
    id: 'text-base64-input',
    arg: 'text',
    label: '输入文本',
    placeholder: '输入文本或 Base64 字符串',
    error: 'text-base64-error',
  }],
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
  resultId: 'text-base64-result',
});
