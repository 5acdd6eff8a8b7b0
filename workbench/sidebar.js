// The sidebar: the category list with its unfolding tool lists, and collapsing to the icon rail.
import {findTool, getFilteredCategories} from './catalogue.js';
import {openToolDetail, renderTools} from './content.js';
import {byId, settingsRow} from './dom.js';
import {escapeAttribute, escapeHtml} from './escape.js';
import {icon} from './icons.js';
import {state} from './state.js';

// Items of a folded list are out of reach of the Tab key, like they are out of sight.
function toolItem(tool, reachable) {
  const active = tool.name === state.currentToolName ? ' active' : '';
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
    ${category.tools.map((tool) => toolItem(tool, unfolded)).join('')}
  </div>
</div>`;
}

export function renderCategories() {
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

// Every way of opening a tool: the sidebar follows it, then its view opens.
export function openTool(name, categoryId, options) {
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

function onToolGridClick(event) {
  const card = event.target.closest('.tool-card');
  if (!card) return;
  const name = card.querySelector('.tool-card-name').textContent;
  openTool(name, findTool(name)?.categoryId);
}

export function attachNavigationHandlers() {
  byId('sidebar-toggle').addEventListener('click', toggleSidebar);
  byId('sidebar-toggle-btn').addEventListener('click', toggleSidebar);
  byId('category-list').addEventListener('click', onCategoryListClick);
  byId('tool-grid').addEventListener('click', onToolGridClick);
}
