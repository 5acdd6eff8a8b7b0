// The view of "数字进制转换": the host reads the integer exactly and writes it in four bases.
import {fieldValue} from '../../../workbench/formfields.js';
import {textToolView} from '../../../workbench/texttool.js';
import {showLabelledLines} from '../result_panels.js';

export default textToolView({
  name: '数字进制转换',
  input: {
    id: 'num-input',
    label: '输入数字',
    placeholder: '输入要转换的数字',
    singleLine: true,
    value: '255',
  },
  errorId: 'num-error',
  resultId: 'num-result',
  choices: [[{
    id: 'num-from-base',
    label: '输入进制',
    options: [
      {value: 10, caption: '十进制 (10)'}, {value: 2, caption: '二进制 (2)'},
      {value: 8, caption: '八进制 (8)'}, {value: 16, caption: '十六进制 (16)'}
    ],
    selected: 10,
  }]],
  buttons: [{
    id: 'num-convert-btn',
    caption: '转换',
    icon: 'terminal',
    command: 'base_convert',
    args: () => ({
      text: fieldValue('num-input'),
      base: Number(fieldValue('num-from-base') || 10),
    }),
    show: (container, reply) => showLabelledLines(container, '转换结果', reply),
  }],
});
