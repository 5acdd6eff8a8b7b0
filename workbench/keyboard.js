// Keyboard reach: Ctrl+K or "/" focuses the search field, Escape clears it, the arrow keys walk
// the result list, and Enter or Space activates any row, card or result that has the focus.
import {byId} from './dom.js';
import {clearSearch} from './search.js';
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

function onShortcut(event) {
  const ctrlK = event.key.toLowerCase() === 'k' && (event.ctrlKey || event.metaKey) &&
      !event.altKey && !event.shiftKey;
  const slash = event.key === '/' && !event.ctrlKey && !event.metaKey && !event.altKey &&
      !isTypingTarget(document.activeElement);
  if (ctrlK || slash) {
    event.preventDefault();
    focusSearch();
  }
}

// Activating a sidebar row redraws the list; this finds the row again so the focus stays put.
function sidebarSelector(element) {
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
  byId('sidebar-search').addEventListener('keydown', onSearchKey);
}
