// The view of "GZip 压缩/解压": the host compresses the text into Base64 GZip or decompresses it.
import {textToolView} from '../../../workbench/texttool.js';

export default textToolView({
  name: 'GZip 压缩/解压',
  input: {
    id: 'gzip-input',
    label: '输入文本',
    placeholder: '输入要压缩的文本内容',
  },
  errorId: 'gzip-error',
  resultId: 'gzip-result',
  buttons: [
    {id: 'gzip-compress-btn', caption: '压缩', icon: 'package', command: 'gzip_compress'},
    {id: 'gzip-decompress-btn', caption: '解压', icon: 'package', command: 'gzip_decompress'},
  ],
});
