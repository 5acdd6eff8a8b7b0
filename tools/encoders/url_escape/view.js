// The view of "URL 编解码": the host percent-encodes a URL component or decodes one.
import {textToolView} from '../../../workbench/texttool.js';

export default textToolView({
  name: 'URL 编解码',
  input: {
    id: 'url-input',
    label: '输入文本',
    placeholder: 'https://example.com/search?name=匠匣&page=1',
  },
  errorId: 'url-error',
  resultId: 'url-result',
  buttons: [
    {id: 'url-encode-btn', caption: '编码 (Encode)', icon: 'globe', command: 'url_encode'},
    {id: 'url-decode-btn', caption: '解码 (Decode)', icon: 'globe', command: 'url_decode'},
  ],
});
