// Tool search: matches names and descriptions, highlights the query in names, opens results.
import {getAllTools, isToolVisible} from './catalogue.js';
import {byId} from './dom.js';
import {escapeAttribute, escapeHtml} from './escape.js';
import {icon} from './icons.js';
import {openTool} from './sidebar.js';

const SEARCH_DELAY_MS = 200;

let searchTimeout = null;

export function escapeRegex(text) {
  return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

// Wraps every case-insensitive occurrence of the query, left to right, in a highlight; the
// name keeps its own letter case.
export function highlight(name, query) {
  const pattern = new RegExp(escapeRegex(query), 'gi');
  let markup = '';
  let last = 0;
  for (const match of name.matchAll(pattern)) {
    markup += escapeHtml(name.slice(last, match.index));
    markup += `<span class="search-result-highlight">${escapeHtml(match[0])}</span>`;
    last = match.index + match[0].length;
  }
  return markup + escapeHtml(name.slice(last));
}

function resultEntry(tool, query) {
  return `<div class="search-result-item" role="button" tabindex="0" data-tool="${
      escapeAttribute(tool.name)}" data-category="${tool.categoryId}">
  <div class="search-result-icon">${icon(tool.icon, 16)}</div>
  <div class="search-result-info">
    <div class="search-result-name">${highlight(tool.name, query)}</div>
    <div class="search-result-category">${escapeHtml(tool.categoryName)}</div>
  </div>
</div>`;
}

function noResultsLine(query) {
  return `<div class="search-no-results">未找到与 "<strong>${
      escapeHtml(query)}</strong>" 相关的工具</div>`;
}

export function performSearch(text) {
  const results = byId('search-results');
  const clear = byId('search-clear');
  if (text.trim() === '') {
    results.classList.remove('active');
    results.innerHTML = '';
    clear.classList.remove('visible');
    return;
  }
  clear.classList.add('visible');
  const query = text.toLowerCase().trim();
  const found = getAllTools().filter(
      (tool) => isToolVisible(tool) &&
          (tool.name.toLowerCase().includes(query) || tool.desc.toLowerCase().includes(query)));
  results.innerHTML = found.length > 0 ? found.map((tool) => resultEntry(tool, query)).join('') :
                                         noResultsLine(query);
  results.classList.add('active');
}

function cancelPendingSearch() {
  clearTimeout(searchTimeout);
  searchTimeout = null;
}

// Reads the field when the timer fires, so a burst of keystrokes searches once for the
// text as it then stands.
function scheduleSearch() {
  cancelPendingSearch();
  searchTimeout = setTimeout(() => {
    searchTimeout = null;
    performSearch(byId('search-input').value);
  }, SEARCH_DELAY_MS);
}

export function clearSearch() {
  cancelPendingSearch();
  const input = byId('search-input');
  input.value = '';
  performSearch('');
}

function openResult(item) {
  cancelPendingSearch();
  openTool(item.dataset.tool, item.dataset.category);
  byId('search-results').classList.remove('active');
  byId('search-input').value = '';
  byId('search-clear').classList.remove('visible');
}

export function attachSearchHandlers() {
  const input = byId('search-input');
  input.addEventListener('input', scheduleSearch);
  input.addEventListener('focus', () => {
    if (input.value.trim() !== '') performSearch(input.value);
  });
  byId('search-clear').addEventListener('click', () => {
    clearSearch();
    input.focus();
  });
  byId('search-results').addEventListener('click', (event) => {
    const item = event.target.closest('.search-result-item');
    if (item) openResult(item);
  });
  document.addEventListener('click', (event) => {
    if (!byId('sidebar-search').contains(event.target)) {
      byId('search-results').classList.remove('active');
    }
  });
}
