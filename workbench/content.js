// The content area: the tool grid of one category and the opening and closing of tool views.
import {findTool, getFilteredCategories} from './catalogue.js';
import {byId, setDetailShown, setGridShown, setHeader} from './dom.js';
import {escapeAttribute, escapeHtml} from './escape.js';
import {addHeaderStar, starButton} from './favourites.js';
import {icon} from './icons.js';
import {forgetTool} from './kept.js';
import {personalLists} from './personal.js';
import {state} from './state.js';
import {runToolSetup, toolRenderers} from './toolviews.js';

const TOOL_SETUP_DELAY_MS = 50;
const CARD_STAGGER_MS = 40;

let pendingToolSetup = null;

// A view's set-up belongs to that view only: once the container shows something else, a
// set-up still waiting must not attach handlers to the new content.
export function cancelPendingToolSetup() {
  clearTimeout(pendingToolSetup);
  pendingToolSetup = null;
}

function toolCard(tool) {
  return `<div class="tool-card" role="button" tabindex="0" title="${
      escapeAttribute(`点击使用 ${tool.name}`)}">
  <div class="tool-card-icon">${icon(tool.icon, 22)}</div>
  <div class="tool-card-info">
    <div class="tool-card-name">${escapeHtml(tool.name)}</div>
    <div class="tool-card-desc">${escapeHtml(tool.desc)}</div>
  </div>
  ${starButton(tool.name)}
</div>`;
}

// A category of the catalogue or one of the user's own lists (personal.js).
function findShownList(id) {
  return [...personalLists(), ...getFilteredCategories()].find((list) => list.id === id);
}

function fillGrid(list) {
  const grid = byId('tool-grid');
  grid.innerHTML = list.tools.map(toolCard).join('');
  // Each card's entrance waits for its place in the grid, a figure no class can hold.
  grid.querySelectorAll('.tool-card').forEach((card, index) => {
    card.style.animationDelay = `${index * CARD_STAGGER_MS}ms`;
  });
  grid.scrollTop = 0;
}

export function renderTools(categoryId) {
  const category = findShownList(categoryId);
  if (!category) return;
  cancelPendingToolSetup();
  setDetailShown(false);
  setGridShown(true);
  setHeader(category.name, category.desc);
  fillGrid(category);
}

// After a change of the user's lists, the grid of one of them shows the list as it now stands,
// without taking the place of an open view; a list that became empty leaves its grid empty.
export function redrawGrid(listId) {
  fillGrid(findShownList(listId) ?? {tools: []});
}

// Opens the view of `name`; `onSetUp` runs once the view has been set up (its kept state put
// back), for a caller that hands the view something of its own.
export function showToolDetail(name, {onSetUp} = {}) {
  const tool = findTool(name);
  if (!tool) return;
  cancelPendingToolSetup();
  state.currentToolName = name;
  setGridShown(false);
  setDetailShown(true);
  const detail = byId('tool-detail');
  detail.innerHTML = toolRenderers[name](tool);
  addHeaderStar(detail, name);
  detail.scrollTop = 0;
  pendingToolSetup = setTimeout(() => {
    pendingToolSetup = null;
    initToolEvents(name);
    onSetUp?.();
  }, TOOL_SETUP_DELAY_MS);
}

export const openToolDetail = showToolDetail;

export function unmarkToolItems() {
  for (const item of document.querySelectorAll('#category-nav .sub-item.active')) {
    item.classList.remove('active');
  }
}

export function goBackToGrid() {
  cancelPendingToolSetup();
  setDetailShown(false);
  setGridShown(true);
  state.currentToolName = null;
  unmarkToolItems();
}

export function initToolEvents(name) {
  if (!findTool(name)) return;
  byId('tool-back-btn')?.addEventListener('click', goBackToGrid);
  // "清空" forgets what the tool kept and opens it afresh.
  byId('tool-clear-btn')?.addEventListener('click', () => {
    forgetTool(name);
    showToolDetail(name);
  });
  runToolSetup(name);
}
