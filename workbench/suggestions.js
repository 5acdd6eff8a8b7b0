// The tools that can take a text, best first, each with why: the host's `detect` reads the
// text's beginning and names them; only tools the sidebar shows and that have a field for text
// are kept.
import {invoke} from './bridge.js';
import {findTool, isToolVisible} from './catalogue.js';
import {escapeAttribute, escapeHtml} from './escape.js';
import {icon} from './icons.js';
import {takesText} from './open_with_text.js';
import {pairSafeEnd} from './utf16.js';

// The host reads no more than 1 MB; one unit more than that tells it that the text goes on.
const DETECTED_UNITS = (1 << 20) + 1;
// The reason the host gives for the tools that take any text.
const ANY_TEXT = '任意文本';

// [{tool, reason}], best first; [] for a blank text.
export async function suggestTools(text) {
  if (!/\S/.test(text)) return [];
  const {rows} = await invoke(
      'detect', {text: text.slice(0, pairSafeEnd(text, DETECTED_UNITS)), now: Date.now()});
  return rows.map(({label, value}) => ({tool: findTool(label), reason: value}))
      .filter(({tool}) => tool && isToolVisible(tool) && takesText(tool.name));
}

// Whether a suggestion says what the text is, rather than that the tool takes any text.
export const isDetected = ({reason}) => reason !== ANY_TEXT;

// One entry of a list of suggestions, in the look of a search result: the tool's icon and name
// and, under them, why.
export function suggestionEntry({tool, reason}) {
  return `<div class="search-result-item suggestion-item" role="button" tabindex="0" data-tool="${
      escapeAttribute(tool.name)}">
  <div class="search-result-icon">${icon(tool.icon, 16)}</div>
  <div class="search-result-info">
    <div class="search-result-name">${escapeHtml(tool.name)}</div>
    <div class="search-result-category suggestion-reason">${escapeHtml(reason)}</div>
  </div>
</div>`;
}
