// Views of the query testers: a document field with the error line under it, an expression
// field, a "测试" button that sends both to the tool's command, and the "输出结果" panel.
import {toolView} from '../../workbench/viewkit.js';

export function queryToolView({name, prefix, command, documentField, expressionField}) {
  return toolView({
    name,
    fields: [
      {
        kind: 'text',
        id: `${prefix}-input`,
        arg: 'document',
        error: `${prefix}-error`,
        ...documentField
      },
      {kind: 'line', id: `${prefix}-expr`, arg: 'expression', ...expressionField},
    ],
    buttons: [{id: `${prefix}-test-btn`, caption: '测试', icon: 'check', command}],
    resultId: `${prefix}-result`,
  });
}
