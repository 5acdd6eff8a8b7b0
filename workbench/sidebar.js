// The sidebar: the user's own lists, the category list with its unfolding tool lists, and
// collapsing to the icon rail.
import {findTool, getFilteredCategories} from './catalogue.js';
import {openToolDetail, redrawGrid, renderTools} from './content.js';
import {byId, settingsRow} from './dom.js';
import {escapeAttribute, escapeHtml} from './escape.js';
import {toggleFavourite} from './favourites.js';
import {icon} from './icons.js';
import {TOOL_LISTS_CHANGED} from './namelists.js';
import {isPersonalList, personalLists} from './personal.js';
import {recordOpened} from './recents.js';
import {state} from './state.js';

// Items of a folded list are out of reach of the Tab key, like they are out of sight.
function toolItem(tool, reachable, marked) {
  const active = marked ? ' active' : '';
  return `<div class="sub-item${active}" data-tool="${
      escapeAttribute(tool.name)}" role="button" tabindex="${reachable ? 0 : -1}">
      <span class="sub-item-icon">${icon(tool.icon, 15)}</span>
      <span class="sub-item-name">${escapeHtml(tool.name)}</span>
    </div>`;
}

function categoryEntry(category) {
  const unfolded = state.expandedCategories.has(category.id);
  const expanded = unfolded ? ' expanded' : '';
  const active = category.id === state.currentCategoryId ? ' active' : '';
  return `<div class="category-wrapper${expanded}" data-category="${category.id}">
  <div class="category-item${active}" data-category="${category.id}" role="button" tabindex="0">
    <span class="category-icon">${icon(category.icon, 18)}</span>
    <span class="category-name">${escapeHtml(category.name)}</span>
    <span class="category-count">${category.tools.length}</span>
    <span class="category-arrow" role="button" tabindex="0" aria-label="展开或收起">${
      icon('chevron-down', 16)}</span>
  </div>
  <div class="category-sub-list">
    ${
      category.tools.map((tool) => toolItem(tool, unfolded, tool.name === state.currentToolName))
          .join('')}
  </div>
</div>`;
}

// A list of the user's own always shows its tools; only the list being looked at marks one.
function personalEntry(list) {
  const here = list.id === state.currentCategoryId;
  const items =
      list.tools.map((tool) => toolItem(tool, true, here && tool.name === state.currentToolName));
  return `<div class="personal-wrapper" data-list="${list.id}">
  <div class="category-item${here ? ' active' : ''}" data-list="${
      list.id}" role="button" tabindex="0">
    <span class="category-icon">${icon(list.icon, 18)}</span>
    <span class="category-name">${escapeHtml(list.name)}</span>
    <span class="category-count">${list.tools.length}</span>
  </div>
  <div class="category-sub-list">
    ${items.join('')}
  </div>
</div>`;
}

export function renderCategories() {
  byId('personal-list').innerHTML = personalLists().map(personalEntry).join('');
  byId('category-list').innerHTML = getFilteredCategories().map(categoryEntry).join('');
}

export function unmarkCategoryRows() {
  for (const row of document.querySelectorAll('.category-item.active')) {
    row.classList.remove('active');
  }
}

export function syncSidebarTool(name, categoryId) {
  if (categoryId && categoryId !== state.currentCategoryId) state.currentCategoryId = categoryId;
  state.currentToolName = name;
  settingsRow().classList.remove('active');
  renderCategories();
}

// Every way of opening a tool: it becomes the most recent, the sidebar follows it, then its view
// opens.
export function openTool(name, categoryId, options) {
  recordOpened(name);
  syncSidebarTool(name, categoryId);
  openToolDetail(name, options);
}

export function selectCategory(categoryId) {
  state.currentToolName = null;
  settingsRow().classList.remove('active');
  state.currentCategoryId = categoryId;
  renderCategories();
  renderTools(categoryId);
}

export function toggleSidebar() {
  state.isSidebarCollapsed = !state.isSidebarCollapsed;
  const sidebar = byId('sidebar');
  const button = byId('sidebar-toggle-btn');
  sidebar.classList.toggle('collapsed', state.isSidebarCollapsed);
  sidebar.classList.toggle('manual-collapsed', state.isSidebarCollapsed);
  if (state.isSidebarCollapsed) {
    button.title = '展开侧边栏';
    for (const wrapper of document.querySelectorAll('.category-wrapper.expanded')) {
      setFolded(wrapper, true);
    }
    state.expandedCategories.clear();
  } else {
    button.title = '收起侧边栏';
  }
}

function setFolded(wrapper, folded) {
  wrapper.classList.toggle('expanded', !folded);
  wrapper.classList.toggle('unfolding', !folded);
  for (const item of wrapper.querySelectorAll('.sub-item')) item.tabIndex = folded ? -1 : 0;
}

function toggleFold(wrapper) {
  if (state.isSidebarCollapsed) return;
  const categoryId = wrapper.dataset.category;
  const unfold = !wrapper.classList.contains('expanded');
  setFolded(wrapper, !unfold);
  if (unfold) {
    state.expandedCategories.add(categoryId);
  } else {
    state.expandedCategories.delete(categoryId);
  }
}

// One listener for the whole list: tool item first, then fold arrow, then the category row.
function onCategoryListClick(event) {
  const toolItemElement = event.target.closest('.sub-item');
  if (toolItemElement) {
    const wrapper = toolItemElement.closest('.category-wrapper');
    openTool(toolItemElement.dataset.tool, wrapper.dataset.category);
    return;
  }
  if (event.target.closest('.category-arrow')) {
    toggleFold(event.target.closest('.category-wrapper'));
    return;
  }
  const row = event.target.closest('.category-item');
  if (row) selectCategory(row.dataset.category);
}

function onPersonalListClick(event) {
  const item = event.target.closest('.sub-item');
  const list = event.target.closest('.personal-wrapper')?.dataset.list;
  if (item) {
    openTool(item.dataset.tool, list);
  } else if (event.target.closest('.category-item')) {
    selectCategory(list);
  }
}

// A card of one of the user's own lists opens its tool within that list.
function onToolGridClick(event) {
  const star = event.target.closest('.favourite-star');
  if (star) {
    toggleFavourite(star.dataset.favourite);
    return;
  }
  const card = event.target.closest('.tool-card');
  if (!card) return;
  const name = card.querySelector('.tool-card-name').textContent;
  openTool(
      name,
      isPersonalList(state.currentCategoryId) ? state.currentCategoryId :
                                                findTool(name)?.categoryId);
}

// The sidebar shows the lists as they now stand, and so does the grid of one of them, also
// behind an open view, so that "返回" finds it up to date.
function onToolListsChanged() {
  renderCategories();
  if (isPersonalList(state.currentCategoryId)) redrawGrid(state.currentCategoryId);
}

export function attachNavigationHandlers() {
  byId('sidebar-toggle').addEventListener('click', toggleSidebar);
  byId('sidebar-toggle-btn').addEventListener('click', toggleSidebar);
  byId('personal-list').addEventListener('click', onPersonalListClick);
  byId('category-list').addEventListener('click', onCategoryListClick);
  byId('tool-grid').addEventListener('click', onToolGridClick);
  document.addEventListener(TOOL_LISTS_CHANGED, onToolListsChanged);
}
