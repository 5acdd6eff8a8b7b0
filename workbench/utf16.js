// Cutting JS strings, which are UTF-16: a cut must not part the two halves of a surrogate pair.

// Where a cut at `end` falls instead: one code unit earlier when it would follow a high surrogate,
// unless it is the text's end.
export function pairSafeEnd(text, end) {
  const unit = text.charCodeAt(end - 1);
  return end < text.length && unit >= 0xD800 && unit <= 0xDBFF ? end - 1 : end;
}
