// The view of "Bcrypt 哈希": the host hashes the password at the slider's cost with a fresh
// salt, and checks a password against a pasted hash. The password never leaves the machine.
import {showTextPanels} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

function showVerdict(container, verdict) {
  showTextPanels(container, [{title: '验证结果', text: verdict}]);
}

export default toolView({
  name: 'Bcrypt 哈希',
  fields: [
    {
      kind: 'secret',
      id: 'bcrypt-input',
      arg: 'password',
      label: '输入密码',
      placeholder: '输入密码',
      error: 'bcrypt-error',
    },
    {
      kind: 'range',
      id: 'bcrypt-rounds',
      arg: 'rounds',
      label: '工作因子 (rounds)',
      min: 4,
      max: 14,
      value: 10,
    },
    {
      kind: 'line',
      id: 'bcrypt-hash-input',
      arg: 'hash',
      label: '哈希值',
      placeholder: '粘贴要验证的 Bcrypt 哈希，如 $2b$10$…',
    },
  ],
  buttons: [
    {
      id: 'bcrypt-hash-btn',
      caption: '生成哈希',
      icon: 'lock',
      command: 'bcrypt_hash',
      args: ['password', 'rounds'],
    },
    {
      id: 'bcrypt-verify-btn',
      caption: '验证密码',
      icon: 'check',
      secondary: true,
      command: 'bcrypt_verify',
      args: ['password', 'hash'],
      show: showVerdict,
    },
  ],
  resultId: 'bcrypt-result',
});
