// The view of "AES 加密/解密": the host encrypts and decrypts; the key stays in its field.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'AES 加密/解密',
  fields: [
    {
      kind: 'line',
      id: 'aes-key',
      arg: 'key',
      label: '密钥',
      sessionOnly: true,
      placeholder: '输入 AES 密钥（16/24/32 位字符）',
      error: 'aes-error',
    },
    {
      kind: 'text',
      id: 'aes-input',
      arg: 'text',
      label: '输入文本',
      placeholder: '输入要加密或解密的文本'
    },
  ],
  buttons: [
    {id: 'aes-encrypt-btn', caption: '加密', icon: 'lock', command: 'aes_encrypt'},
    {id: 'aes-decrypt-btn', caption: '解密', icon: 'lock', command: 'aes_decrypt'},
  ],
  resultId: 'aes-result',
});
