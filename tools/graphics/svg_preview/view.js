// The view of "SVG 预览": the text becomes a picture resource of its own and is shown in a
// picture element, never inserted as markup, so nothing in it runs or loads.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {buttonRow, fieldGroup} from '../../../workbench/texttool.js';
import {showPanel, toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = 'SVG 预览';
const PLACEHOLDER =
    '<svg viewBox=\'0 0 100 100\'><circle cx=\'50\' cy=\'50\' r=\'40\' fill=\'#4F46E5\'/></svg>';

// The resource of the picture on show; each preview makes a new one and lets the last go.
let shownUrl = null;

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${fieldGroup({
    id: 'svg-input',
    label: '输入 SVG 代码',
    placeholder: PLACEHOLDER
  })}
    <div class="tool-error" id="svg-error"></div>
  </div>
  ${
      buttonRow([
        {id: 'svg-preview-btn', caption: '预览', icon: 'hexagon'}
      ])}
  <div id="svg-result"></div>
</div>`;
}

function showPicture(container, svgText) {
  if (shownUrl) URL.revokeObjectURL(shownUrl);
  shownUrl = URL.createObjectURL(new Blob([svgText], {type: 'image/svg+xml'}));
  showPanel(container, 'SVG 预览', `<div style="display: flex; align-items: center;
    justify-content: center; min-height: 200px; padding: 24px;">
  <img alt="SVG Preview" src="${shownUrl}" style="max-width: 100%; max-height: 400px;">
</div>`);
}

function setup() {
  const runner = createCommandRunner(
      {toolName: NAME, inputId: 'svg-input', errorId: 'svg-error', resultId: 'svg-result'});
  runner.bind('svg-preview-btn', 'svg_preview', {show: showPicture});
}

export default {name: NAME, render, setup};
