// A view's error line: hidden while empty, shown with a message in the user's words.

export function showError(elementId, message) {
  const element = document.getElementById(elementId);
  if (!element) return;
  element.textContent = message;
  element.classList.add('visible');
}

export function hideError(elementId) {
  const element = document.getElementById(elementId);
  if (!element) return;
  element.textContent = '';
  element.classList.remove('visible');
}
