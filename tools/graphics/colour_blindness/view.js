// The view of "色盲模拟": the host reads the colour and maps it through the chosen deficiency;
// the view shows the input and the simulated colour side by side, each with its value, which a
// click copies, and an arrow from the original to the simulation.
import {paintSwatch, swatchHtml} from '../../../workbench/cards.js';
import {copyOnClick} from '../../../workbench/clipboard.js';
import {icon} from '../../../workbench/icons.js';
import {showPanel} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

const TYPES = [
  {value: 'protanopia', caption: '红色盲 (Protanopia)', shortName: '红色盲'},
  {value: 'deuteranopia', caption: '绿色盲 (Deuteranopia)', shortName: '绿色盲'},
  {value: 'tritanopia', caption: '蓝色盲 (Tritanopia)', shortName: '蓝色盲'},
  {value: 'achromatopsia', caption: '全色盲 (Achromatopsia)', shortName: '全色盲'},
];

const rgbCss = ([red, green, blue]) => `rgb(${red}, ${green}, ${blue})`;
// As the swatch shows it: a channel read below 0 or above 255 is clamped.
const hex = (rgb) => `#${
    rgb.map((channel) => Math.min(255, Math.max(0, channel)).toString(16).padStart(2, '0'))
        .join('')
        .toUpperCase()}`;

function captionedSwatch(caption, className) {
  return `<div class="captioned-swatch">
    ${swatchHtml(className, 64)}
    <span class="swatch-caption">${caption}</span>
    <span class="converter-value swatch-value ${className}-value"></span>
  </div>`;
}

function showValue(container, className, rgb) {
  const shown = container.querySelector(`.${className}-value`);
  shown.textContent = hex(rgb);
  copyOnClick(shown, hex(rgb));
}

// Titled by the type the shown reply was asked for.
function showSimulation(container, {original, simulated}, {type}) {
  const {shortName} = TYPES.find((candidate) => candidate.value === type) ?? TYPES[0];
  showPanel(container, `${shortName} 模拟结果`, `<div class="swatch-pair">
  ${captionedSwatch('原始', 'cb-swatch-original')}
  <span class="swatch-pair-arrow">${icon('chevron-right', 24)}</span>
  ${captionedSwatch('模拟', 'cb-swatch-simulated')}
</div>`);
  paintSwatch(container, 'cb-swatch-original', rgbCss(original));
  paintSwatch(container, 'cb-swatch-simulated', rgbCss(simulated));
  showValue(container, 'cb-swatch-original', original);
  showValue(container, 'cb-swatch-simulated', simulated);
}

export default toolView({
  name: '色盲模拟',
  fields: [
    {
      kind: 'line',
      id: 'cb-input',
      arg: 'colour',
      label: '输入颜色 (HEX)',
      placeholder: '#RRGGBB',
      value: '#4F46E5',
      error: 'cb-error',
    },
    {kind: 'select', id: 'cb-type', arg: 'type', label: '色盲类型', options: TYPES},
  ],
  buttons: [{
    id: 'cb-simulate-btn',
    caption: '模拟',
    icon: 'circle',
    command: 'colour_blindness_simulate',
    show: showSimulation,
  }],
  resultId: 'cb-result',
});
