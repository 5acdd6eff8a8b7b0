// The view of "颜色格式转换": the host reads HEX or rgb() notation; the view shows a swatch
// beside the HEX, RGB and HSL notations.
import {textToolView} from '../../../workbench/texttool.js';
import {showSwatchLines} from '../result_panels.js';

export default textToolView({
  name: '颜色格式转换',
  input: {
    id: 'color-input',
    label: '输入颜色',
    hint: '支持 HEX、RGB、HSL',
    placeholder: '例如: #4F46E5 或 rgb(79,70,229)',
    singleLine: true,
    value: '#4F46E5',
  },
  errorId: 'color-error',
  resultId: 'color-result',
  buttons: [{
    id: 'color-convert-btn',
    caption: '转换',
    icon: 'ring-stroke',
    command: 'color_convert',
    show: (container, reply) => showSwatchLines(container, '颜色信息', reply),
  }],
});
