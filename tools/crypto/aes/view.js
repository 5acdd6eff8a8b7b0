// The view of "AES 加密/解密": the host encrypts and decrypts; the key stays in its field.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {fieldValue} from '../../../workbench/formfields.js';
import {buttonRow, fieldGroup} from '../../../workbench/texttool.js';
import {toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = 'AES 加密/解密';

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${fieldGroup({
    id: 'aes-key',
    label: '密钥',
    placeholder: '输入 AES 密钥（16/24/32 位字符）',
    singleLine: true,
  })}
    <div class="tool-error" id="aes-error"></div>
  </div>
  <div class="tool-form-group">
    ${fieldGroup({
    id: 'aes-input',
    label: '输入文本',
    placeholder: '输入要加密或解密的文本'
  })}
  </div>
  ${
      buttonRow([
        {id: 'aes-encrypt-btn', caption: '加密', icon: 'lock'},
        {id: 'aes-decrypt-btn', caption: '解密', icon: 'lock'},
      ])}
  <div id="aes-result"></div>
</div>`;
}

function setup() {
  const runner = createCommandRunner(
      {toolName: NAME, inputId: 'aes-input', errorId: 'aes-error', resultId: 'aes-result'});
  const args = () => ({key: fieldValue('aes-key'), text: fieldValue('aes-input')});
  runner.bind('aes-encrypt-btn', 'aes_encrypt', {args});
  runner.bind('aes-decrypt-btn', 'aes_decrypt', {args});
}

export default {name: NAME, render, setup};
