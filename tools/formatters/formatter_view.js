// The shape every code formatter's view shares: one field for the code, "格式化" and "压缩"
// sending it to the host's `<group>_format` and `<group>_minify` commands, the result panel.
import {toolView} from '../../workbench/viewkit.js';

export function formatterView({name, prefix, language, placeholder, group}) {
  return toolView({
    name,
    fields: [{
      kind: 'text',
      id: `${prefix}-input`,
      arg: 'text',
      label: `输入 ${language}`,
      placeholder,
      error: `${prefix}-error`,
    }],
    buttons: [
      {
        id: `${prefix}-format-btn`,
        caption: '格式化',
        icon: 'chevron-down',
        command: `${group}_format`
      },
      {
        id: `${prefix}-minify-btn`,
        caption: '压缩',
        icon: 'chevron-up',
        command: `${group}_minify`,
        secondary: true,
      },
    ],
    resultId: `${prefix}-result`,
  });
}
