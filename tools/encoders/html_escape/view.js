// The view of "HTML 编解码": the host escapes the special characters and decodes references.
import {textToolView} from '../../../workbench/texttool.js';

export default textToolView({
  name: 'HTML 编解码',
  input: {
    id: 'html-input',
    label: '输入文本',
    placeholder: '<div class="example">Hello & World</div>',
  },
  errorId: 'html-error',
  resultId: 'html-result',
  buttons: [
    {
      id: 'html-encode-btn',
      caption: '编码 (Encode)',
      icon: 'chevron-right',
      command: 'html_encode'
    },
    {id: 'html-decode-btn', caption: '解码 (Decode)', icon: 'chevron-left', command: 'html_decode'},
  ],
});
