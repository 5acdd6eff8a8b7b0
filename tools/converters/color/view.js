// The view of "颜色格式转换": the host reads HEX or rgb() notation; the view shows a swatch
// beside the HEX, RGB and HSL notations.
import {showSwatchLines} from '../../../workbench/cards.js';
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: '颜色格式转换',
  fields: [{
    kind: 'line',
    id: 'color-input',
    arg: 'text',
    label: '输入颜色',
    hint: '支持 HEX、RGB、HSL',
    placeholder: '例如: #4F46E5 或 rgb(79,70,229)',
    value: '#4F46E5',
    error: 'color-error',
  }],
  buttons: [{
    id: 'color-convert-btn',
    caption: '转换',
    icon: 'ring-stroke',
    command: 'color_convert',
    show: (container, reply) => showSwatchLines(container, '颜色信息', reply),
  }],
  resultId: 'color-result',
});
