// The comparison as a unified diff, as GNU `diff -u` writes it (three lines of context), so that
// `patch` turns the first text into the second. The rows are lines split at every line feed, the
// last one the text after the final line feed; in a patch that last one is a line without a line
// feed, or no line at all when it is empty.
const CONTEXT = 3;
const MARKS = {
  same: ' ',
  removed: '-',
  added: '+'
};

// The rows as patch lines {kind, line, final}: `final` for a line without a line feed. A row the
// texts share but that ends only one of them differs in its line feed: it is removed and added.
function patchLines(rows) {
  let lastA = -1;
  let lastB = -1;
  rows.forEach(([kind], index) => {
    if (kind !== 'added') lastA = index;
    if (kind !== 'removed') lastB = index;
  });
  const lines = [];
  const add = (kind, line, final) => {
    if (!final || line !== '') lines.push({kind, line, final});
  };
  let heldBack = null;  // ends the second text, so follows the removed rows after it
  rows.forEach(([kind, line], index) => {
    const finalA = index === lastA;
    const finalB = index === lastB;
    if (kind === 'same' && finalA !== finalB) {
      add('removed', line, finalA);
      if (finalA) {
        add('added', line, false);
      } else {
        heldBack = line;
      }
    } else {
      add(kind, line, kind === 'added' ? finalB : finalA);
    }
  });
  if (heldBack !== null) add('added', heldBack, true);
  return removalsFirst(lines);
}

// Each run of changed lines with its removed lines before its added ones, as diff writes them.
function removalsFirst(lines) {
  const ordered = [];
  for (let index = 0; index < lines.length;) {
    if (lines[index].kind === 'same') {
      ordered.push(lines[index++]);
      continue;
    }
    let end = index;
    while (end < lines.length && lines[end].kind !== 'same') end++;
    const run = lines.slice(index, end);
    ordered.push(
        ...run.filter(({kind}) => kind === 'removed'), ...run.filter(({kind}) => kind === 'added'));
    index = end;
  }
  return ordered;
}

const range = (before, count) => {
  const start = count === 0 ? before : before + 1;
  return count === 1 ? `${start}` : `${start},${count}`;
};

// The unified diff of the host's rows ([kind, line]); empty for equal texts.
export function unifiedDiff(rows) {
  const lines = patchLines(rows);
  const n = lines.length;
  // How many lines of each text come before each patch line.
  const beforeA = new Int32Array(n + 1);
  const beforeB = new Int32Array(n + 1);
  lines.forEach(({kind}, index) => {
    beforeA[index + 1] = beforeA[index] + (kind !== 'added');
    beforeB[index + 1] = beforeB[index] + (kind !== 'removed');
  });
  const changed = (index) => lines[index].kind !== 'same';
  const out = [];
  for (let index = 0; index < n;) {
    if (!changed(index)) {
      index++;
      continue;
    }
    const start = Math.max(0, index - CONTEXT);
    let end = index;  // past the last change of the hunk
    for (;;) {
      while (end < n && changed(end)) end++;
      let next = end;
      while (next < n && !changed(next)) next++;
      if (next === n || next - end > 2 * CONTEXT) break;
      end = next;
    }
    const stop = Math.min(n, end + CONTEXT);
    out.push(`@@ -${range(beforeA[start], beforeA[stop] - beforeA[start])} +${
        range(beforeB[start], beforeB[stop] - beforeB[start])} @@\n`);
    for (let k = start; k < stop; k++) {
      const {kind, line, final} = lines[k];
      out.push(`${MARKS[kind]}${line}\n`);
      if (final) out.push('\\ No newline at end of file\n');
    }
    index = stop;
  }
  return out.length === 0 ? '' : `--- a\n+++ b\n${out.join('')}`;
}
