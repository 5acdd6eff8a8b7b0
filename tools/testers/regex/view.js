// The view of "正则表达式测试": the page's own ECMAScript engine matches, in a Worker that is
// stopped after five seconds so that a runaway pattern never holds the window.
import {setBusy} from '../../../workbench/commandrunner.js';
import {state} from '../../../workbench/state.js';
import {buttonRow, fieldGroup} from '../../../workbench/texttool.js';
import {escapeHtml, hideError, showError, showPanel, toolViewHeader} from '../../../workbench/viewkit.js';

import {matchWorkerMain} from './match_worker.js';

const NAME = '正则表达式测试';
const TIME_LIMIT_MS = 5000;
// Drawing is slow past a few thousand blocks; the header still counts every match.
const SHOWN_MATCHES = 1000;
const FLAGS = [
  ['g', '全局 (g)', true],
  ['i', '忽略大小写 (i)', false],
  ['m', '多行 (m)', false],
  ['s', '点号匹配所有 (s)', false],
];

let workerUrl = null;
function startWorker() {
  workerUrl ??= URL.createObjectURL(
      new Blob([`(${matchWorkerMain.toString()})();`], {type: 'text/javascript'}));
  return new Worker(workerUrl);
}

function render(tool) {
  const boxes = FLAGS.map(
      ([flag, caption, checked]) => `
      <label class="tool-checkbox"><input type="checkbox" id="regex-flag-${flag}"${
          checked ? ' checked' : ''}>${escapeHtml(caption)}</label>`);
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    ${fieldGroup({
    id: 'regex-pattern',
    label: '正则表达式',
    placeholder: '例如: \\d{3,}',
    singleLine: true
  })}
    <div class="tool-error" id="regex-error"></div>
  </div>
  <div class="tool-form-group">
    <label class="tool-form-label">修饰符</label>
    <div class="tool-checkbox-group">${boxes.join('')}
    </div>
  </div>
  <div class="tool-form-group">
    ${fieldGroup({
    id: 'regex-input',
    label: '测试文本',
    placeholder: '输入要匹配的测试文本'
  })}
  </div>
  ${
      buttonRow([
        {id: 'regex-test-btn', caption: '测试匹配', icon: 'check-box-open'}
      ])}
  <div id="regex-result"></div>
</div>`;
}

function showMatches(matches) {
  if (matches.length === 0) {
    showPanel(
        'regex-result', '匹配结果',
        `<div class="tool-result-content" style="font-family: var(--font-sans); color: var(--text-muted); text-align: center; padding: 16px">无匹配结果</div>`);
    return;
  }
  const blocks =
      matches.slice(0, SHOWN_MATCHES)
          .map(
              ([
                position, text
              ]) => `<div class="tool-result-content" style="border-bottom: 1px solid var(--card-border); font-family: var(--font-sans); font-size: 13px">第 ${
                  position} 位: <code style="background: var(--primary-light); padding: 2px 6px; border-radius: 4px; font-weight: 600">${
                  escapeHtml(text)}</code></div>`);
  const note = matches.length > SHOWN_MATCHES ?
      `<div class="tool-result-note">仅显示前 ${SHOWN_MATCHES.toLocaleString('en-US')} 处</div>` :
      '';
  showPanel('regex-result', `匹配结果 (${matches.length} 处)`, blocks.join('') + note);
}

function setup() {
  const button = document.getElementById('regex-test-btn');
  const result = document.getElementById('regex-result');
  if (!button || !result) return;
  button.addEventListener('click', () => {
    hideError('regex-error');
    const pattern = document.getElementById('regex-pattern').value;
    if (pattern === '') {
      showError('regex-error', '请输入正则表达式');
      return;
    }
    const flags = FLAGS.filter(([flag]) => document.getElementById(`regex-flag-${flag}`).checked)
                      .map(([flag]) => flag)
                      .join('');
    const text = document.getElementById('regex-input').value;
    const stillShown = () => result.isConnected && state.currentToolName === NAME;

    const worker = startWorker();
    const finish = () => {
      clearTimeout(timer);
      worker.terminate();
      setBusy(button, false);
    };
    const timer = setTimeout(() => {
      finish();
      if (stillShown()) showError('regex-error', '匹配超时: 表达式运行超过 5 秒');
    }, TIME_LIMIT_MS);
    worker.onmessage = ({data}) => {
      finish();
      if (!stillShown()) return;
      if (data.error !== undefined) {
        showError('regex-error', `无效的正则表达式: ${data.error}`);
      } else if (data.failure !== undefined) {
        showError('regex-error', `匹配失败: ${data.failure}`);
      } else {
        showMatches(data.matches);
      }
    };
    setBusy(button, true);
    worker.postMessage({pattern, flags, text});
  });
}

export default {name: NAME, render, setup};
