// The view of "Unicode 转义": the host writes every code unit as \uXXXX or reads such escapes.
import {textToolView} from '../../../workbench/texttool.js';

export default textToolView({
  name: 'Unicode 转义',
  input: {
    id: 'unicode-input',
    label: '输入文本',
    placeholder: '匠匣 或 \\u5320\\u5323',
  },
  errorId: 'unicode-error',
  resultId: 'unicode-result',
  buttons: [
    {
      id: 'unicode-encode-btn',
      caption: '转义 (Encode)',
      icon: 'chevron-right',
      command: 'unicode_escape',
    },
    {
      id: 'unicode-decode-btn',
      caption: '反转义 (Decode)',
      icon: 'chevron-left',
      command: 'unicode_unescape',
    },
  ],
});
