// The form pieces of every view, as markup, and the reading of what the user set in them.
//
// A field is {kind, id, label, …}; `arg` names the command argument it fills:
//   text      a multi-line field             {placeholder, hint, value}; it takes a file too,
//             from "打开文件" beside its label or dropped on it (see followTextFiles)
//   line      a one-line field                {placeholder, hint, value, look}: `look` a class
//             of the field, e.g. mono-input for a fixed-width font
//   secret    a one-line password field       {placeholder}
//   number    a number field (read as text)   {placeholder, value}
//   colour    a colour chooser                {value}
//   file      a file chooser (not read here)  {accept}; the app's own button and the chosen
//             file's name stand for the engine's control
//   select    a drop-down list                {options: [{value, caption}], selected}; numeric
//             option values are read as numbers
//   range     a slider with its value beside  {min, max, value, unit}; read as a number
//   checks    a row of check boxes            {boxes: [{id, caption, checked, arg}]}; the label
//             is optional; each box is read as true or false
// A field marked `sessionOnly` is kept in memory only, never written (workbench/kept.js).
import {hideError, showError} from './errorline.js';
import {escapeAttribute, escapeHtml} from './escape.js';
import {formatSize, openDroppedFile, OpenedFile, openTextFile, readTextFile} from './files.js';
import {icon} from './icons.js';

// Files above this size stay in the host (its own limit is the same); the field names them.
const LARGE_FILE = 16 * 1024 * 1024;

const INPUT_TYPES = {
  line: 'text',
  secret: 'password',
  number: 'number',
  colour: 'color'
};

function labelFor({id, label, hint}) {
  const hintHtml = hint ? ` <span class="hint">${escapeHtml(hint)}</span>` : '';
  return `<label class="tool-form-label" for="${id}">${escapeHtml(label)}${hintHtml}</label>`;
}

// A text field's label with "打开文件" beside it (`${id}-open`).
function labelWithOpenFile(field) {
  return `<div class="tool-form-label-row">${
      labelFor(field)}<button type="button" class="copy-btn field-open-btn" id="${field.id}-open">${
      icon('folder-open', 14)}<span>打开文件</span></button></div>`;
}

function textArea({id, placeholder = '', value = ''}) {
  return `<textarea class="tool-textarea" id="${id}" placeholder="${
      escapeAttribute(placeholder)}">${escapeHtml(value)}</textarea>`;
}

function input({kind, id, placeholder, value, accept, look}) {
  const type = INPUT_TYPES[kind] ?? kind;
  const kindClass = kind === 'colour' ? 'tool-input tool-colour-input' : 'tool-input';
  const className = look ? `${kindClass} ${look}` : kindClass;
  const attributes = [
    placeholder === undefined ? '' : ` placeholder="${escapeAttribute(placeholder)}"`,
    value ? ` value="${escapeAttribute(value)}"` : '',
    accept ? ` accept="${escapeAttribute(accept)}"` : '',
  ];
  return `<input type="${type}" class="${className}" id="${id}"${attributes.join('')}>`;
}

function select({id, options, selected}) {
  const items = options.map(
      ({value, caption}) => `<option value="${escapeAttribute(value)}"${
          String(value) === String(selected) ? ' selected' : ''}>${escapeHtml(caption)}</option>`);
  return `<select class="tool-select" id="${id}">${items.join('')}</select>`;
}

// The number beside the slider is `${id}-value`.
function range({id, min, max, value, unit = ''}) {
  return `<div class="tool-range-group">
      <input type="range" id="${id}" min="${min}" max="${max}" step="1" value="${value}">
      <span class="range-value" id="${id}-value">${value}${escapeHtml(unit)}</span>
    </div>`;
}

function checkbox({id, caption, checked}) {
  return `<label class="tool-checkbox"><input type="checkbox" id="${id}"${
      checked ? ' checked' : ''}><span>${escapeHtml(caption)}</span></label>`;
}

function checks({label, boxes}) {
  const labelHtml =
      label ? `<label class="tool-form-label">${escapeHtml(label)}</label>\n    ` : '';
  return `${labelHtml}<div class="tool-checkbox-group">${boxes.map(checkbox).join('')}</div>`;
}

// The native control stays in the page for the chooser and the keyboard, out of sight: its
// caption is the engine's and in English. The chosen name is `${id}-name`.
function fileChooser({id, accept}) {
  return `<div class="file-chooser">
      ${input({
    kind: 'file',
    id,
    accept
  })}
      <label class="tool-btn tool-btn-secondary file-chooser-btn" for="${id}">${
      icon('image', 16)}<span>选择文件</span></label>
      <span class="file-chooser-name" id="${id}-name">未选择文件</span>
    </div>`;
}

const CONTROLS = {
  text: textArea,
  file: fileChooser,
  select,
  range
};

// A field's label and control.
export function fieldMarkup(field) {
  if (field.kind === 'checks') return checks(field);
  const control = (CONTROLS[field.kind] ?? input)(field);
  return `${field.kind === 'text' ? labelWithOpenFile(field) : labelFor(field)}
    ${control}`;
}

// A row of buttons; `secondary` gives one the quieter look.
export function buttonRow(buttons) {
  const html = buttons.map(
      ({id, caption, icon: iconKey, secondary, command}) => `
    <button type="button" class="tool-btn${secondary ? ' tool-btn-secondary' : ''}" id="${id}"${
          command ? ` data-command="${command}"` :
                    ''}>${icon(iconKey, 16)}<span>${escapeHtml(caption)}</span></button>`);
  return `<div class="tool-btn-group">${html.join('')}
  </div>`;
}

// A setting with its title and one-line description beside an on/off switch; the check box
// carries the id the view's handlers look up.
export function switchRow(id, title, description, on) {
  return `<div class="toggle-row">
  <div class="toggle-label">
    <span class="toggle-label-title">${escapeHtml(title)}</span>
    <span class="toggle-label-desc">${escapeHtml(description)}</span>
  </div>
  <label class="toggle-switch">
    <input type="checkbox" id="${escapeAttribute(id)}"${on ? ' checked' : ''}>
    <span class="toggle-slider"></span>
  </label>
</div>`;
}

// The number beside each slider follows every movement, not only the release.
export function followRanges(fields) {
  for (const {id, unit = ''} of fields.filter((field) => field.kind === 'range')) {
    const slider = document.getElementById(id);
    const shown = document.getElementById(`${id}-value`);
    slider?.addEventListener('input', () => {
      shown.textContent = `${slider.value}${unit}`;
    });
  }
}

// The name beside each file chooser follows the choice.
export function followFiles(fields) {
  for (const {id} of fields.filter((field) => field.kind === 'file')) {
    const chooser = document.getElementById(id);
    const shown = document.getElementById(`${id}-name`);
    chooser?.addEventListener('change', () => {
      shown.textContent = chooser.files[0]?.name ?? '未选择文件';
    });
  }
}

// Text fields standing for a file too large for them: the field, hidden, and the OpenedFile.
const openedFiles = new WeakMap();

function showOpenedFile(field, file) {
  field.hidden = true;
  openedFiles.set(field, file);
  const card = document.createElement('div');
  card.className = 'field-file-card';
  card.id = `${field.id}-file`;
  card.innerHTML =
      `<span class="field-file-name">${escapeHtml(file.name)}</span><span class="field-file-size">${
          formatSize(file.size)}</span><button type="button" class="copy-btn field-file-remove">${
          icon('x', 14)}<span>移除</span></button>`;
  card.querySelector('.field-file-remove').addEventListener('click', () => forgetOpenedFile(field));
  field.after(card);
}

function forgetOpenedFile(field) {
  if (!openedFiles.delete(field)) return;
  document.getElementById(`${field.id}-file`)?.remove();
  field.hidden = false;
}

const messageOf = (error) => (error instanceof Error ? error.message : String(error));

// Each text field takes a file chosen with its "打开文件" or dropped on it: its text, decoded by
// the host, replaces the field's; a file too large for a field stands in its place, by name and
// size, and the tool's commands run on it in the host. A file that is refused leaves the field
// as it was and says why in the error line `errorId`.
export function followTextFiles(fields, errorId) {
  for (const {id} of fields.filter((field) => field.kind === 'text')) {
    const field = document.getElementById(id);
    if (!field) continue;
    const take = (opened) => {
      if (!opened) return;
      hideError(errorId);
      forgetOpenedFile(field);
      if (opened instanceof OpenedFile) {
        showOpenedFile(field, opened);
        return;
      }
      field.value = opened.text;
      field.dispatchEvent(new Event('input', {bubbles: true}));
    };
    const refuse = (error) => showError(errorId, messageOf(error));
    document.getElementById(`${id}-open`)
        ?.addEventListener('click', () => openTextFile().then(take, refuse));
    field.addEventListener('dragover', (event) => {
      if (event.dataTransfer?.types.includes('Files')) event.preventDefault();
    });
    field.addEventListener('drop', (event) => {
      const [file] = event.dataTransfer?.files ?? [];
      // A file manager's drop reaches the page only as a URI it may not read: the host saw it.
      if (!file && !event.dataTransfer?.types.includes('text/uri-list')) return;
      event.preventDefault();
      const opened = file && file.size <= LARGE_FILE ?
          readTextFile(file).then((text) => ({name: file.name, text})) :
          openDroppedFile(file?.name ?? '');
      opened.then(take, refuse);
    });
  }
}

function readField(field) {
  const element = document.getElementById(field.id);
  if (openedFiles.has(element)) return openedFiles.get(element);
  const value = element?.value ?? '';
  if (field.kind === 'range') return Number(value);
  if (field.kind === 'select' && typeof field.options[0].value === 'number') return Number(value);
  return value;
}

// The command arguments the fields hold now, by their `arg` names.
export function readArgs(fields) {
  const args = {};
  for (const field of fields) {
    if (field.kind === 'checks') {
      for (const box of field.boxes) {
        if (box.arg) args[box.arg] = document.getElementById(box.id)?.checked ?? false;
      }
    } else if (field.arg) {
      args[field.arg] = readField(field);
    }
  }
  return args;
}
