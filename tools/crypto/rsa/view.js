// The view of "RSA 密钥生成": the host makes the pair off the page's thread; the two keys are
// shown once, as Base64 DER in plain panels and as PEM to copy or save, and kept nowhere else.
import {showTextPanels} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

// PEM (RFC 7468): the Base64 of the DER in lines of 64 between the label's BEGIN and END lines.
function pem(label, base64) {
  const lines = base64.match(/.{1,64}/g) ?? [];
  return `-----BEGIN ${label}-----\n${lines.join('\n')}\n-----END ${label}-----\n`;
}

function showKeys(container, {publicKey, privateKey}) {
  showTextPanels(container, [
    {title: '公钥', text: publicKey, look: 'key-text'},
    {title: '私钥（请妥善保管）', text: privateKey, look: 'key-text'},
    {
      title: '公钥 (PEM)',
      text: pem('PUBLIC KEY', publicKey),
      look: 'key-text',
      copy: true,
      saveName: 'rsa_public.pem'
    },
    {
      title: '私钥 (PEM)',
      text: pem('PRIVATE KEY', privateKey),
      look: 'key-text',
      copy: true,
      saveName: 'rsa_private.pem',
      secret: true,
    },
  ]);
}

export default toolView({
  name: 'RSA 密钥生成',
  fields: [{
    kind: 'select',
    id: 'rsa-bits',
    arg: 'bits',
    label: '密钥长度',
    options: [1024, 2048, 4096].map((bits) => ({value: bits, caption: `${bits} 位`})),
    selected: 2048,
    error: 'rsa-error',
  }],
  buttons: [{
    id: 'rsa-generate-btn',
    caption: '生成密钥对',
    icon: 'shield',
    command: 'rsa_generate',
    show: showKeys,
    sessionOnly: true,
  }],
  resultId: 'rsa-result',
});
