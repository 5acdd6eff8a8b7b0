// The view of "文本统计": the host counts; the view shows each figure over its label.
import {textToolView} from '../../../workbench/texttool.js';
import {escapeHtml, showPanel} from '../../../workbench/viewkit.js';

// The content block keeps line breaks and spaces, so its markup holds none between tags.
function showFigures(container, figures) {
  const cells = figures.map(
      ({label, value}) => `<div class="tool-stat-item"><div class="stat-value">${
          value}</div><div class="stat-label">${escapeHtml(label)}</div></div>`);
  showPanel(
      container, '统计结果',
      `<div class="tool-result-content"><div class="tool-stat-grid">${cells.join('')}</div></div>`);
}

export default textToolView({
  name: '文本统计',
  input: {id: 'stats-input', label: '输入文本', placeholder: '输入要统计的文本...'},
  errorId: 'stats-error',
  resultId: 'stats-result',
  buttons: [{
    id: 'stats-analyze-btn',
    caption: '分析',
    icon: 'type',
    command: 'text_stats',
    show: showFigures,
  }],
});
