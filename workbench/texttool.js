// Views of the common shape, built from a short description: one labelled field, an error line
// under it, a row of buttons that each send the field to a command, and a result area.
//
//   export default textToolView({
//     name: 'JSON 格式化',
//     input: {id: 'json-fmt-input', label: '输入 JSON', hint: '', placeholder: '…', rows: 0},
//     errorId: 'json-fmt-error',
//     resultId: 'json-fmt-result',
//     buttons: [{id: 'json-fmt-format-btn', caption: '格式化', icon: 'chevron-down',
//                command: 'json_format', secondary: false, show: (container, result) => …}],
//   });
//
// The input is a multi-line field unless `input.singleLine` is set; a one-line field may be a
// number field (`input.type: 'number'`), and `input.value` is the field's initial text. Optional
// `choices` adds drop-down lists under the field: a list of rows, each a list of
// {id, label, options: [{value, caption}, …], selected}; a row of several stands side by side.
// A button's optional `show` draws the reply instead of the "输出结果" panel; `args` replaces the
// default {text}.
import {createCommandRunner} from './commandrunner.js';
import {selectGroup} from './formfields.js';
import {icon} from './icons.js';
import {escapeAttribute, escapeHtml, toolViewHeader} from './viewkit.js';

export function fieldGroup(
    {id, label, hint = '', placeholder = '', singleLine = false, type = 'text', value = ''}) {
  const hintHtml = hint ? ` <span class="hint">${escapeHtml(hint)}</span>` : '';
  const field = singleLine ?
      `<input type="${type}" class="tool-input" id="${id}" placeholder="${
          escapeAttribute(placeholder)}"${value ? ` value="${escapeAttribute(value)}"` : ''}>` :
                                                  `<textarea class="tool-textarea" id="${id}" placeholder="${escapeAttribute(placeholder)}">${
          escapeHtml(value)}</textarea>`;
  return `<label class="tool-form-label" for="${id}">${escapeHtml(label)}${hintHtml}</label>
    ${field}`;
}

function choiceGroup(choice) {
  return `<div class="tool-form-group">
    ${selectGroup(choice)}
  </div>`;
}

function choiceRows(rows) {
  return rows
      .map(
          (row) => row.length === 1 ?
              choiceGroup(row[0]) :
              `<div class="tool-row">${row.map(choiceGroup).join('')}</div>`)
      .join('\n  ');
}

export function buttonRow(buttons) {
  const html = buttons.map(
      ({id, caption, icon: iconKey, secondary}) => `
    <button type="button" class="tool-btn${secondary ? ' tool-btn-secondary' : ''}" id="${id}">${
          icon(iconKey, 16)}<span>${escapeHtml(caption)}</span></button>`);
  return `<div class="tool-btn-group">${html.join('')}
  </div>`;
}

export function textToolView({name, input, errorId, resultId, buttons, choices = []}) {
  function render(tool) {
    return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${fieldGroup(input)}
    <div class="tool-error" id="${errorId}"></div>
  </div>
  ${choiceRows(choices)}
  ${buttonRow(buttons)}
  <div id="${resultId}"></div>
</div>`;
  }

  function setup() {
    const runner = createCommandRunner({toolName: name, inputId: input.id, errorId, resultId});
    for (const {id, command, args, show} of buttons) runner.bind(id, command, {args, show});
  }

  return {name, render, setup};
}
