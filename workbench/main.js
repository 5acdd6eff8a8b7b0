// Entry of the page script: wires the workbench up and exposes its API as `quillbarn`.
import {getFilteredCategories} from './catalogue.js';
import {renderTools} from './content.js';
import {fillSkeletonIcons} from './dom.js';
import {icon} from './icons.js';
import {attachKeyboardHandlers} from './keyboard.js';
import {installLargeTextFields} from './largefields.js';
import {personalLists} from './personal.js';
import {attachSearchHandlers} from './search.js';
import {attachSettingsEntry, restorePreferences} from './settings.js';
import {attachNavigationHandlers, renderCategories} from './sidebar.js';
import {state} from './state.js';

export {toolViews} from 'quillbarn:tool-views';
export {invoke} from './bridge.js';
export {categories, findTool, getAllTools, getFilteredCategories, getFilteredTools} from './catalogue.js';
export {copyToClipboard} from './clipboard.js';
export {goBackToGrid, initToolEvents, openToolDetail, renderTools, showToolDetail} from './content.js';
export {hideError, showError} from './errorline.js';
export {escapeHtml} from './escape.js';
export {forgetAllTools, isKeepingInput} from './kept.js';
export {focusSearch} from './keyboard.js';
export {showCopyResult} from './panels.js';
export {createDefaultToolView} from './placeholderview.js';
export {escapeRegex, highlight, performSearch} from './search.js';
export {goBackFromSettings, openSettings, renderSettings, setDarkTheme, setDeveloperEnabled} from './settings.js';
export {renderCategories, selectCategory, syncSidebarTool, toggleSidebar} from './sidebar.js';
export {getSetting, readKept, removeKept, setSetting} from './store.js';
export {TextPieces} from './textpieces.js';
export {toolRenderers} from './toolviews.js';
export {toolView, toolViewHeader} from './viewkit.js';
export {icon, state};

installLargeTextFields();

// The first screen shows the tools used last, or the first category for a first start.
function start() {
  restorePreferences();
  fillSkeletonIcons(icon);
  const recents = personalLists().find((list) => list.id === 'recents');
  if (recents) state.currentCategoryId = recents.id;
  renderCategories();
  renderTools(recents?.id ?? getFilteredCategories()[0]?.id ?? 'converters');
  attachNavigationHandlers();
  attachSearchHandlers();
  attachSettingsEntry();
  attachKeyboardHandlers();
}

if (document.readyState === 'loading') {
  document.addEventListener('DOMContentLoaded', start);
} else {
  start();
}
