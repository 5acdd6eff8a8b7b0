// The view of "Lorem Ipsum": placeholder text made by the host from its Latin word list.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {fieldValue, followRange, rangeGroup, selectGroup} from '../../../workbench/formfields.js';
import {buttonRow} from '../../../workbench/texttool.js';
import {toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = 'Lorem Ipsum';

const MODES = [
  {value: 'paragraphs', caption: '段落'},
  {value: 'sentences', caption: '句子'},
  {value: 'words', caption: '单词'},
];

// The view's pieces, the same at every opening.
const MODE_CHOICE = selectGroup({id: 'lorem-mode', label: '生成方式', options: MODES});
const COUNT_SLIDER = rangeGroup({id: 'lorem-count', label: '数量', min: 1, max: 20, value: 3});
const BUTTONS = buttonRow([{id: 'lorem-generate-btn', caption: '生成', icon: 'type'}]);

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${MODE_CHOICE}
  </div>
  <div class="tool-form-group">
    ${COUNT_SLIDER}
  </div>
  ${BUTTONS}
  <div id="lorem-result"></div>
</div>`;
}

function setup() {
  followRange('lorem-count');
  const runner = createCommandRunner({toolName: NAME, errorId: '', resultId: 'lorem-result'});
  runner.bind('lorem-generate-btn', 'lorem_generate', {
    args: () => ({mode: fieldValue('lorem-mode'), count: Number(fieldValue('lorem-count'))}),
  });
}

export default {name: NAME, render, setup};
