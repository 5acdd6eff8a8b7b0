// Saving a file the page made: the host's download handling puts it in the user's download
// folder under the name given, numbered when that name is taken.
export function saveAs(content, name) {
  const url = content instanceof Blob ? URL.createObjectURL(content) : content;
  const anchor = document.createElement('a');
  anchor.href = url;
  anchor.download = name;
  anchor.click();
  // The download has taken its own reference to the bytes by the next turn.
  if (url !== content) setTimeout(() => URL.revokeObjectURL(url), 0);
}
