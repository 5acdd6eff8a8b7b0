// The view of "数字进制转换": the host reads the integer exactly and writes it in four bases.
import {showLabelledLines} from '../../../workbench/cards.js';
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: '数字进制转换',
  fields: [
    {
      kind: 'line',
      id: 'num-input',
      arg: 'text',
      label: '输入数字',
      placeholder: '输入要转换的数字',
      value: '255',
      error: 'num-error',
    },
    {
      kind: 'select',
      id: 'num-from-base',
      arg: 'base',
      label: '输入进制',
      options: [
        {value: 10, caption: '十进制 (10)'}, {value: 2, caption: '二进制 (2)'},
        {value: 8, caption: '八进制 (8)'}, {value: 16, caption: '十六进制 (16)'}
      ],
      selected: 10,
    },
  ],
  buttons: [{
    id: 'num-convert-btn',
    caption: '转换',
    icon: 'terminal',
    command: 'base_convert',
    show: (container, reply) => showLabelledLines(container, '转换结果', reply),
  }],
  resultId: 'num-result',
});
