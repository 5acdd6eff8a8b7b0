// Opening a tool with a text in its main input, the way a chosen clipboard suggestion and
// "发送到…" hand a text on: the tool opens as by any other way, then its main input takes the text
// as if the user had pasted it there. Nothing runs by itself.
import {findTool, getAllTools, isToolVisible} from './catalogue.js';
import {byId} from './dom.js';
import {openTool} from './sidebar.js';
import {toolRenderers} from './toolviews.js';

// The views whose main input is not their first text field.
const MAIN_INPUTS = {
  'Bcrypt 哈希': '#bcrypt-hash-input'
};
const TEXT_FIELDS = 'textarea, input[type="text"]';

const mainInput = (root, name) => root.querySelector(MAIN_INPUTS[name] ?? TEXT_FIELDS);

// Whether a view has a field for text, read off the markup it draws (once per tool).
const takesTextCache = new Map();
export function takesText(name) {
  if (!takesTextCache.has(name)) {
    const tool = findTool(name);
    const markup = document.createElement('template');
    markup.innerHTML = tool ? toolRenderers[name](tool) : '';
    takesTextCache.set(name, mainInput(markup.content, name) !== null);
  }
  return takesTextCache.get(name);
}

// The visible tools that take text, in catalogue order.
export function textTakingTools() {
  return getAllTools().filter((tool) => isToolVisible(tool) && takesText(tool.name));
}

// Opens the tool `name` with `text` in its main input; false when it has none.
export function openToolWithText(name, text) {
  const tool = findTool(name);
  if (!tool || !takesText(name)) return false;
  openTool(name, tool.categoryId);
  const field = mainInput(byId('tool-detail'), name);
  field.value = text;
  field.dispatchEvent(new Event('input', {bubbles: true}));
  field.focus();
  return true;
}
