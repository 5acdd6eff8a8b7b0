// The view of "HMAC 计算": key, text and hash go to the host, the hex MAC comes back.
import {toolView} from '../../../workbench/viewkit.js';

const HASHES = ['SHA-256', 'SHA-384', 'SHA-512'];

export default toolView({
  name: 'HMAC 计算',
  fields: [
    {
      kind: 'line',
      id: 'hmac-key',
      arg: 'key',
      label: '密钥',
      placeholder: '输入密钥',
      sessionOnly: true
    },
    {
      kind: 'text',
      id: 'hmac-input',
      arg: 'text',
      label: '输入文本',
      placeholder: '输入要计算 HMAC 的文本',
      error: 'hmac-error',
    },
    {
      kind: 'select',
      id: 'hmac-algorithm',
      arg: 'algorithm',
      label: '算法',
      options: HASHES.map((hash) => ({value: hash, caption: hash})),
      selected: HASHES[0],
    },
  ],
  buttons: [{id: 'hmac-calc-btn', caption: '计算 HMAC', icon: 'layers', command: 'hmac'}],
  resultId: 'hmac-result',
});
