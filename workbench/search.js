// Tool search: finds tools by name, by the keywords their declarations give (Chinese and
// English) and the pinyin initials of their Chinese names, then by description, and, when
// nothing else is found, by a keyword or name word with one typo. Highlights the query in names,
// opens results. A text pasted into the field, or read from the clipboard at the user's asking,
// also lists the tools that can take it; choosing one opens that tool with the text.
import {invoke} from './bridge.js';
import {getAllTools, isToolVisible} from './catalogue.js';
import {byId} from './dom.js';
import {escapeAttribute, escapeHtml} from './escape.js';
import {icon} from './icons.js';
import {openToolWithText} from './open_with_text.js';
import {openTool} from './sidebar.js';
import {isDetected, suggestionEntry, suggestTools} from './suggestions.js';

const SEARCH_DELAY_MS = 200;

let searchTimeout = null;

// The text the listed suggestions are for, the markup of the list, and, for a pasted text, the
// field's text it stays listed under.
let suggested = null;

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

// Initials ("sjc") and typo tolerance only serve Latin queries of a few letters: a query of one
// letter would find almost anything.
const LATIN_WORD = /^[a-z0-9]{2,}$/;
const FUZZY_LENGTH = 4;

// Whether `a` becomes `b` by one inserted, removed, replaced or swapped character.
function oneTypoApart(a, b) {
  if (Math.abs(a.length - b.length) > 1 || a === b) return false;
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i++;
  const restA = a.slice(i);
  const restB = b.slice(i);
  return restA.slice(1) === restB.slice(1) || restA.slice(1) === restB ||
      restA === restB.slice(1) ||
      (restA.length > 1 && restA[0] === restB[1] && restA[1] === restB[0] &&
       restA.slice(2) === restB.slice(2));
}

// How well `tool` answers `query`: 0 by its name, 1 by a keyword or the initials of its Chinese
// names, 2 by its description; null when not at all.
function rankOf(tool, query) {
  if (tool.name.toLowerCase().includes(query)) return 0;
  if (tool.keywords.some((keyword) => keyword.toLowerCase().includes(query))) return 1;
  if (LATIN_WORD.test(query) && tool.initials.some((initials) => initials.startsWith(query))) {
    return 1;
  }
  return tool.desc.toLowerCase().includes(query) ? 2 : null;
}

function hasWordOneTypoFrom(tool, query) {
  const words = [...tool.name.toLowerCase().split(/[^a-z0-9]+/), ...tool.keywords];
  return words.some((word) => oneTypoApart(query, word.toLowerCase()));
}

// The visible tools that answer `query`, best first, catalogue order among equals.
export function findTools(query) {
  const visible = getAllTools().filter(isToolVisible);
  const ranked = visible.map((tool) => ({tool, rank: rankOf(tool, query)}))
                     .filter(({rank}) => rank !== null)
                     .sort((a, b) => a.rank - b.rank);
  if (ranked.length > 0 || query.length < FUZZY_LENGTH || !LATIN_WORD.test(query)) {
    return ranked.map(({tool}) => tool);
  }
  return visible.filter((tool) => hasWordOneTypoFrom(tool, query));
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
  const found = findTools(query);
  results.innerHTML = found.length > 0 ? found.map((tool) => resultEntry(tool, query)).join('') :
                                         noResultsLine(query);
  if (suggested?.fieldText === text) results.insertAdjacentHTML('beforeend', suggested.markup);
  results.classList.add('active');
}

function suggestionsMarkup(title, suggestions) {
  return `<div class="search-suggestions-title">${escapeHtml(title)}</div>${
      suggestions.map(suggestionEntry).join('')}`;
}

// Under the results for the pasted text: the tools that take it, as it was pasted (line breaks
// included, which the one-line field drops). A pasted word that is only text is a query.
async function suggestForPaste(event) {
  const pasted = event.clipboardData?.getData('text/plain') ?? '';
  suggested = null;
  const suggestions = await suggestTools(pasted).catch(() => []);
  const input = byId('search-input');
  if (!suggestions.some(isDetected) || input.value.trim() === '') return;
  suggested = {
    text: pasted,
    fieldText: input.value,
    markup: suggestionsMarkup('粘贴的内容可用于', suggestions),
  };
  cancelPendingSearch();
  performSearch(input.value);
}

// The clipboard's text, read by the host at the user's asking, and the tools that take it.
export async function suggestForClipboard() {
  const results = byId('search-results');
  const text = await invoke('read_clipboard').catch(() => '');
  const suggestions = await suggestTools(text).catch(() => []);
  suggested = {text, fieldText: null, markup: ''};
  const none = /\S/.test(text) ? '没有能处理剪贴板内容的工具' : '剪贴板中没有文本';
  results.innerHTML = suggestions.length > 0 ? suggestionsMarkup('剪贴板内容可用于', suggestions) :
                                               `<div class="search-no-results">${none}</div>`;
  results.classList.add('active');
  results.querySelector('.suggestion-item')?.focus();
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

// Enter in the field: the first result, searched at once if the pause has not run out yet.
export function openFirstResult() {
  performSearch(byId('search-input').value);
  const first = byId('search-results').querySelector('.search-result-item:not(.suggestion-item)');
  if (first) openResult(first);
}

function openResult(item) {
  cancelPendingSearch();
  openTool(item.dataset.tool, item.dataset.category);
  byId('search-results').classList.remove('active');
  byId('search-input').value = '';
  byId('search-clear').classList.remove('visible');
}

function openSuggestion(item) {
  if (!suggested) return;
  const {text} = suggested;
  clearSearch();
  suggested = null;
  byId('search-results').classList.remove('active');
  openToolWithText(item.dataset.tool, text);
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
  input.addEventListener('paste', suggestForPaste);
  byId('search-clipboard').addEventListener('click', suggestForClipboard);
  byId('search-results').addEventListener('click', (event) => {
    const item = event.target.closest('.search-result-item');
    if (!item) return;
    if (item.classList.contains('suggestion-item')) {
      openSuggestion(item);
    } else {
      openResult(item);
    }
  });
  document.addEventListener('click', (event) => {
    if (!byId('sidebar-search').contains(event.target)) {
      byId('search-results').classList.remove('active');
    }
  });
}
