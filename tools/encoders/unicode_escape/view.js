// The view of "Unicode 转义": the host writes every code unit as \uXXXX or reads such escapes.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'Unicode 转义',
  fields: [{
    kind: 'text',
    id: 'unicode-input',
    arg: 'text',
    label: '输入文本',
    placeholder: '匠匣 或 \\u5320\\u5323',
    error: 'unicode-error',
  }],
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
  resultId: 'unicode-result',
});
