// The view of "大小写转换": five buttons, one conversion command with the button's mode.
import {toolView} from '../../../workbench/viewkit.js';

const MODES = [
  ['upper', '大写'],
  ['lower', '小写'],
  ['title', '首字母大写'],
  ['camel', '驼峰式'],
  ['snake', '蛇形式'],
];

export default toolView({
  name: '大小写转换',
  fields: [{
    kind: 'text',
    id: 'case-input',
    arg: 'text',
    label: '输入文本',
    placeholder: '输入要转换的文本',
    error: 'case-error',
  }],
  buttons: MODES.map(([mode, caption]) => ({
                       id: `case-${mode}-btn`,
                       caption,
                       icon: 'case',
                       command: 'case_convert',
                       args: ({text}) => ({text, mode}),
                     })),
  resultId: 'case-result',
});
