// The view of "HTTP 状态码查询": the host looks the code up; the card is coloured by its class.
import {escapeHtml} from '../../../workbench/escape.js';
import {showPanel} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

function classLook(code) {
  if (code < 300) return 'success';
  return code < 400 ? 'warning' : 'error';
}

// The reference is the defining RFC; an unofficial code is marked and names who uses it.
function referenceLine(reference, unofficial) {
  const mark = unofficial ? '<span class="http-status-unofficial">非官方</span> ' : '';
  return `<div class="http-status-ref">${mark}${escapeHtml(reference)}</div>`;
}

function showCard(container, {code, phrase, name, description, reference, unofficial}) {
  showPanel(container, `状态码 ${code}`, `<div class="tool-result-content sans-text">
    <div class="http-status-line ${classLook(code)}">${code} ${escapeHtml(phrase)}</div>
    <div class="http-status-name">${escapeHtml(name)}</div>
    <div class="http-status-desc">${escapeHtml(description)}</div>
    ${referenceLine(reference, unofficial)}
  </div>`);
}

export default toolView({
  name: 'HTTP 状态码查询',
  fields: [{
    // A number field holds its text only when that is a valid number, and '' otherwise.
    kind: 'number',
    id: 'http-input',
    arg: 'code',
    label: '输入状态码',
    placeholder: '例如: 200, 404, 500',
    error: 'http-error',
  }],
  buttons: [
    {id: 'http-query-btn', caption: '查询', icon: 'info', command: 'http_status', show: showCard}
  ],
  resultId: 'http-result',
});
