// Views of the unit converters ("时长转换", "温度转换"): a number field, "从" and "到" lists of the
// same units, and one button whose result is a single large line. Ids are PREFIX-input,
// PREFIX-from, PREFIX-to, PREFIX-error, PREFIX-result and PREFIX-convert-btn.
import {fieldValue} from '../../workbench/formfields.js';
import {textToolView} from '../../workbench/texttool.js';

import {showBigLine} from './result_panels.js';

export function unitConverterView(
    {name, prefix, label, placeholder, value, units, from, to, icon, command}) {
  const id = (role) => `${prefix}-${role}`;
  return textToolView({
    name,
    input: {id: id('input'), label, placeholder, singleLine: true, type: 'number', value},
    errorId: id('error'),
    resultId: id('result'),
    choices: [[
      {id: id('from'), label: '从', options: units, selected: from},
      {id: id('to'), label: '到', options: units, selected: to},
    ]],
    buttons: [{
      id: id('convert-btn'),
      caption: '转换',
      icon,
      command,
      args: () =>
          ({text: fieldValue(id('input')), from: fieldValue(id('from')), to: fieldValue(id('to'))}),
      show: (container, line) => showBigLine(container, '转换结果', line),
    }],
  });
}
