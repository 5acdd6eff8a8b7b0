// The view of "密码生成": the host draws each character from the checked classes with its secure
// random source.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: '密码生成',
  fields: [
    {kind: 'range', id: 'pwd-length', arg: 'length', label: '密码长度', min: 4, max: 64, value: 16},
    {
      kind: 'checks',
      label: '包含字符',
      boxes: [
        {id: 'pwd-upper', arg: 'upper', caption: '大写字母 A-Z', checked: true},
        {id: 'pwd-lower', arg: 'lower', caption: '小写字母 a-z', checked: true},
        {id: 'pwd-digits', arg: 'digits', caption: '数字 0-9', checked: true},
        {id: 'pwd-symbols', arg: 'symbols', caption: '特殊符号 !@#$%', checked: true},
      ],
      error: 'pwd-error',
    },
  ],
  buttons: [{
    id: 'pwd-generate-btn',
    caption: '生成密码',
    icon: 'lock',
    command: 'password_generate',
    sessionOnly: true
  }],
  resultId: 'pwd-result',
});
