// The shown beginning of a text too long for the web view to lay out at once.
import {pairSafeEnd} from './utf16.js';

// Where the shown part ends: at the last line break within the limit when that keeps at least
// half of it, otherwise at the limit, never between the halves of a surrogate pair.
export function previewLength(text, limit) {
  if (text.length <= limit) return text.length;
  const lineBreak = text.lastIndexOf('\n', limit);
  if (lineBreak >= limit / 2) return lineBreak;
  return pairSafeEnd(text, limit);
}

export function countText(count) {
  return count.toLocaleString('en-US');
}
