// The view of "颜色拾取": the platform's colour chooser picks, the host names the colour in
// HEX and RGB.
import {paintSwatch, swatchHtml} from '../../../workbench/cards.js';
import {escapeHtml} from '../../../workbench/escape.js';
import {showPanel} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

function showColour(container, {hex, rgb}) {
  showPanel(container, '颜色分析', `<div class="picker-card">
  ${swatchHtml('picker-swatch', 48)}
  <div>
    <div class="picker-hex"><strong>HEX:</strong> ${escapeHtml(hex)}</div>
    <div class="picker-rgb"><strong>RGB:</strong> ${escapeHtml(rgb)}</div>
  </div>
</div>`);
  paintSwatch(container, 'picker-swatch', hex);
}

export default toolView({
  name: '颜色拾取',
  fields: [{
    kind: 'colour',
    id: 'picker-input',
    arg: 'colour',
    label: '选取颜色',
    value: '#4f46e5',
    error: 'picker-error',
  }],
  buttons: [{
    id: 'picker-analyze-btn',
    caption: '分析颜色',
    icon: 'ring-stroke',
    command: 'colour_picker_analyse',
    show: showColour,
  }],
  resultId: 'picker-result',
});
