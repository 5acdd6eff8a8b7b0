// The view of "字符串反转": code points in reverse order.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: '字符串反转',
  fields: [{
    kind: 'text',
    id: 'reverse-input',
    arg: 'text',
    label: '输入文本',
    placeholder: '输入要反转的文本',
    error: 'reverse-error',
  }],
  buttons: [{id: 'reverse-btn', caption: '反转', icon: 'bent-arrow', command: 'text_reverse'}],
  resultId: 'reverse-result',
});
