// The view of "温度转换": a number field and two scales; the host converts through Celsius.
import {fieldValue} from '../../../workbench/formfields.js';
import {textToolView} from '../../../workbench/texttool.js';
import {showBigLine} from '../result_panels.js';

const SCALES = [
  {value: 'c', caption: '摄氏 (℃)'},
  {value: 'f', caption: '华氏 (℉)'},
  {value: 'k', caption: '开尔文 (K)'},
];

export default textToolView({
  name: '温度转换',
  input: {
    id: 'temp-input',
    label: '输入温度',
    placeholder: '输入温度值',
    singleLine: true,
    type: 'number',
    value: '25',
  },
  errorId: 'temp-error',
  resultId: 'temp-result',
  choices: [[
    {id: 'temp-from', label: '从', options: SCALES, selected: 'c'},
    {id: 'temp-to', label: '到', options: SCALES, selected: 'f'},
  ]],
  buttons: [{
    id: 'temp-convert-btn',
    caption: '转换',
    icon: 'thermometer',
    command: 'temp_convert',
    args: () => (
        {text: fieldValue('temp-input'), from: fieldValue('temp-from'), to: fieldValue('temp-to')}),
    show: (container, line) => showBigLine(container, '转换结果', line),
  }],
});
