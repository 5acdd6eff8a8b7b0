// Figure panels: a command's figures shown as labelled notations, a single large line, a grid of
// counts, or beside a colour swatch. Replies come as {rows: [{label, value}]}, {swatch, rows} or,
// for a single line, the line itself. A click on a value copies it.
import {copyButtonContent, copyOnClick, copyToClipboard} from './clipboard.js';
import {escapeHtml} from './escape.js';
import {showPanel} from './panels.js';
import {countText} from './textpreview.js';

// The web view lays out text slowly (seconds per million characters, all before the first
// paint), so a longer value shows its beginning, a note and a button that copies all of it.
const VALUE_PREVIEW_LIMIT = 20000;

// A rounded square of `size` px (48 or 64) with the card border; paintSwatch fills it.
export function swatchHtml(className, size) {
  return `<div class="swatch swatch-${size} ${className}"></div>`;
}

// A colour is the reply's, not the style sheet's, so it is set on the drawn swatch.
export function paintSwatch(container, className, cssColour) {
  const swatch = container.querySelector(`.${className}`);
  if (swatch) swatch.style.background = cssColour;
}

function label(text) {
  return `<span class="converter-label">${escapeHtml(text)}</span>`;
}

function value(text) {
  if (text.length <= VALUE_PREVIEW_LIMIT) {
    return `<span class="converter-value">${escapeHtml(text)}</span>`;
  }
  return `<span class="converter-value">${escapeHtml(text.slice(0, VALUE_PREVIEW_LIMIT))}</span>
    <div class="tool-result-note converter-note"><span>共 ${
      countText(text.length)} 个字符，仅显示前 ${countText(VALUE_PREVIEW_LIMIT)} 个字符</span>
      <button type="button" class="copy-btn converter-copy-btn">${copyButtonContent()}</button>
    </div>`;
}

// Shows the panel, then lets a click on each value, and each shortened value's button, copy the
// whole value.
function showValuesPanel(container, title, html, values) {
  const target = showPanel(container, title, html);
  target?.querySelectorAll('.converter-value').forEach((shown, index) => {
    copyOnClick(shown, values[index]);
  });
  const whole = values.filter((text) => text.length > VALUE_PREVIEW_LIMIT);
  target?.querySelectorAll('.converter-copy-btn').forEach((button, index) => {
    button.addEventListener('click', () => copyToClipboard(whole[index], button));
  });
  return target;
}

function content(html, look = '') {
  return `<div class="tool-result-content${look ? ` ${look}` : ''}">${html}</div>`;
}

// Lines of a bold label, a space and the value.
function labelledLines(rows) {
  return rows
      .map((row) => `<div class="converter-row">${label(row.label)} ${value(row.value)}</div>`)
      .join('');
}

const valuesOf = (rows) => rows.map((row) => row.value);

// One row per line: the bold label at the left edge, the value at the right, a thin line
// between rows.
export function showSpreadRows(container, title, {rows}) {
  const html = rows.map(
      (row) =>
          `<div class="converter-row spread-row">${label(row.label)}${value(row.value)}</div>`);
  showValuesPanel(container, title, content(html.join('')), valuesOf(rows));
}

export function showLabelledLines(container, title, {rows}) {
  showValuesPanel(container, title, content(labelledLines(rows)), valuesOf(rows));
}

// One centred line in large bold type.
export function showBigLine(container, title, line) {
  showValuesPanel(container, title, content(value(line), 'big-line'), [line]);
}

// A swatch filled with `swatch` (a CSS colour) beside the labelled lines.
export function showSwatchLines(container, title, {swatch, rows}) {
  const html = `${swatchHtml('color-swatch', 48)}<div>${labelledLines(rows)}</div>`;
  const target = showValuesPanel(container, title, content(html, 'swatch-lines'), valuesOf(rows));
  if (target) paintSwatch(target, 'color-swatch', swatch);
}

// Each figure over its label, in a grid. The content block keeps line breaks and spaces, so
// its markup holds none between tags.
export function showFigureGrid(container, title, figures) {
  const cells = figures.map(
      ({label, value}) => `<div class="tool-stat-item"><div class="stat-value">${
          value}</div><div class="stat-label">${escapeHtml(label)}</div></div>`);
  const target =
      showPanel(container, title, content(`<div class="tool-stat-grid">${cells.join('')}</div>`));
  target?.querySelectorAll('.stat-value').forEach((shown, index) => {
    copyOnClick(shown, String(figures[index].value));
  });
}

// One row per value, each copied by a click, and "复制全部" in the header for all of them, one a
// line. `look` is a class of each row.
export function showCopyRows(container, title, values, look = '') {
  const rows = values.map(
      (text) => `<div class="tool-result-content result-row${look ? ` ${look}` : ''}"><span
    class="row-value">${escapeHtml(text)}</span></div>`);
  const target = showPanel(container, title, rows.join(''));
  if (!target) return;
  const header = target.querySelector('.tool-result-header');
  header.insertAdjacentHTML(
      'beforeend',
      `<button type="button" class="copy-btn copy-all-btn">${
          copyButtonContent('复制全部')}</button>`);
  const all = header.querySelector('.copy-all-btn');
  all.addEventListener('click', () => copyToClipboard(values.join('\n'), all, '复制全部'));
  target.querySelectorAll('.row-value')
      .forEach((shown, index) => copyOnClick(shown, values[index]));
}
