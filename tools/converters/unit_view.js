// Views of the unit converters ("时长转换", "温度转换"): a number field, "从" and "到" lists of the
// same units, and one button whose result is a single large line. Ids are PREFIX-input,
// PREFIX-from, PREFIX-to, PREFIX-error, PREFIX-result and PREFIX-convert-btn.
import {showBigLine} from '../../workbench/cards.js';
import {toolView} from '../../workbench/viewkit.js';

export function unitConverterView(
    {name, prefix, label, placeholder, value, units, from, to, icon, command}) {
  const id = (role) => `${prefix}-${role}`;
  return toolView({
    name,
    fields: [
      {kind: 'number', id: id('input'), arg: 'text', label, placeholder, value, error: id('error')},
      {
        row: [
          {
            kind: 'select',
            id: id('from'),
            arg: 'from',
            label: '从',
            options: units,
            selected: from
          },
          {kind: 'select', id: id('to'), arg: 'to', label: '到', options: units, selected: to},
        ],
      },
    ],
    buttons: [{
      id: id('convert-btn'),
      caption: '转换',
      icon,
      command,
      show: (container, line) => showBigLine(container, '转换结果', line),
    }],
    resultId: id('result'),
  });
}
