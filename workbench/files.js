// Files in and out through the host: its file chooser and save dialog, its decoding of a file's
// text, and the commands it runs on files too large for a field.
import {invoke} from './bridge.js';
import {post} from './bytechannel.js';

// A file too large for a field, opened in the host: its name, size and the host's number for it.
export class OpenedFile {
  constructor({name, size, file}) {
    this.name = name;
    this.size = size;
    this.id = file;
  }
}

// A text result the host keeps whole: its beginning for the panel, its size in bytes.
export class KeptResult {
  constructor({preview, size, result}) {
    this.preview = preview;
    this.size = size;
    this.id = result;
  }

  toString() {
    return this.preview;
  }
}

// The chosen file's {name, text}, an OpenedFile when it is too large for a field, or null when
// the user cancelled; rejects with the host's message.
export async function openTextFile() {
  const opened = await invoke('open_text_file');
  if (!opened) return null;
  return opened.file ? new OpenedFile(opened) : opened;
}

// The file named `name` (the first, when '') of the last drop on the window, which the host opens
// from the drop it saw: as openTextFile resolves.
export async function openDroppedFile(name) {
  const opened = await invoke('open_dropped_file', {name});
  return opened?.file ? new OpenedFile(opened) : opened;
}

// The text of a dropped file (a File), decoded by the host.
export async function readTextFile(file) {
  return (await post(':text-file', '', file)).text();
}

// Runs `command` with `args` and the OpenedFiles `files` ({argument: file}) for the other
// arguments; resolves with the command's reply, or a KeptResult for a text result. `following`
// (signal, onProgress) as invoke() takes it.
export async function runOnFile(command, args, files, following = {}) {
  const ids = Object.fromEntries(Object.entries(files).map(([name, file]) => [name, file.id]));
  const reply = await invoke(
      'run_on_file', {command, args: JSON.stringify(args), files: JSON.stringify(ids)}, following);
  return 'reply' in reply ? reply.reply : new KeptResult(reply);
}

// Saves `content` (a Blob, a typed array or a string) or a KeptResult through the save dialog,
// suggesting `name`; `secret` keeps the file to its owner. Resolves with the path written, or ''
// when the user cancelled; rejects with the message why nothing was written.
export async function saveFile(content, name, {secret = false} = {}) {
  const query = `name=${encodeURIComponent(name)}${secret ? '&secret=1' : ''}`;
  if (content instanceof KeptResult) {
    return (await post(':save', `${query}&result=${content.id}`, new Uint8Array(0))).text();
  }
  return (await post(':save', query, content instanceof Blob ? content : new Blob([content])))
      .text();
}

const UNITS = ['B', 'KB', 'MB', 'GB', 'TB'];

// "12.5 MB"
export function formatSize(bytes) {
  let value = bytes;
  let unit = 0;
  while (value >= 1024 && unit < UNITS.length - 1) {
    value /= 1024;
    unit += 1;
  }
  return `${unit === 0 ? value : value.toFixed(1)} ${UNITS[unit]}`;
}
