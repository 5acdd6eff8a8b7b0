// The view of "颜色拾取": the platform's colour chooser picks, the host names the colour in
// HEX and RGB.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {buttonRow} from '../../../workbench/texttool.js';
import {escapeHtml, showPanel, toolViewHeader} from '../../../workbench/viewkit.js';
import {swatchHtml} from '../colour/swatch.js';

const NAME = '颜色拾取';

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    <label class="tool-form-label" for="picker-input">选取颜色</label>
    <input type="color" class="tool-input" id="picker-input" value="#4f46e5"
        style="height: 48px; padding: 4px; cursor: pointer;">
    <div class="tool-error" id="picker-error"></div>
  </div>
  ${buttonRow([
    {id: 'picker-analyze-btn', caption: '分析颜色', icon: 'ring-stroke'}
  ])}
  <div id="picker-result"></div>
</div>`;
}

function setup() {
  const runner =
      createCommandRunner({toolName: NAME, errorId: 'picker-error', resultId: 'picker-result'});
  runner.bind('picker-analyze-btn', 'colour_picker_analyse', {
    args: () => ({colour: document.getElementById('picker-input').value}),
    show(container, {hex, rgb}) {
      showPanel(container, '颜色分析', `<div style="display: flex; align-items: center; gap: 12px;
    padding: 14px; font-family: var(--font-sans); font-size: 13px; line-height: 1.6;">
  ${swatchHtml(48, escapeHtml(hex), 'picker-swatch')}
  <div>
    <div class="picker-hex"><strong>HEX:</strong> ${escapeHtml(hex)}</div>
    <div class="picker-rgb"><strong>RGB:</strong> ${escapeHtml(rgb)}</div>
  </div>
</div>`);
    },
  });
}

export default {name: NAME, render, setup};
