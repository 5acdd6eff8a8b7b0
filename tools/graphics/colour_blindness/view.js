// The view of "色盲模拟": the host reads the colour and maps it through the chosen deficiency;
// the view shows the input and the simulated colour side by side.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {icon} from '../../../workbench/icons.js';
import {buttonRow} from '../../../workbench/texttool.js';
import {escapeHtml, showPanel, toolViewHeader} from '../../../workbench/viewkit.js';
import {rgbCss, swatchHtml} from '../colour/swatch.js';

const NAME = '色盲模拟';

const TYPES = [
  {value: 'protanopia', caption: '红色盲 (Protanopia)', shortName: '红色盲'},
  {value: 'deuteranopia', caption: '绿色盲 (Deuteranopia)', shortName: '绿色盲'},
  {value: 'tritanopia', caption: '蓝色盲 (Tritanopia)', shortName: '蓝色盲'},
  {value: 'achromatopsia', caption: '全色盲 (Achromatopsia)', shortName: '全色盲'},
];

function render(tool) {
  const options =
      TYPES.map(({value, caption}) => `<option value="${value}">${escapeHtml(caption)}</option>`);
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    <label class="tool-form-label" for="cb-input">输入颜色 (HEX)</label>
    <input type="text" class="tool-input" id="cb-input" value="#4F46E5" placeholder="#RRGGBB">
    <div class="tool-error" id="cb-error"></div>
  </div>
  <div class="tool-form-group">
    <label class="tool-form-label" for="cb-type">色盲类型</label>
    <select class="tool-select" id="cb-type">${options.join('')}</select>
  </div>
  ${buttonRow([
    {id: 'cb-simulate-btn', caption: '模拟', icon: 'circle'}
  ])}
  <div id="cb-result"></div>
</div>`;
}

function captionedSwatch(rgb, caption, className) {
  return `<div style="display: flex; flex-direction: column; align-items: center; gap: 6px;">
    ${swatchHtml(64, rgbCss(rgb), className)}
    <span style="font-family: var(--font-sans); font-size: 11px; color: var(--text-muted);">${
      caption}</span>
  </div>`;
}

function setup() {
  const runner = createCommandRunner({toolName: NAME, errorId: 'cb-error', resultId: 'cb-result'});
  // The type of the latest request: only that request's reply is drawn.
  let requestedType = TYPES[0];
  runner.bind('cb-simulate-btn', 'colour_blindness_simulate', {
    args() {
      const value = document.getElementById('cb-type').value;
      requestedType = TYPES.find((type) => type.value === value) ?? TYPES[0];
      return {colour: document.getElementById('cb-input').value, type: requestedType.value};
    },
    show(container, {original, simulated}) {
      showPanel(
          container, `${requestedType.shortName} 模拟结果`,
          `<div style="display: flex; align-items: center; gap: 16px; padding: 16px;">
  ${captionedSwatch(original, '原始', 'cb-swatch-original')}
  <span style="display: flex; color: var(--text-muted);">${icon('chevron-left', 24)}</span>
  ${captionedSwatch(simulated, '模拟', 'cb-swatch-simulated')}
</div>`);
    },
  });
}

export default {name: NAME, render, setup};
