// The result panels of the converters, drawn from a command's reply: {rows: [{label, value}]}
// or, for a single line, the line itself. Each is a plain panel headed by the tool's title.
import {escapeAttribute, escapeHtml, showPanel} from '../../workbench/viewkit.js';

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

function value(text) {
  return `<span class="converter-value">${escapeHtml(text)}</span>`;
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
  showPanel(container, title, content(html.join('')));
}

export function showLabelledLines(container, title, {rows}) {
  showPanel(container, title, content(labelledLines(rows)));
}

// One centred line in large bold type.
export function showBigLine(container, title, line) {
  showPanel(container, title, content(value(line), BIG_LINE_STYLE));
}

// A swatch filled with `swatch` (a CSS colour) beside the labelled lines.
export function showSwatchLines(container, title, {swatch, rows}) {
  const swatchHtml = `<div class="color-swatch" style="${SWATCH_STYLE}; background: ${
      escapeAttribute(swatch)}"></div>`;
  showPanel(
      container, title,
      content(`${swatchHtml}<div>${labelledLines(rows)}</div>`, SWATCH_ROW_STYLE));
}
