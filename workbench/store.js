// What the page keeps across runs, in files the host writes whole (host/kept_channel.h), never
// half: its settings, small JSON values under names, and each tool's kept state, texts of any
// size under names of their own. Every operation goes to the host in the order it was asked, so a
// read sees the writes before it and no earlier write lands after a later one.
import {postWtf8, readWtf8} from './textchannel.js';

const KEPT = '/bytes/:kept-';
const SETTINGS_NAME = 'settings';
// The settings the page kept in the web view's storage before they moved here.
const OLDER_SETTINGS = {
  theme: 'quillbarn-theme',
  developer: 'quillbarn-developer'
};

let queue = Promise.resolve();

function keptUrl(operation, name) {
  return `${KEPT}${operation}?name=${encodeURIComponent(name)}`;
}

// Runs `operation` after every operation asked for before it; a failure is its own, never the
// next one's.
function inOrder(operation) {
  const done = queue.then(operation);
  queue = done.catch(() => {});
  return done;
}

async function post(operation, name) {
  const response = await fetch(keptUrl(operation, name), {method: 'POST'});
  if (response.status === 404 && operation === 'read') return null;
  if (!response.ok) throw new Error(await response.text());
  return response;
}

// The text kept under `name`, or null. The bytes are decoded a slice at a time.
export async function readKept(name) {
  const response = await inOrder(() => post('read', name));
  return response && (await readWtf8(response)).join('');
}

// Keeps a text (a string or TextPieces) under `name`; a long one goes in parts, each encoded while
// the one before travels.
export function writeKept(name, text) {
  return inOrder(() => postWtf8(':kept-write', `name=${encodeURIComponent(name)}`, text));
}

export function removeKept(name) {
  return inOrder(() => post('remove', name));
}

// Forgets every name that starts with `prefix`.
export function removeAllKept(prefix) {
  return inOrder(() => post('remove-all', prefix));
}

// The settings are read once, before the page draws anything, so the first frame already wears the
// chosen theme: a read from the host of a few bytes, waited for.
function readSettingsNow() {
  try {
    const request = new XMLHttpRequest();
    request.open('POST', keptUrl('read', SETTINGS_NAME), false);
    request.send();
    if (request.status === 200) return asSettings(JSON.parse(request.responseText));
    if (request.status === 404) return olderSettings();
  } catch {
    // Unreadable or damaged: the defaults hold.
  }
  return {};
}

const asSettings = (value) =>
    value !== null && typeof value === 'object' && !Array.isArray(value) ? value : {};

function olderSettings() {
  const older = {};
  for (const [key, storageKey] of Object.entries(OLDER_SETTINGS)) {
    const value = localStorage.getItem(storageKey);
    if (value !== null) older[key] = value;
  }
  return older;
}

const settings = readSettingsNow();

export function getSetting(key, fallback) {
  return Object.hasOwn(settings, key) ? settings[key] : fallback;
}

// Keeps a small JSON value under `key`; the whole of the settings is written at once.
export function setSetting(key, value) {
  settings[key] = value;
  return writeKept(SETTINGS_NAME, JSON.stringify(settings)).catch(() => {});
}
