// Saving a picture the page made: the host's save dialog, suggesting `name`. Resolves with the
// path written, or '' when the user cancelled; rejects with the message why nothing was written.
import {saveFile} from './files.js';

export async function saveAs(content, name) {
  const bytes = typeof content === 'string' ? await (await fetch(content)).blob() : content;
  return saveFile(bytes, name);
}
