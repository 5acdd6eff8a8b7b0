// The view of "HTTP 状态码查询": the host looks the code up; the card is coloured by its class.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {buttonRow, fieldGroup} from '../../../workbench/texttool.js';
import {escapeAttribute, escapeHtml, showPanel, toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = 'HTTP 状态码查询';

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    <label class="tool-form-label" for="http-input">输入状态码</label>
    <input type="number" class="tool-input" id="http-input" placeholder="${
      escapeAttribute('例如: 200, 404, 500')}">
    <div class="tool-error" id="http-error"></div>
  </div>
  ${buttonRow([
    {id: 'http-query-btn', caption: '查询', icon: 'info'}
  ])}
  <div id="http-result"></div>
</div>`;
}

function classColour(code) {
  if (code < 300) return 'var(--success)';
  return code < 400 ? 'var(--warning)' : 'var(--error)';
}

function showCard(container, {code, phrase, name, description}) {
  showPanel(
      container, `状态码 ${code}`,
      `<div class="tool-result-content" style="font-family: var(--font-sans)">
    <div class="http-status-line" style="font-size: 28px; font-weight: 700; text-align: center; padding: 12px 0; color: ${
          classColour(code)}">${code} ${escapeHtml(phrase)}</div>
    <div class="http-status-name" style="text-align: center; font-size: 16px; color: var(--text-primary); padding-bottom: 8px">${
          escapeHtml(name)}</div>
    <div class="http-status-desc" style="font-size: 14px; color: var(--text-secondary); border-top: 1px solid var(--card-border); padding-top: 12px">${
          escapeHtml(description)}</div>
  </div>`);
}

function setup() {
  const runner = createCommandRunner(
      {toolName: NAME, inputId: 'http-input', errorId: 'http-error', resultId: 'http-result'});
  runner.bind('http-query-btn', 'http_status', {
    // A number field holds its text only when that is a valid number, and '' otherwise.
    args: () => ({code: document.getElementById('http-input')?.value ?? ''}),
    show: showCard,
  });
}

export default {name: NAME, render, setup};
