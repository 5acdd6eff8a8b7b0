// Lists of tool names kept in the settings store as JSON arrays. A damaged or foreign value
// reads as an empty list, never as an error.
export function readNames(key) {
  try {
    const names = JSON.parse(localStorage.getItem(key) ?? '[]');
    return Array.isArray(names) ? [...new Set(names.filter((name) => typeof name === 'string'))] :
                                  [];
  } catch {
    return [];
  }
}

export function writeNames(key, names) {
  localStorage.setItem(key, JSON.stringify(names));
}

// Tells the sidebar and the grid that a list of tools changed (favourites.js, recents.js).
export const TOOL_LISTS_CHANGED = 'quillbarn-tool-lists-changed';

export function announceListChange() {
  document.dispatchEvent(new Event(TOOL_LISTS_CHANGED));
}
