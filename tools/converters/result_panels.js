// The result panels of the converters, drawn from a command's reply: {rows: [{label, value}]}
// or, for a single line, the line itself. Each is a plain panel headed by the tool's title.
import {copyButtonContent, copyToClipboard, escapeAttribute, escapeHtml, showPanel} from '../../workbench/viewkit.js';

// The web view lays out text slowly (seconds per million characters, all before the first
// paint), so a longer value shows its beginning, a note and a button that copies all of it.
const VALUE_PREVIEW_LIMIT = 20000;

const LABEL_STYLE = 'font-family: var(--font-sans); font-weight: 700';
const SPREAD_ROW_STYLE = 'display: flex; justify-content: space-between; gap: 16px; padding: 6px 0';
const ROW_RULE_STYLE = 'border-bottom: 1px solid var(--card-border)';
const BIG_LINE_STYLE = 'text-align: center; font-family: var(--font-sans); font-size: 24px; ' +
    'font-weight: 700; color: var(--primary)';
const SWATCH_ROW_STYLE = 'display: flex; align-items: center; gap: 16px';
const SWATCH_STYLE =
    'flex: none; width: 48px; height: 48px; border-radius: 8px; border: 1px solid var(--card-border)';

function label(text) {
  return `<span class="converter-label" style="${LABEL_STYLE}">${escapeHtml(text)}</span>`;
}

function countText(count) {
  return count.toLocaleString('en-US');
}

function value(text) {
  if (text.length <= VALUE_PREVIEW_LIMIT) {
    return `<span class="converter-value">${escapeHtml(text)}</span>`;
  }
  return `<span class="converter-value">${escapeHtml(text.slice(0, VALUE_PREVIEW_LIMIT))}</span>
    <div class="tool-result-note" style="display: flex; align-items: center; gap: 8px"><span>共 ${
      countText(text.length)} 个字符，仅显示前 ${countText(VALUE_PREVIEW_LIMIT)} 个字符</span>
      <button type="button" class="copy-btn converter-copy-btn">${copyButtonContent()}</button>
    </div>`;
}

// Shows the panel, then lets each shortened value's button copy the whole value.
function showConverterPanel(container, title, html, values) {
  showPanel(container, title, html);
  const target = typeof container === 'string' ? document.getElementById(container) : container;
  const whole = values.filter((text) => text.length > VALUE_PREVIEW_LIMIT);
  target?.querySelectorAll('.converter-copy-btn').forEach((button, index) => {
    button.addEventListener('click', () => copyToClipboard(whole[index], button));
  });
}

function content(html, style = '') {
  return `<div class="tool-result-content"${style ? ` style="${style}"` : ''}>${html}</div>`;
}

// Lines of a bold label, a space and the value.
function labelledLines(rows) {
  return rows
      .map((row) => `<div class="converter-row">${label(row.label)} ${value(row.value)}</div>`)
      .join('');
}

// One row per line: the bold label at the left edge, the value at the right, a thin line
// between rows.
export function showSpreadRows(container, title, {rows}) {
  const html = rows.map((row, index) => {
    const style =
        index < rows.length - 1 ? `${SPREAD_ROW_STYLE}; ${ROW_RULE_STYLE}` : SPREAD_ROW_STYLE;
    return `<div class="converter-row" style="${style}">${label(row.label)}${
        value(row.value)}</div>`;
  });
  showConverterPanel(container, title, content(html.join('')), rows.map((row) => row.value));
}

export function showLabelledLines(container, title, {rows}) {
  showConverterPanel(container, title, content(labelledLines(rows)), rows.map((row) => row.value));
}

// One centred line in large bold type.
export function showBigLine(container, title, line) {
  showConverterPanel(container, title, content(value(line), BIG_LINE_STYLE), [line]);
}

// A swatch filled with `swatch` (a CSS colour) beside the labelled lines.
export function showSwatchLines(container, title, {swatch, rows}) {
  const swatchHtml = `<div class="color-swatch" style="${SWATCH_STYLE}; background: ${
      escapeAttribute(swatch)}"></div>`;
  showConverterPanel(
      container, title, content(`${swatchHtml}<div>${labelledLines(rows)}</div>`, SWATCH_ROW_STYLE),
      rows.map((row) => row.value));
}
