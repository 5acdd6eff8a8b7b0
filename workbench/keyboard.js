// Keyboard reach for the search: Ctrl+K or "/" focuses the field, Escape clears it.
import {byId} from './dom.js';
import {clearSearch} from './search.js';
import {toggleSidebar} from './sidebar.js';
import {state} from './state.js';

function isTypingTarget(element) {
  return element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement ||
      element instanceof HTMLSelectElement || element?.isContentEditable;
}

export function focusSearch() {
  // The collapsed rail hides the field; it has to be visible to take the focus.
  if (state.isSidebarCollapsed) toggleSidebar();
  const input = byId('search-input');
  input.focus();
  input.select();
}

function onKeyDown(event) {
  const ctrlK = event.key.toLowerCase() === 'k' && (event.ctrlKey || event.metaKey) &&
      !event.altKey && !event.shiftKey;
  const slash = event.key === '/' && !event.ctrlKey && !event.metaKey && !event.altKey &&
      !isTypingTarget(document.activeElement);
  if (ctrlK || slash) {
    event.preventDefault();
    focusSearch();
  }
}

export function attachKeyboardHandlers() {
  document.addEventListener('keydown', onKeyDown);
  byId('search-input').addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      clearSearch();
    }
  });
}
