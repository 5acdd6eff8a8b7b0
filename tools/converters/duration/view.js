// The view of "时长转换": a number field and two units; the host multiplies and divides.
import {fieldValue} from '../../../workbench/formfields.js';
import {textToolView} from '../../../workbench/texttool.js';
import {showBigLine} from '../result_panels.js';

const UNITS = [
  {value: 'ms', caption: '毫秒 (ms)'},
  {value: 's', caption: '秒 (s)'},
  {value: 'min', caption: '分钟 (min)'},
  {value: 'h', caption: '小时 (h)'},
  {value: 'd', caption: '天 (d)'},
];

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
      text: fieldValue('duration-input'),
      from: fieldValue('duration-from'),
      to: fieldValue('duration-to'),
    }),
    show: (container, line) => showBigLine(container, '转换结果', line),
  }],
});
