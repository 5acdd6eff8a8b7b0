// Multi-line fields that hold texts of many megabytes. The web view lays out a field's whole text
// when it is set, focused or edited (seconds per million characters), so a field whose text is
// longer than FIELD_PREVIEW_LIMIT shows only its beginning and keeps the rest aside; its `value`
// still reads and writes the whole text, so views and their handlers need not know.
//
// Edits inside the shown part are the field's own, and the hidden rest follows them unchanged. A
// selection that reaches the end of the shown part reaches the end of the whole text, so that
// select-all followed by copy, cut, delete, typing or paste acts on all of it. A paste that makes
// the text long is applied here instead of by the field.
import {countText, previewLength} from './textpreview.js';

const FIELD_PREVIEW_LIMIT = 50000;

const nativeValue = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value');
// A long field's text as it was set, with its shown part and its hidden rest: while the shown part
// is unchanged, the field's value is that text, not the two parts joined again, which would copy
// all of it at once.
const longTexts = new WeakMap();

const shownText = (field) => nativeValue.get.call(field);

function wholeText(field) {
  const shown = shownText(field);
  const long = longTexts.get(field);
  if (!long) return shown;
  return long.shown === shown ? long.text : shown + long.rest;
}

function showNote(field) {
  const next = field.nextElementSibling;
  let note = next?.classList.contains('tool-field-note') ? next : null;
  const rest = longTexts.get(field)?.rest;
  if (!rest) {
    note?.remove();
    return;
  }
  if (!note) {
    note = document.createElement('div');
    note.className = 'tool-field-note';
    field.after(note);
  }
  const shown = shownText(field).length;
  note.textContent = `文本较长（共 ${countText(shown + rest.length)} 个字符），仅显示前 ${
      countText(shown)} 个字符；全选后可复制、剪切、删除或替换全部内容`;
}

// A short part of a long text as a string of its own: a slice shares the whole text's memory, and
// the engine held on to a field's shown part after the field was emptied and its view opened
// afresh (50,000 characters that kept 200 MiB). Two parts joined are copied into one new string.
const ownCopy = (part) => part.length < 2 ? part : part.slice(0, 1) + part.slice(1);

// A field keeps line breaks as single line feeds, as it does for what the user types.
function setWholeText(field, value) {
  const text = value.includes('\r') ? value.replace(/\r\n?/g, '\n') : value;
  const shown = previewLength(text, FIELD_PREVIEW_LIMIT);
  const parts = {text, shown: ownCopy(text.slice(0, shown)), rest: text.slice(shown)};
  if (parts.rest) {
    longTexts.set(field, parts);
  } else {
    longTexts.delete(field);
  }
  nativeValue.set.call(field, parts.shown);
  showNote(field);
}

// The selection in offsets of the whole text.
function wholeSelection(field) {
  const {selectionStart: start, selectionEnd: end} = field;
  const reachesEnd = end > start && end === shownText(field).length;
  return {start, end: reachesEnd ? wholeText(field).length : end};
}

function replaceSelection(field, insertion, inputType) {
  const {start, end} = wholeSelection(field);
  const text = wholeText(field);
  setWholeText(field, text.slice(0, start) + insertion + text.slice(end));
  const caret = Math.min(start + insertion.length, shownText(field).length);
  field.setSelectionRange(caret, caret);
  field.dispatchEvent(new InputEvent('input', {bubbles: true, inputType}));
}

function isLarge(field) {
  return field instanceof HTMLTextAreaElement && longTexts.has(field);
}

function selectionReachesRest(field) {
  return isLarge(field) && wholeSelection(field).end > shownText(field).length;
}

function onPaste(event) {
  const field = event.target;
  if (!(field instanceof HTMLTextAreaElement) || field.readOnly || field.disabled) return;
  const pasted = event.clipboardData?.getData('text/plain') ?? '';
  const {start, end} = wholeSelection(field);
  const length = wholeText(field).length - (end - start) + pasted.length;
  if (!isLarge(field) && length <= FIELD_PREVIEW_LIMIT) return;
  event.preventDefault();
  replaceSelection(field, pasted, 'insertFromPaste');
}

function onCopyOrCut(event) {
  const field = event.target;
  if (!event.clipboardData || !selectionReachesRest(field)) return;
  event.preventDefault();
  const {start, end} = wholeSelection(field);
  event.clipboardData.setData('text/plain', wholeText(field).slice(start, end));
  if (event.type === 'cut' && !field.readOnly) replaceSelection(field, '', 'deleteByCut');
}

const typedInsertions = {
  insertText: (event) => event.data,
  insertReplacementText: (event) => event.data ?? event.dataTransfer?.getData('text/plain'),
  insertFromDrop: (event) => event.dataTransfer?.getData('text/plain'),
  insertLineBreak: () => '\n',
  insertParagraph: () => '\n',
};

// Typing, deleting or dropping over a selection that reaches the hidden rest replaces it too. An
// edit that cannot be cancelled (an input method's) is the field's own, and the rest goes after it.
// Undo and redo are the field's own and leave the rest as it is.
const restsToDrop = new WeakSet();

function onBeforeInput(event) {
  const field = event.target;
  const deletes = event.inputType.startsWith('delete');
  if (!(deletes || event.inputType.startsWith('insert')) || !selectionReachesRest(field)) return;
  const insertion = deletes ? '' : typedInsertions[event.inputType]?.(event);
  if (event.cancelable && typeof insertion === 'string') {
    event.preventDefault();
    replaceSelection(field, insertion, event.inputType);
  } else {
    restsToDrop.add(field);
  }
}

function onInput(event) {
  const field = event.target;
  if (!isLarge(field)) return;
  if (restsToDrop.delete(field)) longTexts.delete(field);
  showNote(field);
}

export function installLargeTextFields() {
  Object.defineProperty(HTMLTextAreaElement.prototype, 'value', {
    ...nativeValue,
    get() {
      return wholeText(this);
    },
    set(value) {
      setWholeText(this, value === null ? '' : String(value));
    },
  });
  document.addEventListener('paste', onPaste, true);
  document.addEventListener('copy', onCopyOrCut, true);
  document.addEventListener('cut', onCopyOrCut, true);
  document.addEventListener('beforeinput', onBeforeInput, true);
  document.addEventListener('input', onInput, true);
}
