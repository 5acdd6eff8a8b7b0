// Escaping of user text for the markup the views are built from.

// Escapes text for use as element content (the serialisation of a text node). Quotes are
// left alone, so the result is not safe inside a quoted attribute value.
export function escapeHtml(text) {
  return String(text)
      .replace(/&/g, '&amp;')
      .replace(/</g, '&lt;')
      .replace(/>/g, '&gt;')
      .replace(/\u00a0/g, '&nbsp;');
}

// Escapes text for use inside a double-quoted attribute value.
export function escapeAttribute(text) {
  return escapeHtml(text).replace(/"/g, '&quot;');
}
