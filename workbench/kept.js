// Each tool keeps what it holds (its fields, choices and last result) while the app runs, and
// across runs in the host's files. Secrets stay in memory: a field of kind `secret`, a field or a
// button marked `sessionOnly` (a button's mark covers its result), and the files a chooser holds
// are never written, nor are the arguments such a field gave.
//
// The fields are written about half a second after they change, their texts whole; a result when
// it is drawn. A kept view is restored when it opens: at once from memory, or, the first time in a
// run, as soon as the host has read its files, unless the user has changed it meanwhile.
import {showError} from './errorline.js';
import {KeptResult, OpenedFile} from './files.js';
import {nextTask} from './nexttask.js';
import {showCopyResult} from './panels.js';
import {getSetting, readKept, removeAllKept, removeKept, setSetting, writeKept} from './store.js';
import {TextPieces} from './textpieces.js';

const KEEP_SETTING = 'keepToolInput';
const TOOL_PREFIX = 'tool.';
const SAVE_DELAY_MS = 500;
// From this many characters on, a text is kept in a file of its own.
const LARGE_TEXT = 1 << 16;

// Per tool: {fields: {id: value}, result: {button, args, output} or null}.
const kept = new Map();
const pendingSaves = new Map();

export const isKeepingInput = () => getSetting(KEEP_SETTING, true) === true;

// Turning keeping off forgets everything kept, as views then keep nothing.
export function setKeepingInput(on) {
  if (!on) forgetAllTools();
  setSetting(KEEP_SETTING, on);
}

// The start of every name a tool's files are kept under, in the store's plain letters; the final
// dot keeps one tool's names apart from another's.
function keptBase(toolName) {
  const encoded = encodeURIComponent(toolName).replace(
      /[!'()*~.]/g, (c) => `%${c.charCodeAt(0).toString(16).toUpperCase()}`);
  return `${TOOL_PREFIX}${encoded}.`;
}

function forgetPendingSave(toolName) {
  clearTimeout(pendingSaves.get(toolName)?.timer);
  pendingSaves.delete(toolName);
}

export function forgetTool(toolName) {
  kept.delete(toolName);
  forgetPendingSave(toolName);
  forgetWritten(keptBase(toolName));
  removeAllKept(keptBase(toolName)).catch(() => {});
}

// Resolves once the host has forgotten them.
export function forgetAllTools() {
  kept.clear();
  written.clear();
  for (const toolName of [...pendingSaves.keys()]) forgetPendingSave(toolName);
  return removeAllKept(TOOL_PREFIX).catch(() => {});
}

const isSessionOnly = (field) =>
    field.kind === 'secret' || field.kind === 'file' || field.sessionOnly;

// The value of each control, by element id: a check box's state, a chooser's file, a value.
function controls(fields) {
  return fields.flatMap(
      (field) => field.kind === 'checks' ?
          field.boxes.map((box) => ({...box, kind: 'check', parent: field})) :
          [field]);
}

function readControl(control) {
  const element = document.getElementById(control.id);
  if (!element) return undefined;
  if (control.kind === 'check') return element.checked;
  if (control.kind === 'file') return element.files[0];
  return element.value;
}

function writeControl(control, value) {
  const element = document.getElementById(control.id);
  if (!element || value === undefined) return;
  if (control.kind === 'check') {
    element.checked = value === true;
  } else if (control.kind === 'file') {
    const chosen = new DataTransfer();
    chosen.items.add(value);
    element.files = chosen.files;
    document.getElementById(`${control.id}-name`).textContent = value.name;
  } else {
    element.value = value;
    if (control.kind === 'range') {
      document.getElementById(`${control.id}-value`).textContent = `${value}${control.unit ?? ''}`;
    }
  }
}

function onDisk(view, record) {
  const secretIds = new Set(controls(view.fields)
                                .filter((control) => isSessionOnly(control.parent ?? control))
                                .map((control) => control.id));
  const fields =
      Object.fromEntries(Object.entries(record.fields).filter(([id]) => !secretIds.has(id)));
  const result = record.result && !view.sessionOnlyButtons.has(record.result.button) &&
          !heldByHost(record.result) ?
      resultOnDisk(view, record.result) :
      null;
  return {fields, result};
}

// A result on a file too large for its field, or one the host holds whole, lasts for the run
// only: the host's files behind it do not outlive it.
const heldByHost = ({args, output}) => output instanceof KeptResult ||
    Object.values(args).some((value) => value instanceof OpenedFile);

function resultOnDisk(view, {button, args, output}) {
  const withoutSecrets =
      Object.fromEntries(Object.entries(args).filter(([name]) => !view.secretArgs.has(name)));
  return {button, args: withoutSecrets, output};
}

const isLargeText = (value) =>
    value instanceof TextPieces || (typeof value === 'string' && value.length >= LARGE_TEXT);

// The values with each large text in their place as {$text: its file's suffix}, and those texts.
// A large text is written as it is, in parts (workbench/textchannel.js), never inside JSON: the
// JSON text of ten million characters would stop the page for a long moment each time.
function setTextsApart(values, prefix) {
  const small = {};
  const texts = [];
  for (const [key, value] of Object.entries(values)) {
    if (isLargeText(value)) {
      const suffix = `${prefix}${encodeURIComponent(key)}`;
      small[key] = {$text: suffix};
      texts.push([suffix, value]);
    } else {
      small[key] = value;
    }
  }
  return {small, texts};
}

// The texts last written to, or read from, each file: one that has not changed is not written
// again.
const written = new Map();

function writeText(name, text) {
  if (written.get(name) === text) return Promise.resolve();
  written.set(name, text);
  return writeKept(name, text).catch((error) => {
    written.delete(name);
    throw error;
  });
}

function forgetWritten(prefix) {
  for (const name of [...written.keys()]) {
    if (name.startsWith(prefix)) written.delete(name);
  }
}

// The names of the texts written under `prefix` that are not among `names`: a field emptied since,
// or a result that came without a long text. Their texts would otherwise stay in memory, and on
// disk, for the rest of the run.
function textsNoLongerNamed(prefix, names) {
  return [...written.keys()].filter((name) => name.startsWith(prefix) && !names.includes(name));
}

// Every write is asked for at once, so that whatever is asked for after them comes after them all;
// the texts go before the small file that names them.
function save(view, parts) {
  const record = kept.get(view.name);
  if (!record) return Promise.resolve();
  const disk = onDisk(view, record);
  const base = keptBase(view.name);
  const writes = [];
  const stale = [];
  // The texts a part names now, written before it; those it named before, removed after it.
  const writeTexts = (prefixes, texts) => {
    const names = texts.map(([suffix]) => `${base}${suffix}`);
    texts.forEach(([, text], i) => writes.push(writeText(names[i], text)));
    for (const prefix of prefixes) stale.push(...textsNoLongerNamed(`${base}${prefix}`, names));
  };
  if (parts.has('fields')) {
    const fields = setTextsApart(disk.fields, 'text.');
    writeTexts(['text.'], fields.texts);
    writes.push(writeKept(`${base}fields`, JSON.stringify(fields.small)));
  }
  if (parts.has('result') && disk.result) {
    const args = setTextsApart(disk.result.args, 'arg.');
    const output = setTextsApart({output: disk.result.output}, 'result.');
    writeTexts(['arg.', 'result.'], [...args.texts, ...output.texts]);
    const result = {button: disk.result.button, args: args.small, output: output.small.output};
    writes.push(writeKept(`${base}result`, JSON.stringify(result)));
  } else if (parts.has('result')) {
    writeTexts(['arg.', 'result.'], []);
    writes.push(removeKept(`${base}result`));
  }
  for (const name of stale) {
    written.delete(name);
    writes.push(removeKept(name));
  }
  return Promise.all(writes);
}

// Writes the changed parts once the changes have paused for a moment, or at most that moment after
// the first of them.
// A write that fails (a full disk) is told in the view's error line while the view is shown; the
// file keeps what it held.
function scheduleSave(view, part) {
  const pending = pendingSaves.get(view.name);
  if (pending) {
    pending.parts.add(part);
    return;
  }
  const parts = new Set([part]);
  const timer = setTimeout(() => {
    pendingSaves.delete(view.name);
    save(view, parts).catch((error) => {
      if (view.isShown()) showError(view.errorId, `输入未能保存：${error.message}`);
    });
  }, SAVE_DELAY_MS);
  pendingSaves.set(view.name, {timer, parts});
}

// A long text's decoding, its parsing and its drawing each stop the page's thread for a while;
// each has a task of its own, so the window paints and takes input in between.
async function parsed(text) {
  if (text === null) return null;
  await nextTask();
  return JSON.parse(text);
}

// The values with their large texts read back; one whose file is gone is left out.
async function withTexts(base, values) {
  for (const [key, value] of Object.entries(values)) {
    if (typeof value?.$text !== 'string') continue;
    const name = `${base}${value.$text}`;
    const text = await readKept(name);
    if (text === null) {
      delete values[key];
    } else {
      written.set(name, text);
      values[key] = text;
    }
  }
  return values;
}

async function readFromDisk(toolName) {
  const base = keptBase(toolName);
  const [fields, result] =
      await Promise.all([readKept(`${base}fields`), readKept(`${base}result`)]);
  if (fields === null && result === null) return null;
  const record = {fields: await withTexts(base, await parsed(fields) ?? {}), result: null};
  const shown = await parsed(result);
  if (shown) {
    const {output} = await withTexts(base, {output: shown.output});
    record.result = {button: shown.button, args: await withTexts(base, shown.args ?? {}), output};
  }
  await nextTask();
  return record;
}

// Keeps one opening of a view: `view` is {name, fields (flat), buttons, resultId, errorId}. Gives
// resultShown(buttonId, args, output), for the view's runner to tell of each result it draws.
export function keepView(view) {
  if (!isKeepingInput()) return {resultShown() {}};
  const described = {
    ...view,
    isShown: () => body?.isConnected,
    sessionOnlyButtons:
        new Set(view.buttons.filter((button) => button.sessionOnly).map((button) => button.id)),
    secretArgs: new Set(view.fields.filter(isSessionOnly).map((field) => field.arg)),
  };
  const container = document.getElementById(view.resultId);
  const body = container?.parentElement;
  const all = controls(view.fields);

  function capture() {
    const record = kept.get(view.name) ?? {fields: {}, result: null};
    for (const control of all) record.fields[control.id] = readControl(control);
    kept.set(view.name, record);
    scheduleSave(described, 'fields');
  }

  function apply(record) {
    for (const control of all) writeControl(control, record.fields[control.id]);
    const {result} = record;
    const button = result && view.buttons.find((candidate) => candidate.id === result.button);
    if (!button) return;
    try {
      (button.show ?? showCopyResult)(container, result.output, result.args);
    } catch {
      container.replaceChildren();
    }
  }

  body?.addEventListener('input', capture);
  body?.addEventListener('change', capture);
  const inMemory = kept.get(view.name);
  if (inMemory) {
    apply(inMemory);
  } else {
    readFromDisk(view.name)
        .then((record) => {
          // Changed meanwhile, or no longer shown (perhaps cleared): what was read is stale.
          if (!record || kept.has(view.name) || !body?.isConnected) return;
          kept.set(view.name, record);
          apply(record);
        })
        .catch(() => {});
  }

  return {
    resultShown(button, args, output) {
      if (!body?.isConnected) return;
      capture();
      kept.get(view.name).result = {button, args, output};
      scheduleSave(described, 'result');
    },
  };
}
