// The view of "UUID 生成": version-4 UUIDs from the host's secure random source, one row each.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {checkboxGroup, fieldValue, followRange, isChecked, rangeGroup} from '../../../workbench/formfields.js';
import {buttonRow} from '../../../workbench/texttool.js';
import {escapeHtml, showPanel, toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = 'UUID 生成';

const ROW_STYLE = 'border-bottom: 1px solid var(--card-border); ' +
    'font-family: \'SF Mono\', \'Fira Code\', \'Consolas\', monospace; font-size: 13px';

// The view's pieces, the same at every opening.
const COUNT_SLIDER = rangeGroup({id: 'uuid-count', label: '生成数量', min: 1, max: 20, value: 5});
const FORM_CHOICES = checkboxGroup([
  {id: 'uuid-uppercase', caption: '大写字母', checked: false},
  {id: 'uuid-hyphens', caption: '包含连字符', checked: true},
]);
const BUTTONS = buttonRow([{id: 'uuid-generate-btn', caption: '生成 UUID', icon: 'table'}]);

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${COUNT_SLIDER}
  </div>
  <div class="tool-form-group">
    ${FORM_CHOICES}
  </div>
  ${BUTTONS}
  <div id="uuid-result"></div>
</div>`;
}

function showUuids(container, uuids) {
  const rows = uuids.map(
      (uuid) => `<div class="tool-result-content" style="${ROW_STYLE}">${escapeHtml(uuid)}</div>`);
  showPanel(container, '生成的 UUID', rows.join('\n  '));
}

function setup() {
  followRange('uuid-count');
  // The view has no error line: its command fails only on a broken bridge.
  const runner = createCommandRunner({toolName: NAME, errorId: '', resultId: 'uuid-result'});
  runner.bind('uuid-generate-btn', 'uuid_generate', {
    args: () => ({
      count: Number(fieldValue('uuid-count')),
      uppercase: isChecked('uuid-uppercase'),
      hyphens: isChecked('uuid-hyphens'),
    }),
    show: showUuids,
  });
}

export default {name: NAME, render, setup};
