// The view of "文本对比": two texts side by side; the host aligns their lines and the view shows
// a summary and one row per line: unchanged, removed or added.
import {escapeHtml} from '../../../workbench/escape.js';
import {showRows} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

// The web view lays rows out slowly in bulk; longer comparisons show their first rows only.
const ROW_LIMIT = 5000;

const ROW_LOOK = {
  same: {className: 'diff-row', prefix: '  '},
  removed: {className: 'diff-row diff-removed', prefix: '- '},
  added: {className: 'diff-row diff-added', prefix: '+ '},
};

function rowHtml([kind, line]) {
  const {className, prefix} = ROW_LOOK[kind];
  const text = kind !== 'same' && line === '' ? '(空)' : line;
  return `<div class="${className}">${escapeHtml(prefix + text)}</div>`;
}

function showDiff(container, {summary, rows}) {
  const shown = rows.slice(0, ROW_LIMIT);
  const note = rows.length > shown.length ?
      `<div class="diff-note">共 ${rows.length.toLocaleString('en-US')} 行，仅显示前 ${
          shown.length.toLocaleString('en-US')} 行</div>` :
      '';
  showRows(container, '对比结果', {
    head: `<div class="diff-summary">${escapeHtml(summary)}</div>`,
    rows: shown.map(rowHtml),
    note,
  });
}

export default toolView({
  name: '文本对比',
  fields: [{
    row: [
      {kind: 'text', id: 'diff-input-a', arg: 'a', label: '原始文本', placeholder: '第一段文本'},
      {kind: 'text', id: 'diff-input-b', arg: 'b', label: '对比文本', placeholder: '第二段文本'},
    ],
    error: 'diff-error',
  }],
  buttons: [{
    id: 'diff-compare-btn',
    caption: '对比',
    icon: 'arrow-up-right',
    command: 'text_diff',
    show: showDiff,
  }],
  resultId: 'diff-result',
});
