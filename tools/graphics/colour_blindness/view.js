// The view of "色盲模拟": the host reads the colour and maps it through the chosen deficiency;
// the view shows the input and the simulated colour side by side.
import {paintSwatch, swatchHtml} from '../../../workbench/cards.js';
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

function captionedSwatch(caption, className) {
  return `<div class="captioned-swatch">
    ${swatchHtml(className, 64)}
    <span class="swatch-caption">${caption}</span>
  </div>`;
}

// Titled by the type the shown reply was asked for.
function showSimulation(container, {original, simulated}, {type}) {
  const {shortName} = TYPES.find((candidate) => candidate.value === type) ?? TYPES[0];
  showPanel(container, `${shortName} 模拟结果`, `<div class="swatch-pair">
  ${captionedSwatch('原始', 'cb-swatch-original')}
  <span class="swatch-pair-arrow">${icon('chevron-left', 24)}</span>
  ${captionedSwatch('模拟', 'cb-swatch-simulated')}
</div>`);
  paintSwatch(container, 'cb-swatch-original', rgbCss(original));
  paintSwatch(container, 'cb-swatch-simulated', rgbCss(simulated));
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
