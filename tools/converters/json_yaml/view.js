// The view of "JSON <> YAML": one field, converted either way by the host.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'JSON <> YAML',
  fields: [{
    kind: 'text',
    id: 'json-yaml-input',
    arg: 'text',
    label: '输入数据',
    hint: 'JSON 或 YAML 格式',
    placeholder: '{"name": "匠匣", "version": "0.1.0"} 或 name: 匠匣\nversion: 0.1.0',
    error: 'json-yaml-error',
  }],
  buttons: [
    {
      id: 'json-to-yaml-btn',
      caption: '转换为 YAML',
      icon: 'arrow-up-right',
      command: 'json_to_yaml'
    },
    {
      id: 'yaml-to-json-btn',
      caption: '转换为 JSON',
      icon: 'arrow-down-right',
      command: 'yaml_to_json'
    },
  ],
  resultId: 'json-yaml-result',
});
