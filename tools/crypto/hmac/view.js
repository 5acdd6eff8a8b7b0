// The view of "HMAC 计算": key, text and hash go to the host, the hex MAC comes back.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {fieldValue, selectGroup} from '../../../workbench/formfields.js';
import {buttonRow, fieldGroup} from '../../../workbench/texttool.js';
import {toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = 'HMAC 计算';
const HASHES = ['SHA-256', 'SHA-384', 'SHA-512'];

function render(tool) {
  const options = HASHES.map((hash) => ({value: hash, caption: hash}));
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${fieldGroup({
    id: 'hmac-key',
    label: '密钥',
    placeholder: '输入密钥',
    singleLine: true
  })}
  </div>
  <div class="tool-form-group">
    ${fieldGroup({
    id: 'hmac-input',
    label: '输入文本',
    placeholder: '输入要计算 HMAC 的文本'
  })}
    <div class="tool-error" id="hmac-error"></div>
  </div>
  <div class="tool-form-group">
    ${selectGroup({
    id: 'hmac-algorithm',
    label: '算法',
    options,
    selected: HASHES[0]
  })}
  </div>
  ${
      buttonRow([
        {id: 'hmac-calc-btn', caption: '计算 HMAC', icon: 'layers'}
      ])}
  <div id="hmac-result"></div>
</div>`;
}

function setup() {
  const runner =
      createCommandRunner({toolName: NAME, errorId: 'hmac-error', resultId: 'hmac-result'});
  runner.bind('hmac-calc-btn', 'hmac', {
    args: () => ({
      algorithm: fieldValue('hmac-algorithm'),
      key: fieldValue('hmac-key'),
      text: fieldValue('hmac-input'),
    }),
  });
}

export default {name: NAME, render, setup};
