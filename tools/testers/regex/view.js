// The view of "正则表达式测试": the page's own ECMAScript engine matches, in a Worker that is
// stopped after five seconds so that a runaway pattern never holds the window. Every match is
// listed with its groups, and the test text is shown with the matches marked, both drawn only
// where they are scrolled to.
import {setBusy} from '../../../workbench/commandrunner.js';
import {hideError, showError} from '../../../workbench/errorline.js';
import {showRowPanel, showTextPanels} from '../../../workbench/panels.js';
import {state} from '../../../workbench/state.js';
import {toolView} from '../../../workbench/viewkit.js';

import {matchWorkerMain} from './match_worker.js';
import {MarkedText, Matches} from './matches.js';

const NAME = '正则表达式测试';
const TIME_LIMIT_MS = 5000;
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

function showMatches(text, reply) {
  const result = document.getElementById('regex-result');
  if (reply.count === 0) {
    showTextPanels(result, [{title: '匹配结果', text: '无匹配结果', look: 'no-matches'}]);
    return;
  }
  result.innerHTML = '<div></div><div></div>';
  const [list, marked] = result.children;
  const matches = new Matches(text, reply);
  showRowPanel(
      list, `匹配结果 (${matches.count} 处)`,
      {count: matches.count, row: (match) => matches.rowMarkup(match)});
  const markedText = new MarkedText(matches);
  showRowPanel(
      marked, '测试文本', {count: markedText.count, row: (row) => markedText.rowMarkup(row)});
}

// The kit draws the form; the button is this view's own, since the page itself matches.
function matchOnClick(view) {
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
        showMatches(text, data);
        view.resultShown('regex-test-btn', {}, {text, reply: data});
      }
    };
    setBusy(button, true);
    worker.postMessage({pattern, flags, text});
  });
}

export default toolView({
  name: NAME,
  fields: [
    {
      kind: 'line',
      id: 'regex-pattern',
      label: '正则表达式',
      placeholder: '例如: \\d{3,}',
      look: 'mono-input',
      error: 'regex-error',
    },
    {
      kind: 'checks',
      label: '修饰符',
      boxes:
          FLAGS.map(([flag, caption, checked]) => ({id: `regex-flag-${flag}`, caption, checked})),
    },
    {kind: 'text', id: 'regex-input', label: '测试文本', placeholder: '输入要匹配的测试文本'},
  ],
  buttons: [{
    id: 'regex-test-btn',
    caption: '测试匹配',
    icon: 'check-box-open',
    show: (container, {text, reply}) => showMatches(text, reply),
  }],
  resultId: 'regex-result',
  setup: matchOnClick,
});
