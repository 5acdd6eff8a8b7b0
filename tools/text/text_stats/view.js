// The view of "文本统计": the host counts; the view shows each figure over its label.
import {showFigureGrid} from '../../../workbench/cards.js';
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: '文本统计',
  fields: [{
    kind: 'text',
    id: 'stats-input',
    arg: 'text',
    label: '输入文本',
    placeholder: '输入要统计的文本...',
    error: 'stats-error',
  }],
  buttons: [{
    id: 'stats-analyze-btn',
    caption: '分析',
    icon: 'type',
    command: 'text_stats',
    show: (container, figures) => showFigureGrid(container, '统计结果', figures),
  }],
  resultId: 'stats-result',
});
