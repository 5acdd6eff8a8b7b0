// The sheet of every keyboard shortcut, shown over the page by "?" or Ctrl+/ and closed by the
// same keys, Escape or a click beside it.
import {escapeHtml} from './escape.js';

const SHORTCUTS = [
  ['Ctrl+K、Ctrl+F、/', '搜索工具'],
  ['Enter', '在搜索框中：打开第一个结果'],
  ['↑ ↓', '在搜索结果间移动'],
  ['Ctrl+Shift+V', '列出能处理剪贴板内容的工具'],
  ['Enter', '在单行输入框中：运行工具的主要操作'],
  ['Ctrl+Enter', '在工具中任意位置：运行工具的主要操作'],
  ['Esc', '先离开输入框，再返回工具列表'],
  ['?、Ctrl+/', '显示或关闭本快捷键列表'],
];

function sheetMarkup() {
  const rows = SHORTCUTS.map(
      ([keys, action]) => `<tr><td class="shortcut-keys">${escapeHtml(keys)}</td><td>${
          escapeHtml(action)}</td></tr>`);
  return `<div class="shortcut-sheet-panel">
  <h3 class="shortcut-sheet-title">键盘快捷键</h3>
  <table class="shortcut-table"><tbody>${rows.join('')}</tbody></table>
</div>`;
}

function onSheetKey(event) {
  if (event.key !== 'Escape') return;
  event.preventDefault();
  event.stopImmediatePropagation();
  closeShortcutSheet();
}

export function closeShortcutSheet() {
  document.getElementById('shortcut-sheet')?.remove();
  document.removeEventListener('keydown', onSheetKey, true);
}

export function toggleShortcutSheet() {
  if (document.getElementById('shortcut-sheet')) {
    closeShortcutSheet();
    return;
  }
  const sheet = document.createElement('div');
  sheet.id = 'shortcut-sheet';
  sheet.className = 'shortcut-sheet';
  sheet.setAttribute('role', 'dialog');
  sheet.setAttribute('aria-label', '键盘快捷键');
  sheet.innerHTML = sheetMarkup();
  sheet.addEventListener('click', (event) => {
    if (event.target === sheet) closeShortcutSheet();
  });
  document.body.append(sheet);
  // Ahead of every other Escape handler: the first Escape closes the sheet only.
  document.addEventListener('keydown', onSheetKey, true);
}
