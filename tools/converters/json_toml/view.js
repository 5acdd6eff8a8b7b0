// The view of "JSON <> TOML": one field, converted either way by the host; on request, strings
// that are dates and times become TOML dates and times.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'JSON <> TOML',
  fields: [
    {
      kind: 'text',
      id: 'json-toml-input',
      arg: 'text',
      label: '输入数据',
      hint: 'TOML 或 JSON 格式',
      placeholder: '[package]\nname = "匠匣"\nversion = "0.1.0" 或 {"package": {"name": "匠匣"}}',
      error: 'json-toml-error',
    },
    {
      kind: 'checks',
      boxes: [{
        id: 'json-toml-dates',
        caption: '转换为 TOML 时，把 RFC 3339 日期时间字符串写作 TOML 日期时间',
        arg: 'dates',
      }],
    },
  ],
  buttons: [
    {
      id: 'toml-to-json-btn',
      caption: '转换为 JSON',
      icon: 'arrow-down-right',
      command: 'toml_to_json',
      args: ['text'],
    },
    {
      id: 'json-to-toml-btn',
      caption: '转换为 TOML',
      icon: 'arrow-up-right',
      command: 'json_to_toml',
      args: ['text', 'dates'],
    },
  ],
  resultId: 'json-toml-result',
});
