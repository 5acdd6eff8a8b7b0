// Form pieces beyond a text field: a choice list, a slider whose number follows it, check boxes.
// Each returns markup; followRange wires a slider to its number when the view's set-up runs.
import {escapeAttribute, escapeHtml} from './viewkit.js';

// options: [{value, caption}]; `selected` names the value chosen at start (else the first).
export function selectGroup({id, label, options, selected}) {
  const items = options.map(
      ({value, caption}) => `<option value="${escapeAttribute(value)}"${
          String(value) === String(selected) ? ' selected' : ''}>${escapeHtml(caption)}</option>`);
  return `<label class="tool-form-label" for="${id}">${escapeHtml(label)}</label>
    <select class="tool-select" id="${id}">${items.join('')}</select>`;
}

// A range input `id` with its number in `${id}-value`.
export function rangeGroup({id, label, min, max, value}) {
  return `<label class="tool-form-label" for="${id}">${escapeHtml(label)}</label>
    <div class="tool-range-group">
      <input type="range" id="${id}" min="${min}" max="${max}" step="1" value="${value}">
      <span class="range-value" id="${id}-value">${value}</span>
    </div>`;
}

export function checkbox({id, caption, checked}) {
  return `<label class="tool-checkbox"><input type="checkbox" id="${id}"${
      checked ? ' checked' : ''}><span>${escapeHtml(caption)}</span></label>`;
}

export function checkboxGroup(boxes) {
  return `<div class="tool-checkbox-group">${boxes.map(checkbox).join('')}</div>`;
}

// The number beside the slider follows every movement, not only the release.
export function followRange(id) {
  const slider = document.getElementById(id);
  const shown = document.getElementById(`${id}-value`);
  if (!slider || !shown) return;
  slider.addEventListener('input', () => {
    shown.textContent = slider.value;
  });
}

// The current value of a field, or '' when the view has lost it.
export function fieldValue(id) {
  return document.getElementById(id)?.value ?? '';
}

export function isChecked(id) {
  return document.getElementById(id)?.checked ?? false;
}
