// The shape every code formatter's view shares: one field for the code, "格式化" and "压缩"
// sending it to the host's `<group>_format` and `<group>_minify` commands, the result panel.
import {textToolView} from '../../workbench/texttool.js';

export function formatterView({name, prefix, language, placeholder, group}) {
  return textToolView({
    name,
    input: {id: `${prefix}-input`, label: `输入 ${language}`, placeholder},
    errorId: `${prefix}-error`,
    resultId: `${prefix}-result`,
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
  });
}
