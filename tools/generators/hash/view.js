// The view of "哈希/校验和": the host hashes the text's UTF-8 bytes off the page's thread.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {fieldValue, selectGroup} from '../../../workbench/formfields.js';
import {buttonRow, fieldGroup} from '../../../workbench/texttool.js';
import {toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = '哈希/校验和';

const ALGORITHMS = [
  {value: 'md5', caption: 'MD5'},
  {value: 'sha1', caption: 'SHA-1'},
  {value: 'sha256', caption: 'SHA-256'},
  {value: 'sha384', caption: 'SHA-384'},
  {value: 'sha512', caption: 'SHA-512'},
];

// The view's pieces, the same at every opening.
const TEXT_FIELD =
    fieldGroup({id: 'hash-input', label: '输入文本', placeholder: '输入要计算哈希的文本'});
const ALGORITHM_CHOICE =
    selectGroup({id: 'hash-algorithm', label: '哈希算法', options: ALGORITHMS, selected: 'sha256'});
const BUTTONS = buttonRow([{id: 'hash-calc-btn', caption: '计算哈希', icon: 'layers'}]);

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${TEXT_FIELD}
    <div class="tool-error" id="hash-error"></div>
  </div>
  <div class="tool-form-group">
    ${ALGORITHM_CHOICE}
  </div>
  ${BUTTONS}
  <div id="hash-result"></div>
</div>`;
}

function setup() {
  const runner = createCommandRunner(
      {toolName: NAME, inputId: 'hash-input', errorId: 'hash-error', resultId: 'hash-result'});
  // The text goes exactly as it stands: white space is hashed like any other character.
  runner.bind('hash-calc-btn', 'hash_text', {
    args: () => ({text: fieldValue('hash-input'), algorithm: fieldValue('hash-algorithm')}),
  });
}

export default {name: NAME, render, setup};
