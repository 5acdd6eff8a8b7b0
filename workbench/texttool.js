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
// The input is a multi-line field unless `input.singleLine` is set. A button's optional `show`
// draws the reply instead of the "输出结果" panel; `args` replaces the default {text}.
import {createCommandRunner} from './commandrunner.js';
import {icon} from './icons.js';
import {escapeAttribute, escapeHtml, toolViewHeader} from './viewkit.js';

export function fieldGroup({id, label, hint = '', placeholder = '', singleLine = false}) {
  const hintHtml = hint ? ` <span class="hint">${escapeHtml(hint)}</span>` : '';
  const field = singleLine ? `<input type="text" class="tool-input" id="${id}" placeholder="${
                                 escapeAttribute(placeholder)}">` :
                             `<textarea class="tool-textarea" id="${id}" placeholder="${
                                 escapeAttribute(placeholder)}"></textarea>`;
  return `<label class="tool-form-label" for="${id}">${escapeHtml(label)}${hintHtml}</label>
    ${field}`;
}

export function buttonRow(buttons) {
  const html = buttons.map(
      ({id, caption, icon: iconKey, secondary}) => `
    <button type="button" class="tool-btn${secondary ? ' tool-btn-secondary' : ''}" id="${id}">${
          icon(iconKey, 16)}<span>${escapeHtml(caption)}</span></button>`);
  return `<div class="tool-btn-group">${html.join('')}
  </div>`;
}

export function textToolView({name, input, errorId, resultId, buttons}) {
  function render(tool) {
    return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${fieldGroup(input)}
    <div class="tool-error" id="${errorId}"></div>
  </div>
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
