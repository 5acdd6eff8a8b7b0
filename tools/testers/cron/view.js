// The view of "Cron 表达式": an expression; the host answers with what it means and its next
// run times after the page's clock, in local time.
import {showSpreadRows} from '../../../workbench/cards.js';
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'Cron 表达式',
  fields: [
    {
      kind: 'line',
      id: 'cron-input',
      arg: 'text',
      label: '输入 Cron 表达式',
      hint: '分钟 小时 日 月 星期，可在最前加秒，或 @daily 等',
      placeholder: '例如: 30 9 * * 1-5、0 */15 * * * * 或 @weekly',
      value: '30 9 * * 1-5',
      error: 'cron-error',
    },
    {
      kind: 'select',
      id: 'cron-count',
      arg: 'count',
      label: '列出执行时间',
      options: [
        {value: '5', caption: '5 次'},
        {value: '10', caption: '10 次'},
        {value: '20', caption: '20 次'},
        {value: '50', caption: '50 次'},
      ],
      selected: '10',
    },
  ],
  buttons: [{
    id: 'cron-btn',
    caption: '解析',
    icon: 'clock',
    command: 'cron_explain',
    args: (values) => ({...values, count: Number(values.count), now: Date.now()}),
    show: (container, reply) => showSpreadRows(container, '解析结果', reply),
  }],
  resultId: 'cron-result',
});
