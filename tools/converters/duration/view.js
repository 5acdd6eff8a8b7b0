// The view of "时长转换": a number field and two units; the host multiplies and divides.
import {textToolView} from '../../../workbench/texttool.js';
import {showBigLine} from '../result_panels.js';

const UNITS = [
  ['ms', '毫秒 (ms)'],
  ['s', '秒 (s)'],
  ['min', '分钟 (min)'],
  ['h', '小时 (h)'],
  ['d', '天 (d)'],
];

const field = (id) => document.getElementById(id)?.value ?? '';

export default textToolView({
  name: '时长转换',
  input: {
    id: 'duration-input',
    label: '输入时长',
    placeholder: '输入数值',
    singleLine: true,
    type: 'number',
    value: '3600',
  },
  errorId: 'duration-error',
  resultId: 'duration-result',
  choices: [[
    {id: 'duration-from', label: '从', options: UNITS, selected: 's'},
    {id: 'duration-to', label: '到', options: UNITS, selected: 'min'},
  ]],
  buttons: [{
    id: 'duration-convert-btn',
    caption: '转换',
    icon: 'clock',
    command: 'duration_convert',
    args: () => ({
      text: field('duration-input'),
      from: field('duration-from'),
      to: field('duration-to'),
    }),
    show: (container, line) => showBigLine(container, '转换结果', line),
  }],
});
