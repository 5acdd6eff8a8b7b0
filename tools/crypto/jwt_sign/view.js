// The view of "JWT 签名/验证": the host signs a header and payload into a token and checks a
// token's signature, "exp" and "nbf" at the page's clock. The key stays in its field.
import {showTextPanels} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

function showVerdict(container, verdict) {
  showTextPanels(container, [{title: '验证结果', text: verdict}]);
}

export default toolView({
  name: 'JWT 签名/验证',
  fields: [
    {
      kind: 'text',
      id: 'jwt-sign-header',
      arg: 'header',
      label: '头部 (Header)',
      hint: 'alg：HS256、HS384、HS512、RS256、PS256、ES256、EdDSA',
      value: '{"alg":"HS256","typ":"JWT"}',
      error: 'jwt-sign-error',
    },
    {
      kind: 'text',
      id: 'jwt-sign-payload',
      arg: 'payload',
      label: '载荷 (Payload)',
      placeholder: '{"sub":"1234567890","name":"张三","exp":1900000000}',
    },
    {
      kind: 'secret',
      id: 'jwt-sign-key',
      arg: 'key',
      label: '密钥',
      placeholder: 'HS* 填密钥；其余算法填 PEM 私钥（签名）或 PEM/JWK 公钥（验证）',
    },
    {
      kind: 'text',
      id: 'jwt-sign-token',
      arg: 'token',
      label: '待验证的 JWT',
      placeholder: '粘贴要验证的 JWT，如 eyJhbGciOi…',
    },
  ],
  buttons: [
    {
      id: 'jwt-sign-btn',
      caption: '生成 JWT',
      icon: 'shield',
      command: 'jwt_sign',
      args: ['header', 'payload', 'key'],
    },
    {
      id: 'jwt-verify-btn',
      caption: '验证 JWT',
      icon: 'check',
      secondary: true,
      command: 'jwt_verify',
      args: (values) =>
          ({token: values.token, key: values.key, now: Math.floor(Date.now() / 1000)}),
      show: showVerdict,
    },
  ],
  resultId: 'jwt-sign-result',
});
