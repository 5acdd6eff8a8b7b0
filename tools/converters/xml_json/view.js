// The view of "XML <> JSON": one field, converted either way by the host.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'XML <> JSON',
  fields: [{
    kind: 'text',
    id: 'xml-json-input',
    arg: 'text',
    label: '输入数据',
    hint: 'XML 或 JSON 格式',
    placeholder:
        '<book id="7"><title>匠匣</title></book> 或 {"book": {"@id": "7", "title": "匠匣"}}\n' +
        '属性写作 "@名称"，文本写作 "#text"，同名元素成为数组；混合内容的文本合并为一个 "#text"，' +
        'CDATA 视为文本，注释与处理指令不保留',
    error: 'xml-json-error',
  }],
  buttons: [
    {
      id: 'xml-to-json-btn',
      caption: '转换为 JSON',
      icon: 'arrow-down-right',
      command: 'xml_to_json'
    },
    {id: 'json-to-xml-btn', caption: '转换为 XML', icon: 'arrow-up-right', command: 'json_to_xml'},
  ],
  resultId: 'xml-json-result',
});
