// The view of "HTML 编解码": the host escapes the special characters and decodes references.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'HTML 编解码',
  fields: [{
    kind: 'text',
    id: 'html-input',
    arg: 'text',
    label: '输入文本',
    placeholder: '<div class="example">Hello & World</div>',
    error: 'html-error',
  }],
  buttons: [
    {
      id: 'html-encode-btn',
      caption: '编码 (Encode)',
      icon: 'chevron-right',
      command: 'html_encode'
    },
    {id: 'html-decode-btn', caption: '解码 (Decode)', icon: 'chevron-left', command: 'html_decode'},
  ],
  resultId: 'html-result',
});
