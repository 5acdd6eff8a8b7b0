// Lists of tool names kept in the settings store as JSON arrays. A damaged or foreign value
// reads as an empty list, never as an error.
import {getSetting, setSetting} from './store.js';

export function readNames(key) {
  const names = getSetting(key, []);
  return Array.isArray(names) ? [...new Set(names.filter((name) => typeof name === 'string'))] : [];
}

export function writeNames(key, names) {
  setSetting(key, names);
}

// Tells the sidebar and the grid that a list of tools changed (favourites.js, recents.js).
export const TOOL_LISTS_CHANGED = 'quillbarn-tool-lists-changed';

export function announceListChange() {
  document.dispatchEvent(new Event(TOOL_LISTS_CHANGED));
}
