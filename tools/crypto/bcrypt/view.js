// The view of "Bcrypt 哈希": the host hashes the password at the slider's cost with a fresh
// salt, and checks a password against a pasted hash. The password never leaves the machine.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {fieldValue, followRange, rangeGroup} from '../../../workbench/formfields.js';
import {buttonRow, fieldGroup} from '../../../workbench/texttool.js';
import {escapeHtml, showPanel, toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = 'Bcrypt 哈希';

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${fieldGroup({
    id: 'bcrypt-input',
    label: '输入密码',
    placeholder: '输入密码',
    singleLine: true,
    type: 'password',
  })}
    <div class="tool-error" id="bcrypt-error"></div>
  </div>
  <div class="tool-form-group">
    ${rangeGroup({
    id: 'bcrypt-rounds',
    label: '工作因子 (rounds)',
    min: 4,
    max: 14,
    value: 10
  })}
  </div>
  <div class="tool-form-group">
    ${fieldGroup({
    id: 'bcrypt-hash-input',
    label: '哈希值',
    placeholder: '粘贴要验证的 Bcrypt 哈希，如 $2b$10$…',
    singleLine: true,
  })}
  </div>
  ${
      buttonRow([
        {id: 'bcrypt-hash-btn', caption: '生成哈希', icon: 'lock'},
        {id: 'bcrypt-verify-btn', caption: '验证密码', icon: 'check', secondary: true},
      ])}
  <div id="bcrypt-result"></div>
</div>`;
}

function showVerdict(container, verdict) {
  showPanel(container, '验证结果', `<div class="tool-result-content">${escapeHtml(verdict)}</div>`);
}

function setup() {
  followRange('bcrypt-rounds');
  const runner =
      createCommandRunner({toolName: NAME, errorId: 'bcrypt-error', resultId: 'bcrypt-result'});
  const password = () => fieldValue('bcrypt-input');
  runner.bind('bcrypt-hash-btn', 'bcrypt_hash', {
    args: () => ({
      password: password(),
      rounds: Number(fieldValue('bcrypt-rounds')),
    }),
  });
  runner.bind('bcrypt-verify-btn', 'bcrypt_verify', {
    args: () => ({
      password: password(),
      hash: fieldValue('bcrypt-hash-input'),
    }),
    show: showVerdict,
  });
}

export default {name: NAME, render, setup};
