// The view of "哈希/校验和": the host hashes the text's UTF-8 bytes off the page's thread. The
// text goes exactly as it stands: white space is hashed like any other character.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: '哈希/校验和',
  fields: [
    {
      kind: 'text',
      id: 'hash-input',
      arg: 'text',
      label: '输入文本',
      placeholder: '输入要计算哈希的文本',
      error: 'hash-error',
    },
    {
      kind: 'select',
      id: 'hash-algorithm',
      arg: 'algorithm',
      label: '哈希算法',
      options: [
        {value: 'md5', caption: 'MD5'},
        {value: 'sha1', caption: 'SHA-1'},
        {value: 'sha256', caption: 'SHA-256'},
        {value: 'sha384', caption: 'SHA-384'},
        {value: 'sha512', caption: 'SHA-512'},
      ],
      selected: 'sha256',
    },
  ],
  buttons: [{id: 'hash-calc-btn', caption: '计算哈希', icon: 'layers', command: 'hash_text'}],
  resultId: 'hash-result',
});
