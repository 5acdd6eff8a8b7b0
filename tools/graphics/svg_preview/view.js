// The view of "SVG 预览": the text becomes a picture resource of its own and is shown in a
// picture element, never inserted as markup, so nothing in it runs or loads.
import {showPicture} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

// The resource of the picture on show; each preview makes a new one and lets the last go.
let shownUrl = null;

function showSvg(container, svgText) {
  if (shownUrl) URL.revokeObjectURL(shownUrl);
  shownUrl = URL.createObjectURL(new Blob([svgText], {type: 'image/svg+xml'}));
  showPicture(container, 'SVG 预览', {look: 'svg-picture', src: shownUrl, alt: 'SVG Preview'});
}

export default toolView({
  name: 'SVG 预览',
  fields: [{
    kind: 'text',
    id: 'svg-input',
    arg: 'text',
    label: '输入 SVG 代码',
    placeholder:
        '<svg viewBox=\'0 0 100 100\'><circle cx=\'50\' cy=\'50\' r=\'40\' fill=\'#4F46E5\'/></svg>',
    error: 'svg-error',
  }],
  buttons: [
    {id: 'svg-preview-btn', caption: '预览', icon: 'hexagon', command: 'svg_preview', show: showSvg}
  ],
  resultId: 'svg-result',
});
