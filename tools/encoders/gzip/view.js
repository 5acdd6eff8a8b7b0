// The view of "GZip 压缩/解压": the host compresses the text into Base64 GZip or decompresses it.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'GZip 压缩/解压',
  fields: [{
    kind: 'text',
    id: 'gzip-input',
    arg: 'text',
    label: '输入文本',
    placeholder: '输入要压缩的文本内容',
    error: 'gzip-error',
  }],
  buttons: [
    {id: 'gzip-compress-btn', caption: '压缩', icon: 'package', command: 'gzip_compress'},
    {id: 'gzip-decompress-btn', caption: '解压', icon: 'package', command: 'gzip_decompress'},
  ],
  resultId: 'gzip-result',
});
