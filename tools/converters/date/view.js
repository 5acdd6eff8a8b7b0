// The view of "日期格式转换": the host reads the date and answers with its seven notations.
import {showSpreadRows} from '../../../workbench/cards.js';
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: '日期格式转换',
  fields: [{
    kind: 'line',
    id: 'date-input',
    arg: 'text',
    label: '输入日期',
    hint: '支持多种日期格式',
    placeholder: '例如: 2024-01-15 或 01/15/2024',
    value: '2024-01-15',
    error: 'date-error',
  }],
  buttons: [{
    id: 'date-convert-btn',
    caption: '转换',
    icon: 'arrow-up-right',
    command: 'date_convert',
    show: (container, reply) => showSpreadRows(container, '转换结果', reply),
  }],
  resultId: 'date-result',
});
