// The view of "日期格式转换": the host reads the date and answers with its seven notations.
import {textToolView} from '../../../workbench/texttool.js';
import {showSpreadRows} from '../result_panels.js';

export default textToolView({
  name: '日期格式转换',
  input: {
    id: 'date-input',
    label: '输入日期',
    hint: '支持多种日期格式',
    placeholder: '例如: 2024-01-15 或 01/15/2024',
    singleLine: true,
    value: '2024-01-15',
  },
  errorId: 'date-error',
  resultId: 'date-result',
  buttons: [{
    id: 'date-convert-btn',
    caption: '转换',
    icon: 'arrow-up-right',
    command: 'date_convert',
    show: (container, reply) => showSpreadRows(container, '转换结果', reply),
  }],
});
