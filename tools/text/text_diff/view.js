// The view of "文本对比": two texts side by side; the host aligns their lines and the view shows
// a summary and one row per line: unchanged, removed or added.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {buttonRow, fieldGroup} from '../../../workbench/texttool.js';
import {escapeHtml, showPanel, toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = '文本对比';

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

function showRows(container, {summary, rows}) {
  const shown = rows.slice(0, ROW_LIMIT);
  const note = rows.length > shown.length ?
      `<div class="diff-note">共 ${rows.length.toLocaleString('en-US')} 行，仅显示前 ${
          shown.length.toLocaleString('en-US')} 行</div>` :
      '';
  showPanel(container, '对比结果', `<div class="diff-summary">${escapeHtml(summary)}</div>
  ${shown.map(rowHtml).join('')}${note}`);
}

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-row">
    <div class="tool-form-group">
      ${fieldGroup({
    id: 'diff-input-a',
    label: '原始文本',
    placeholder: '第一段文本'
  })}
    </div>
    <div class="tool-form-group">
      ${fieldGroup({
    id: 'diff-input-b',
    label: '对比文本',
    placeholder: '第二段文本'
  })}
    </div>
  </div>
  <div class="tool-error" id="diff-error"></div>
  ${
      buttonRow([
        {id: 'diff-compare-btn', caption: '对比', icon: 'arrow-up-right'}
      ])}
  <div id="diff-result"></div>
</div>`;
}

function setup() {
  const runner = createCommandRunner(
      {toolName: NAME, inputId: 'diff-input-a', errorId: 'diff-error', resultId: 'diff-result'});
  const value = (id) => document.getElementById(id)?.value ?? '';
  runner.bind('diff-compare-btn', 'text_diff', {
    args: () => ({a: value('diff-input-a'), b: value('diff-input-b')}),
    show: showRows,
  });
}

export default {name: NAME, render, setup};
