// The view of "JSON <> CSV": one field, converted either way by the host with the chosen
// separator; nested values, the byte order mark and typed fields as the boxes say.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'JSON <> CSV',
  fields: [
    {
      kind: 'text',
      id: 'json-csv-input',
      arg: 'text',
      label: '输入数据',
      hint: '对象数组的 JSON 或首行为表头的 CSV',
      placeholder: '[{"name": "匠匣", "version": "0.1.0"}] 或 name,version\n匠匣,0.1.0',
      error: 'json-csv-error',
    },
    {
      row: [
        {
          kind: 'select',
          id: 'json-csv-separator',
          arg: 'separator',
          label: '分隔符',
          options: [
            {value: ',', caption: '逗号 (,)'},
            {value: ';', caption: '分号 (;)'},
            {value: '\t', caption: '制表符 (Tab)'},
          ],
          selected: ',',
        },
        {
          kind: 'select',
          id: 'json-csv-nested',
          arg: 'nested',
          label: '嵌套值',
          options: [
            {value: 'dotted', caption: '展开为点号路径 (a.b)'},
            {value: 'json', caption: '保留为 JSON 文本'},
          ],
          selected: 'dotted',
        },
      ],
    },
    {
      kind: 'checks',
      boxes: [
        {id: 'json-csv-bom', caption: '添加 UTF-8 BOM（便于 Excel 打开）', arg: 'bom'},
        {id: 'json-csv-typed', caption: '识别数字与 true/false/null', arg: 'typed'},
      ],
    },
  ],
  buttons: [
    {
      id: 'json-to-csv-btn',
      caption: '转换为 CSV',
      icon: 'arrow-up-right',
      command: 'json_to_csv',
      args: ['text', 'separator', 'nested', 'bom'],
    },
    {
      id: 'csv-to-json-btn',
      caption: '转换为 JSON',
      icon: 'arrow-down-right',
      command: 'csv_to_json',
      args: ['text', 'separator', 'typed'],
    },
  ],
  resultId: 'json-csv-result',
});
