// Tool views built from a description:
//
//   export default toolView({
//     name: 'AES 加密/解密',
//     fields: [
//       {kind: 'line', id: 'aes-key', arg: 'key', label: '密钥', error: 'aes-error'},
//       {kind: 'text', id: 'aes-input', arg: 'text', label: '输入文本'},
//     ],
//     buttons: [{id: 'aes-encrypt-btn', caption: '加密', icon: 'lock', command: 'aes_encrypt'}],
//     resultId: 'aes-result',
//   });
//
// Each field (workbench/fields.js has the kinds) stands in a form group of its own; {row: [...]}
// sets several side by side. `error` on a field puts the error line under it (on a row, after
// the row); a view without one has no error line. A button sends the command the arguments its
// `args` names (default: every field's `arg`), or those that `args(values)` makes of them, and
// draws the reply with `show(container, reply, args)` (default: the "输出结果" panel). A button
// without a command is left to the view's own `setup`, which runs after the kit's.
//
// The view keeps its fields and last result (workbench/kept.js); `sessionOnly` on a field or a
// button keeps that field, or that button's result, in memory only, as kind `secret` does. A
// button the view's own `setup` runs tells of each result it draws by `resultShown(buttonId, args,
// result)` of the object `setup` is given, and draws a kept one again with its `show`.
import {createCommandRunner} from './commandrunner.js';
import {escapeHtml} from './escape.js';
import {buttonRow, fieldMarkup, followFiles, followRanges, followTextFiles, readArgs} from './fields.js';
import {icon} from './icons.js';
import {isKeepingInput, keepView} from './kept.js';
import {showCopyResult} from './panels.js';
import {withoutSendTo} from './sendto.js';

// The header every view starts with; its back button, and the "清空" button of a view that keeps
// its input, are wired when the view opens.
export function toolViewHeader(tool, {clear = false} = {}) {
  const clearButton = clear ? `
  <button type="button" class="tool-detail-clear" id="tool-clear-btn">${
                                  icon('x', 16)}<span>清空</span></button>` :
                              '';
  return `<div class="tool-detail-header">
  <button type="button" class="tool-detail-back" id="tool-back-btn">${
      icon('chevron-left', 18)}<span>返回</span></button>
  <div class="tool-detail-icon">${icon(tool.icon, 22)}</div>
  <h2 class="tool-detail-title">${escapeHtml(tool.name)}</h2>${clearButton}
</div>`;
}

const errorLine = (id) => `<div class="tool-error" id="${id}"></div>`;

function formGroup(field) {
  const error = field.error ? `\n    ${errorLine(field.error)}` : '';
  return `<div class="tool-form-group">
    ${fieldMarkup(field)}${error}
  </div>`;
}

function layoutItem(item) {
  if (!item.row) return formGroup(item);
  const error = item.error ? `\n  ${errorLine(item.error)}` : '';
  return `<div class="tool-row">${item.row.map(formGroup).join('')}</div>${error}`;
}

const flatten = (fields) => fields.flatMap((item) => item.row ?? [item]);

function argsReader(fields, args) {
  if (typeof args === 'function') return () => args(readArgs(fields));
  if (!args) return () => readArgs(fields);
  return () => {
    const values = readArgs(fields);
    return Object.fromEntries(args.map((name) => [name, values[name]]));
  };
}

export function toolView({name, fields, buttons: described, resultId, setup: ownSetup}) {
  const buttons = described.map(
      (button) => button.sessionOnly ?
          {...button, show: withoutSendTo(button.show ?? showCopyResult)} :
          button);
  const all = flatten(fields);
  const errorId = [...fields, ...all].find((item) => item.error)?.error ?? '';

  function render(tool) {
    return `${toolViewHeader(tool, {
      clear: isKeepingInput()
    })}
<div class="tool-detail-body">
  ${fields.map(layoutItem).join('\n  ')}
  ${buttonRow(buttons)}
  <div id="${resultId}"></div>
</div>`;
  }

  function setup() {
    followRanges(all);
    followFiles(all);
    followTextFiles(all, errorId);
    const keeper = keepView({name, fields: all, buttons, resultId, errorId});
    const runner =
        createCommandRunner({toolName: name, errorId, resultId, onResult: keeper.resultShown});
    for (const {id, command, args, show} of buttons) {
      if (command) runner.bind(id, command, argsReader(all, args), show);
    }
    ownSetup?.(keeper);
  }

  return {name, render, setup};
}
