// A result left on show under a new error answers an earlier input: it is dimmed under a line
// that says so, until an action succeeds again and draws its own result.

const NOTE_CLASS = 'earlier-result-note';

export function markResultEarlier(container) {
  if (!container.hasChildNodes() || container.classList.contains('earlier-result')) return;
  container.classList.add('earlier-result');
  const note = document.createElement('div');
  note.className = NOTE_CLASS;
  note.textContent = '上次成功的结果';
  container.prepend(note);
}

export function unmarkResultEarlier(container) {
  container.classList.remove('earlier-result');
  container.querySelector(`:scope > .${NOTE_CLASS}`)?.remove();
}
