// The view of "RSA 密钥生成": the host makes the pair off the page's thread; the two keys are
// shown once, in plain panels, and kept nowhere else.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {fieldValue, selectGroup} from '../../../workbench/formfields.js';
import {buttonRow} from '../../../workbench/texttool.js';
import {escapeHtml, toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = 'RSA 密钥生成';
const KEY_STYLE = 'font-size: 11px; max-height: 150px; word-break: break-all';

function render(tool) {
  const sizes = [1024, 2048, 4096].map((bits) => ({value: bits, caption: `${bits} 位`}));
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${selectGroup({
    id: 'rsa-bits',
    label: '密钥长度',
    options: sizes,
    selected: 2048
  })}
    <div class="tool-error" id="rsa-error"></div>
  </div>
  ${
      buttonRow([
        {id: 'rsa-generate-btn', caption: '生成密钥对', icon: 'shield'}
      ])}
  <div id="rsa-result"></div>
</div>`;
}

function keyPanel(title, key, style = '') {
  return `<div class="tool-result"${style}>
  <div class="tool-result-header"><span>${escapeHtml(title)}</span></div>
  <div class="tool-result-content" style="${KEY_STYLE}">${escapeHtml(key)}</div>
</div>`;
}

function showKeys(container, {publicKey, privateKey}) {
  container.innerHTML = keyPanel('公钥', publicKey) +
      keyPanel('私钥（请妥善保管）', privateKey, ' style="margin-top: 12px"');
}

function setup() {
  const runner =
      createCommandRunner({toolName: NAME, errorId: 'rsa-error', resultId: 'rsa-result'});
  runner.bind('rsa-generate-btn', 'rsa_generate', {
    args: () => ({bits: Number(fieldValue('rsa-bits'))}),
    show: showKeys,
  });
}

export default {name: NAME, render, setup};
