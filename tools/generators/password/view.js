// The view of "密码生成": the host draws each character from the checked classes with its secure
// random source.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {checkboxGroup, fieldValue, followRange, isChecked, rangeGroup} from '../../../workbench/formfields.js';
import {buttonRow} from '../../../workbench/texttool.js';
import {toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = '密码生成';

const CLASSES = [
  {id: 'pwd-upper', caption: '大写字母 A-Z', checked: true},
  {id: 'pwd-lower', caption: '小写字母 a-z', checked: true},
  {id: 'pwd-digits', caption: '数字 0-9', checked: true},
  {id: 'pwd-symbols', caption: '特殊符号 !@#$%', checked: true},
];

// The view's pieces, the same at every opening.
const LENGTH_SLIDER = rangeGroup({id: 'pwd-length', label: '密码长度', min: 4, max: 64, value: 16});
const BUTTONS = buttonRow([{id: 'pwd-generate-btn', caption: '生成密码', icon: 'lock'}]);

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${LENGTH_SLIDER}
  </div>
  <div class="tool-form-group">
    <label class="tool-form-label">包含字符</label>
    ${checkboxGroup(CLASSES)}
    <div class="tool-error" id="pwd-error"></div>
  </div>
  ${BUTTONS}
  <div id="pwd-result"></div>
</div>`;
}

function setup() {
  followRange('pwd-length');
  const runner =
      createCommandRunner({toolName: NAME, errorId: 'pwd-error', resultId: 'pwd-result'});
  runner.bind('pwd-generate-btn', 'password_generate', {
    args: () => ({
      length: Number(fieldValue('pwd-length')),
      upper: isChecked('pwd-upper'),
      lower: isChecked('pwd-lower'),
      digits: isChecked('pwd-digits'),
      symbols: isChecked('pwd-symbols'),
    }),
  });
}

export default {name: NAME, render, setup};
