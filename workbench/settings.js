// The settings view, the stored preferences (theme, developer mode, keeping each tool's input,
// recently used) and the About card.
import {followDesktopTheme} from './colour_scheme.js';
import {cancelPendingToolSetup, unmarkToolItems} from './content.js';
import {byId, setDetailShown, setGridShown, setHeader, settingsRow} from './dom.js';
import {escapeAttribute, escapeHtml} from './escape.js';
import {switchRow} from './fields.js';
import {icon} from './icons.js';
import {forgetAllTools, isKeepingInput, setKeepingInput} from './kept.js';
import {attachRecentsSwitch, recentsSwitch} from './recents.js';
import {renderCategories, unmarkCategoryRows} from './sidebar.js';
import {state} from './state.js';
import {getSetting, setSetting} from './store.js';
import {toolViewHeader} from './viewkit.js';

const THEME_KEY = 'theme';
const DEVELOPER_KEY = 'developer';

// QUILLBARN_VERSION is the build's version, put in by the bundler.
const APP_VERSION = `v${QUILLBARN_VERSION}`;
const MAKER = {
  name: '匠匣工作室',
  email: 'hello@quillbarn.example',
  handle: '@quillbarn',
  caption: '扫一扫，关注抖音号 @quillbarn',
};

// The user picked a theme once the switch has stored one of its two values.
const themePicked = () => ['dark', 'light'].includes(getSetting(THEME_KEY));

// The desktop's light look is the page's default one, which has no attribute.
function showDesktopTheme(dark) {
  state.isDarkTheme = dark;
  if (dark) {
    document.documentElement.dataset.theme = 'dark';
  } else {
    delete document.documentElement.dataset.theme;
  }
  const themeSwitch = byId('theme-toggle');
  if (themeSwitch) themeSwitch.checked = dark;
}

// Only the exact values the switches write change a default; anything else is ignored. Until a
// theme is picked, the theme is the desktop's.
export function restorePreferences() {
  if (getSetting(THEME_KEY) === 'dark') {
    state.isDarkTheme = true;
    document.documentElement.dataset.theme = 'dark';
  }
  followDesktopTheme(() => !themePicked(), showDesktopTheme);
  if (getSetting(DEVELOPER_KEY) === '0') state.isDeveloperEnabled = false;
}

export function setDarkTheme(dark) {
  state.isDarkTheme = dark;
  document.documentElement.dataset.theme = dark ? 'dark' : 'light';
  setSetting(THEME_KEY, dark ? 'dark' : 'light');
}

export function setDeveloperEnabled(enabled) {
  state.isDeveloperEnabled = enabled;
  setSetting(DEVELOPER_KEY, enabled ? '1' : '0');
  renderCategories();
}

function aboutLine(label, valueMarkup) {
  return `<div class="about-line"><strong>${label}</strong>${valueMarkup}</div>`;
}

function aboutCard() {
  const mail = `<a href="mailto:${escapeAttribute(MAKER.email)}">${escapeHtml(MAKER.email)}</a>`;
  const handle =
      `<span class="contact-handle" id="contact-handle">${escapeHtml(MAKER.handle)}</span>`;
  const lines = [
    aboutLine('版本：', APP_VERSION),
    aboutLine('描述：', '一款面向开发者和普通用户的跨平台多功能工具箱'),
    aboutLine('作者：', escapeHtml(MAKER.name)),
    aboutLine('邮箱：', mail),
    aboutLine('抖音：', handle),
  ];
  return `<div class="tool-form-group about-group">
    <label class="tool-form-label">关于匠匣</label>
    <div class="about-info">
      ${lines.join('\n')}
    </div>
  </div>`;
}

// Kept outside the card: cards clip their content, and while a card's entrance animation runs
// its transform would pin a fixed box to the card.
function contactPopup() {
  return `<div class="contact-popup" id="contact-popup">
    <img src="assets/douyin.jpg" alt="">
    <div class="contact-caption">${escapeHtml(MAKER.caption)}</div>
  </div>`;
}

function clearKeptRow() {
  return `<div class="toggle-row">
  <div class="toggle-label">
    <span class="toggle-label-title">清除已保存的输入</span>
    <span class="toggle-label-desc">清空所有工具记住的字段与结果</span>
  </div>
  <button type="button" class="tool-btn tool-btn-secondary" id="clear-kept-btn">${
      icon('x', 16)}<span>清除</span></button>
</div>`;
}

function settingsView() {
  const header = toolViewHeader({name: '设置', icon: 'gear'});
  const themeSwitch =
      switchRow('theme-toggle', '深色主题', '切换浅色/深色显示主题', state.isDarkTheme);
  const developerSwitch = switchRow(
      'developer-toggle', '开发者模式', '关闭后仅显示非开发者工具', state.isDeveloperEnabled);
  const keepSwitch = switchRow(
      'keep-input-toggle', '记住各工具的输入', '关闭后各工具每次打开都从空白开始，不再保存输入',
      isKeepingInput());
  return `${header}
<div class="tool-detail-body">
  <div class="tool-card settings-card static-card">
    <div class="tool-form-group">
      <label class="tool-form-label">偏好设置</label>
      ${themeSwitch}
      ${developerSwitch}
      ${keepSwitch}
      ${clearKeptRow()}
      ${recentsSwitch()}
    </div>
    ${aboutCard()}
  </div>
  ${contactPopup()}
</div>`;
}

// The contact box floats above and to the right of the handle, fixed to the window so the
// scrolling view cannot clip it, and kept inside the window when the handle sits high. It is
// placed again once the picture has loaded and the box has its full height.
function placeContactPopup() {
  const popup = byId('contact-popup');
  const anchor = byId('contact-handle')?.getBoundingClientRect();
  if (!popup || !anchor || !popup.classList.contains('shown')) return;
  popup.style.left = `${anchor.right + 8}px`;
  popup.style.top = `${Math.max(8, anchor.top - 8 - popup.offsetHeight)}px`;
}

function showContactPopup() {
  byId('contact-popup').classList.add('shown');
  placeContactPopup();
}

function hideContactPopup() {
  byId('contact-popup').classList.remove('shown');
}

function attachSettingsHandlers() {
  byId('tool-back-btn').addEventListener('click', goBackFromSettings);
  byId('theme-toggle').addEventListener('change', (event) => setDarkTheme(event.target.checked));
  byId('developer-toggle')
      .addEventListener('change', (event) => setDeveloperEnabled(event.target.checked));
  byId('keep-input-toggle')
      .addEventListener('change', (event) => setKeepingInput(event.target.checked));
  byId('clear-kept-btn').addEventListener('click', forgetAllTools);
  attachRecentsSwitch();
  const handle = byId('contact-handle');
  handle.addEventListener('mouseenter', showContactPopup);
  handle.addEventListener('mouseleave', hideContactPopup);
  byId('contact-popup').querySelector('img').addEventListener('load', placeContactPopup);
}

export function renderSettings() {
  cancelPendingToolSetup();
  setHeader('设置', '自定义应用偏好与选项');
  setGridShown(false);
  setDetailShown(true);
  const detail = byId('tool-detail');
  detail.innerHTML = settingsView();
  detail.scrollTop = 0;
  attachSettingsHandlers();
}

export function openSettings() {
  state.currentToolName = null;
  unmarkCategoryRows();
  settingsRow().classList.add('active');
  renderSettings();
}

export function goBackFromSettings() {
  setDetailShown(false);
  setGridShown(true);
  state.currentToolName = null;
  unmarkToolItems();
  unmarkCategoryRows();
  const id = state.currentCategoryId;
  document
      .querySelector(`#category-list .category-item[data-category="${
          id}"], #personal-list .category-item[data-list="${id}"]`)
      ?.classList.add('active');
}

export function attachSettingsEntry() {
  byId('settings-item').addEventListener('click', openSettings);
}
