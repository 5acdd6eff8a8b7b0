// The view of "JSON 格式化": the host checks the text strictly and writes it indented or compact.
import {textToolView} from '../../../workbench/texttool.js';

export default textToolView({
  name: 'JSON 格式化',
  input: {
    id: 'json-fmt-input',
    label: '输入 JSON',
    placeholder: '{"name": "匠匣", "version": "0.1.0"}',
  },
  errorId: 'json-fmt-error',
  resultId: 'json-fmt-result',
  buttons: [
    {id: 'json-fmt-format-btn', caption: '格式化', icon: 'chevron-down', command: 'json_format'},
    {
      id: 'json-fmt-minify-btn',
      caption: '压缩',
      icon: 'chevron-up',
      command: 'json_minify',
      secondary: true,
    },
  ],
});
