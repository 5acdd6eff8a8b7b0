// The view of "时间戳转换": a timestamp or a date, one a line for a whole column; the host reads
// each and answers with every notation, or with the column converted the other way.
import {showSpreadRows} from '../../../workbench/cards.js';
import {showCopyResult} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

// Units of a second the "现在" button writes the clock in.
const PER_SECOND = {
  auto: 1,
  s: 1,
  ms: 1e3,
  us: 1e6,
  ns: 1e9
};

// The page's clock is in milliseconds; finer units get zeros, written as text to stay exact.
function nowIn(unit) {
  const milliseconds = Date.now();
  if (PER_SECOND[unit] === 1) return String(Math.floor(milliseconds / 1000));
  if (unit === 'ms') return String(milliseconds);
  return `${milliseconds}${unit === 'us' ? '000' : '000000'}`;
}

function showConversion(container, reply) {
  if (typeof reply === 'string') {
    showCopyResult(container, reply);
  } else {
    showSpreadRows(container, '转换结果', reply);
  }
}

export default toolView({
  name: '时间戳转换',
  fields: [
    {
      kind: 'text',
      id: 'timestamp-input',
      arg: 'text',
      label: '输入时间戳或日期',
      hint: '每行一个可整列转换',
      placeholder: '例如: 1717000000、1717000000123 或 Wed, 29 May 2024 08:26:40 GMT',
      value: '1717000000',
      error: 'timestamp-error',
    },
    {
      kind: 'select',
      id: 'timestamp-unit',
      arg: 'unit',
      label: '时间戳单位',
      options: [
        {value: 'auto', caption: '自动识别'},
        {value: 's', caption: '秒 (s)'},
        {value: 'ms', caption: '毫秒 (ms)'},
        {value: 'us', caption: '微秒 (µs)'},
        {value: 'ns', caption: '纳秒 (ns)'},
      ],
      selected: 'auto',
    },
  ],
  buttons: [
    {
      id: 'timestamp-convert-btn',
      caption: '转换',
      icon: 'arrow-up-right',
      command: 'timestamp_convert',
      args: (values) => ({...values, now: Date.now()}),
      show: showConversion,
    },
    {id: 'timestamp-now-btn', caption: '现在', icon: 'clock', secondary: true},
  ],
  resultId: 'timestamp-result',
  setup() {
    document.getElementById('timestamp-now-btn')?.addEventListener('click', () => {
      const unit = document.getElementById('timestamp-unit').value;
      document.getElementById('timestamp-input').value = nowIn(unit);
      document.getElementById('timestamp-convert-btn').click();
    });
  },
});
