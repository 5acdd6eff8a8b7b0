// The tools opened last, newest first, and the setting that turns the list off (and clears it).
import {byId} from './dom.js';
import {switchRow} from './fields.js';
import {announceListChange, readNames, writeNames} from './namelists.js';
import {getSetting, setSetting} from './store.js';

const RECENTS_KEY = 'recentTools';
const RECENTS_ON_KEY = 'recents';
const RECENTS_LIMIT = 8;

export function recentsEnabled() {
  return getSetting(RECENTS_ON_KEY, true) !== false;
}

export function recentNames() {
  return recentsEnabled() ? readNames(RECENTS_KEY).slice(0, RECENTS_LIMIT) : [];
}

export function recordOpened(name) {
  if (!recentsEnabled()) return;
  writeNames(
      RECENTS_KEY, [name, ...recentNames().filter((n) => n !== name)].slice(0, RECENTS_LIMIT));
  announceListChange();
}

function setRecentsEnabled(enabled) {
  if (!enabled) writeNames(RECENTS_KEY, []);
  setSetting(RECENTS_ON_KEY, enabled);
  announceListChange();
}

export function recentsSwitch() {
  return switchRow(
      'recents-toggle', '记录最近使用', '关闭后不再记录，并清空最近使用的工具', recentsEnabled());
}

export function attachRecentsSwitch() {
  byId('recents-toggle')
      .addEventListener('change', (event) => setRecentsEnabled(event.target.checked));
}
