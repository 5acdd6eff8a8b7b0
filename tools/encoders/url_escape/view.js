// The view of "URL 编解码": the host percent-encodes a URL component or decodes one.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'URL 编解码',
  fields: [{
    kind: 'text',
    id: 'url-input',
    arg: 'text',
    label: '输入文本',
    placeholder: 'https://example.com/search?name=匠匣&page=1',
    error: 'url-error',
  }],
  buttons: [
    {id: 'url-encode-btn', caption: '编码 (Encode)', icon: 'globe', command: 'url_encode'},
    {id: 'url-decode-btn', caption: '解码 (Decode)', icon: 'globe', command: 'url_decode'},
  ],
  resultId: 'url-result',
});
