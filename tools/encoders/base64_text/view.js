// The view of "Base64 编解码": the host encodes the text's UTF-8 bytes or decodes them back.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'Base64 编解码',
  fields: [{
    kind: 'text',
    id: 'base64-input',
    arg: 'text',
    label: '输入文本',
    placeholder: '输入要编码或解码的文本',
    error: 'base64-error',
  }],
  buttons: [
    {id: 'base64-encode-btn', caption: '编码', icon: 'dots-box', command: 'base64_encode'},
    {id: 'base64-decode-btn', caption: '解码', icon: 'dots-box', command: 'base64_decode'},
  ],
  resultId: 'base64-result',
});
