// Keyboard reach: Ctrl+K, Ctrl+F or "/" focuses the search field, Escape clears it, the arrow
// keys walk the result list and Enter opens the first result or the focused one; Enter or Space
// activates any row, card or result that has the focus. In a tool's view, Enter in a one-line
// field and Ctrl+Enter anywhere run the tool's main action, and Escape leaves a field, then the
// view. "?" or Ctrl+/ shows every shortcut; Ctrl+Shift+V lists the tools that can take the
// clipboard's text.
import {findTool} from './catalogue.js';
import {goBackToGrid} from './content.js';
import {byId} from './dom.js';
import {clearSearch, openFirstResult, suggestForClipboard} from './search.js';
import {toggleShortcutSheet} from './shortcutsheet.js';
import {toggleSidebar} from './sidebar.js';
import {state} from './state.js';

function isTypingTarget(element) {
  return element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement ||
      element instanceof HTMLSelectElement || Boolean(element?.isContentEditable);
}

export function focusSearch() {
  // The collapsed rail hides the field; it has to be visible to take the focus.
  if (state.isSidebarCollapsed) toggleSidebar();
  const input = byId('search-input');
  input.focus();
  input.select();
}

const withControl = (event) => (event.ctrlKey || event.metaKey) && !event.altKey;
const plain = (event) => !event.ctrlKey && !event.metaKey && !event.altKey;

function onShortcut(event) {
  const key = event.key.toLowerCase();
  const search = (withControl(event) && !event.shiftKey && (key === 'k' || key === 'f')) ||
      (key === '/' && plain(event) && !isTypingTarget(document.activeElement));
  const sheet = (withControl(event) && key === '/') ||
      (key === '?' && plain(event) && !isTypingTarget(document.activeElement));
  const clipboard = withControl(event) && event.shiftKey && key === 'v';
  if (search) {
    event.preventDefault();
    focusSearch();
  } else if (clipboard) {
    event.preventDefault();
    if (state.isSidebarCollapsed) toggleSidebar();
    suggestForClipboard();
  } else if (sheet) {
    event.preventDefault();
    toggleShortcutSheet();
  }
}

// The button of the open tool's main action, which its declaration names by its command or, for
// a tool whose work stays in the page, by the button's id.
function mainActionButton() {
  const action = findTool(state.currentToolName)?.mainAction;
  if (!action) return null;
  const name = CSS.escape(action);
  return byId('tool-detail').querySelector(`button[data-command="${name}"], button#${name}`);
}

const isOneLineField = (element) => element instanceof HTMLInputElement &&
    !['checkbox', 'radio', 'range', 'file', 'color', 'button', 'submit'].includes(element.type);

function onViewKey(event) {
  if (state.currentToolName === null || !byId('tool-detail').contains(event.target)) return;
  const runs = event.key === 'Enter' &&
      (withControl(event) || (plain(event) && !event.shiftKey && isOneLineField(event.target)));
  if (runs) {
    const button = mainActionButton();
    if (!button || button.disabled) return;
    event.preventDefault();
    button.click();
  } else if (event.key === 'Escape' && plain(event)) {
    event.preventDefault();
    if (isTypingTarget(event.target)) {
      event.target.blur();
    } else {
      goBackToGrid();
    }
  }
}

// Activating a sidebar row redraws the list; this finds the row again so the focus stays put.
function sidebarSelector(element) {
  const personal = element.closest('.personal-wrapper');
  if (personal) {
    const list = `.personal-wrapper[data-list="${personal.dataset.list}"]`;
    return element.classList.contains('sub-item') ?
        `${list} .sub-item[data-tool="${CSS.escape(element.dataset.tool)}"]` :
        `${list} .category-item`;
  }
  if (!element.closest('#category-list')) return null;
  const wrapper = element.closest('.category-wrapper');
  const category = `.category-wrapper[data-category="${wrapper.dataset.category}"]`;
  if (element.classList.contains('sub-item')) {
    return `${category} .sub-item[data-tool="${CSS.escape(element.dataset.tool)}"]`;
  }
  return element.classList.contains('category-arrow') ? `${category} .category-arrow` :
                                                        `${category} .category-item`;
}

function onActivateKey(event) {
  const target = event.target;
  if (event.key !== 'Enter' && event.key !== ' ') return;
  if (!(target instanceof HTMLElement) || target.getAttribute('role') !== 'button') return;
  event.preventDefault();
  const selector = sidebarSelector(target);
  target.click();
  if (selector && !target.isConnected) document.querySelector(selector)?.focus();
}

function searchResultItems() {
  return [...byId('search-results').querySelectorAll('.search-result-item')];
}

function onSearchKey(event) {
  const input = byId('search-input');
  if (event.key === 'Enter' && event.target === input) {
    event.preventDefault();
    openFirstResult();
    return;
  }
  if (event.key === 'Escape') {
    event.preventDefault();
    clearSearch();
    input.focus();
    return;
  }
  if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
  if (!byId('search-results').classList.contains('active')) return;
  const items = searchResultItems();
  const index = items.indexOf(event.target);
  event.preventDefault();
  if (event.key === 'ArrowDown') {
    items[Math.min(index + 1, items.length - 1)]?.focus();
  } else if (index <= 0) {
    input.focus();
  } else {
    items[index - 1].focus();
  }
}

export function attachKeyboardHandlers() {
  document.addEventListener('keydown', onShortcut);
  document.addEventListener('keydown', onActivateKey);
  document.addEventListener('keydown', onViewKey);
  byId('sidebar-search').addEventListener('keydown', onSearchKey);
}
