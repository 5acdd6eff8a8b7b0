// The view of "字符串反转": code points in reverse order.
import {textToolView} from '../../../workbench/texttool.js';

export default textToolView({
  name: '字符串反转',
  input: {id: 'reverse-input', label: '输入文本', placeholder: '输入要反转的文本'},
  errorId: 'reverse-error',
  resultId: 'reverse-result',
  buttons: [{id: 'reverse-btn', caption: '反转', icon: 'bent-arrow', command: 'text_reverse'}],
});
