// Form groups for choices: a labelled drop-down list and a labelled slider whose value label
// follows it while it moves.
import {escapeAttribute, escapeHtml} from './viewkit.js';

// options: [{value, caption}]; `selected` is the value chosen when the view opens.
export function selectField({id, label, options, selected}) {
  const items = options.map(
      ({value, caption}) => `<option value="${escapeAttribute(value)}"${
          String(value) === String(selected) ? ' selected' : ''}>${escapeHtml(caption)}</option>`);
  return `<label class="tool-form-label" for="${id}">${escapeHtml(label)}</label>
    <select class="tool-select" id="${id}">${items.join('')}</select>`;
}

// The value label has the id `${id}-value`; followRange(id) makes it follow the slider.
export function rangeField({id, label, min, max, step = 1, value}) {
  return `<label class="tool-form-label" for="${id}">${escapeHtml(label)}</label>
    <div class="tool-range-group">
      <input type="range" id="${id}" min="${min}" max="${max}" step="${step}" value="${value}">
      <span class="range-value" id="${id}-value">${value}</span>
    </div>`;
}

export function followRange(id) {
  const slider = document.getElementById(id);
  const label = document.getElementById(`${id}-value`);
  if (!slider || !label) return;
  slider.addEventListener('input', () => {
    label.textContent = slider.value;
  });
}
