// The view of "文本对比": two texts side by side; the host aligns their lines and the view shows a
// summary and one row per line (unchanged, removed or added) in the texts' own spacing, with the
// line numbers of both sides. Long unchanged runs are folded, the rows are drawn only where the
// list is scrolled to, and the copy button gives the comparison as a unified diff.
import {escapeHtml} from '../../../workbench/escape.js';
import {buttonRow} from '../../../workbench/fields.js';
import {showRowPanel} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

import {Comparison} from './comparison.js';
import {unifiedDiff} from './unified.js';

const ROW_LOOK = {
  same: {className: 'diff-row', prefix: '  '},
  removed: {className: 'diff-row diff-removed', prefix: '- '},
  added: {className: 'diff-row diff-added', prefix: '+ '},
};

const isHighSurrogate = (unit) => unit >= 0xD800 && unit <= 0xDBFF;
const isLowSurrogate = (unit) => unit >= 0xDC00 && unit <= 0xDFFF;

// The part of `line` that differs from `other`: what is left between their common start and end,
// cut between characters.
function changedPart(line, other) {
  const most = Math.min(line.length, other.length);
  let start = 0;
  while (start < most && line.charCodeAt(start) === other.charCodeAt(start)) start++;
  if (start > 0 && isHighSurrogate(line.charCodeAt(start - 1))) start--;
  let end = line.length;
  let otherEnd = other.length;
  while (end > start && otherEnd > start &&
         line.charCodeAt(end - 1) === other.charCodeAt(otherEnd - 1)) {
    end--;
    otherEnd--;
  }
  if (end < line.length && isLowSurrogate(line.charCodeAt(end))) end++;
  return {start, end};
}

// A changed line with its changed part marked; white space alone is outlined as well, so that a
// change of spacing shows.
function markedLine(line, other) {
  const {start, end} = changedPart(line, other);
  if (start === end || (start === 0 && end === line.length)) return escapeHtml(line);
  const part = line.slice(start, end);
  const look = /^\s+$/.test(part) ? 'diff-change diff-space' : 'diff-change';
  return `${escapeHtml(line.slice(0, start))}<mark class="${look}">${escapeHtml(part)}</mark>${
      escapeHtml(line.slice(end))}`;
}

function lineMarkup(comparison, row) {
  const [kind, line] = comparison.rows[row];
  if (kind === 'same') return escapeHtml(line);
  if (line === '') return '<span class="diff-empty">(空)</span>';
  const partner = comparison.partner[row];
  return partner < 0 ? escapeHtml(line) : markedLine(line, comparison.rows[partner][1]);
}

const lineNumber = (number) => `<span class="diff-line-number">${number || ''}</span>`;

function rowMarkup(comparison, row, current) {
  const {className, prefix} = ROW_LOOK[comparison.rows[row][0]];
  const currentLook = current && row >= current.start && row < current.end ? ' diff-current' : '';
  return `<div class="${className}${currentLook}">${lineNumber(comparison.lineA[row])}${
      lineNumber(comparison.lineB[row])}<span class="diff-text">${prefix}${
      lineMarkup(comparison, row)}</span></div>`;
}

const foldMarkup = ({fold, rows}) =>
    `<div class="diff-fold"><button type="button" class="diff-expand" data-fold="${fold}">展开 ${
        rows} 行</button></div>`;

const NAVIGATION = [
  {id: 'diff-prev-btn', caption: '上一处', icon: 'chevron-left', secondary: true},
  {id: 'diff-next-btn', caption: '下一处', icon: 'chevron-right', secondary: true},
];

function showDiff(container, {summary, rows}) {
  const comparison = new Comparison(rows);
  let current = null;  // the change last jumped to, and where the list then stood
  const list = showRowPanel(container, '对比结果', {
    head: `<div class="diff-bar"><div class="diff-summary">${escapeHtml(summary)}</div>${
        buttonRow(NAVIGATION)}</div>`,
    count: comparison.shownCount,
    row: (position) => {
      const shown = comparison.at(position);
      return shown.fold === undefined ? rowMarkup(comparison, shown.row, current?.change) :
                                        foldMarkup(shown);
    },
    copy: () => unifiedDiff(rows),
  });
  const box = container.querySelector('.row-list-box');
  // Line numbers as wide as the longest.
  box.style.setProperty('--diff-digits', String(Math.max(rows.length, 9)).length);
  box.addEventListener('click', (event) => {
    const fold = event.target.closest('.diff-expand');
    if (!fold) return;
    comparison.open(Number(fold.dataset.fold));
    list.redraw(comparison.shownCount);
  });

  const {changes} = comparison;
  // The change to jump to: after or before the one jumped to last while the list stays there,
  // else after or before the first row in view.
  function target(step) {
    const jumped = current && box.scrollTop === current.scrollTop ?
        comparison.positionOf(current.change.start) :
        null;
    const from = jumped ?? list.firstInView();
    const positions = changes.map(({start}) => comparison.positionOf(start));
    if (step > 0) {
      const index =
          positions.findIndex((position) => jumped === null ? position >= from : position > from);
      return index < 0 ? null : changes[index];
    }
    const index = positions.findLastIndex((position) => position < from);
    return index < 0 ? null : changes[index];
  }
  for (const [id, step] of [['diff-prev-btn', -1], ['diff-next-btn', 1]]) {
    const button = container.querySelector(`#${id}`);
    button.disabled = changes.length === 0;
    button.addEventListener('click', () => {
      const change = target(step);
      if (!change) return;
      current = {change, scrollTop: -1};
      list.scrollToRow(comparison.positionOf(change.start));
      current.scrollTop = box.scrollTop;
      list.redraw();
    });
  }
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
