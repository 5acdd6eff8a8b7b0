// Views of the query testers: a document field with the error line under it, an expression
// field, a "测试" button that sends both to the tool's command, and the "输出结果" panel.
import {createCommandRunner} from '../../workbench/commandrunner.js';
import {buttonRow, fieldGroup} from '../../workbench/texttool.js';
import {toolViewHeader} from '../../workbench/viewkit.js';

export function queryToolView({name, prefix, command, documentField, expressionField}) {
  const ids = {
    document: `${prefix}-input`,
    error: `${prefix}-error`,
    expression: `${prefix}-expr`,
    button: `${prefix}-test-btn`,
    result: `${prefix}-result`,
  };

  function render(tool) {
    return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${fieldGroup({
      id: ids.document,
      ...documentField
    })}
    <div class="tool-error" id="${ids.error}"></div>
  </div>
  <div class="tool-form-group">
    ${fieldGroup({
      id: ids.expression,
      singleLine: true,
      ...expressionField
    })}
  </div>
  ${
        buttonRow([
          {id: ids.button, caption: '测试', icon: 'check'}
        ])}
  <div id="${ids.result}"></div>
</div>`;
  }

  function setup() {
    const runner = createCommandRunner(
        {toolName: name, inputId: ids.document, errorId: ids.error, resultId: ids.result});
    const value = (id) => document.getElementById(id)?.value ?? '';
    runner.bind(ids.button, command, {
      args: () => ({document: value(ids.document), expression: value(ids.expression)}),
    });
  }

  return {name, render, setup};
}
