// The view of "JWT 解码": the host decodes the header and the payload; they are shown as two
// panels without copy buttons, and the time claims beside their local and UTC times with the
// token's validity now.
import {showSpreadRows} from '../../../workbench/cards.js';
import {showTextPanels} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

const CLAIM_NAMES = {
  iat: '签发时间 iat',
  nbf: '生效时间 nbf',
  exp: '过期时间 exp'
};

const two = (number) => String(number).padStart(2, '0');

function dateTime(date, utc) {
  const part = (name) => date[`get${utc ? 'UTC' : ''}${name}`]();
  return `${part('FullYear')}-${two(part('Month') + 1)}-${two(part('Date'))} ${
      two(part('Hours'))}:${two(part('Minutes'))}:${two(part('Seconds'))}`;
}

function timeText(seconds) {
  const date = new Date(seconds * 1000);
  if (Number.isNaN(date.getTime())) return `${seconds}（超出可表示的时间范围）`;
  return `${seconds}  本地 ${dateTime(date, false)}  UTC ${dateTime(date, true)}`;
}

// Expired once `exp` is reached; not yet valid before `nbf`.
function validity(times, now) {
  const at = Object.fromEntries(times.map(({name, seconds}) => [name, seconds * 1000]));
  if (at.exp !== undefined && now >= at.exp) return '已过期';
  if (at.nbf !== undefined && now < at.nbf) return '尚未生效';
  return at.exp === undefined ? '未过期（无过期时间）' : '未过期';
}

function showToken(container, {header, payload, times}) {
  showTextPanels(container, [{title: 'Header', text: header}, {title: 'Payload', text: payload}]);
  if (times.length === 0) return;
  const panel = document.createElement('div');
  panel.className = 'tool-result-next';
  panel.id = 'jwt-times';
  container.append(panel);
  const rows =
      times.map(({name, seconds}) => ({label: CLAIM_NAMES[name], value: timeText(seconds)}));
  rows.push({label: '状态', value: validity(times, Date.now())});
  showSpreadRows(panel, '时间', {rows});
}

export default toolView({
  name: 'JWT 解码',
  fields: [{
    kind: 'text',
    id: 'jwt-input',
    arg: 'text',
    label: '输入 JWT Token',
    placeholder: 'eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9...',
    error: 'jwt-error',
  }],
  buttons: [
    {id: 'jwt-decode-btn', caption: '解码', icon: 'shield', command: 'jwt_decode', show: showToken}
  ],
  resultId: 'jwt-result',
});
