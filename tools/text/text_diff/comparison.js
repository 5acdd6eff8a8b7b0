// The host's rows ([kind, line]) as the view shows them: each row's line numbers in the two
// texts, the removed and added rows that pair up (for the changed part of a changed line), the
// changes, and the shown list, in which long runs of unchanged rows are folded to three rows of
// context on either side until opened.
const CONTEXT = 3;
const SHORTEST_FOLD = 2;  // a fold of one row would take the room of the row itself

// Segments of the shown list: a run of rows shown, or one fold standing for a run.
function segmentsOf(count, changes) {
  const segments = [];
  const push = (start, end, folded) => {
    if (end > start) segments.push({start, end, folded});
  };
  if (changes.length === 0) {
    push(0, count, false);
    return segments;
  }
  const unchanged = (start, end) => {
    const before = start > 0 ? CONTEXT : 0;
    const after = end < count ? CONTEXT : 0;
    if (end - start - before - after < SHORTEST_FOLD) {
      push(start, end, false);
      return;
    }
    push(start, start + before, false);
    push(start + before, end - after, true);
    push(end - after, end, false);
  };
  let at = 0;
  for (const {start, end} of changes) {
    unchanged(at, start);
    push(start, end, false);
    at = end;
  }
  unchanged(at, count);
  return segments;
}

// The last index below `count` whose value is at most `target` (values ascending, the first at
// most `target`).
function lastAtMost(count, valueAt, target) {
  let low = 0;
  let high = count - 1;
  while (low < high) {
    const middle = (low + high + 1) >> 1;
    if (valueAt(middle) <= target) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

export class Comparison {
  constructor(rows) {
    const count = rows.length;
    this.rows = rows;
    this.lineA = new Int32Array(count);  // 0: not a line of that text
    this.lineB = new Int32Array(count);
    this.partner = new Int32Array(count).fill(-1);
    this.changes = [];  // {start, end}: a run of removed rows, then added rows
    let a = 0;
    let b = 0;
    for (let index = 0; index < count;) {
      if (rows[index][0] === 'same') {
        this.lineA[index] = ++a;
        this.lineB[index++] = ++b;
        continue;
      }
      const start = index;
      while (index < count && rows[index][0] === 'removed') this.lineA[index++] = ++a;
      const added = index;
      while (index < count && rows[index][0] === 'added') this.lineB[index++] = ++b;
      for (let k = 0; k < Math.min(added - start, index - added); k++) {
        this.partner[start + k] = added + k;
        this.partner[added + k] = start + k;
      }
      this.changes.push({start, end: index});
    }
    this.segments = segmentsOf(count, this.changes);
    this.measure();
  }

  // Where each segment starts in the shown list, and the list's length.
  measure() {
    this.offsets = new Int32Array(this.segments.length + 1);
    this.segments.forEach(({start, end, folded}, index) => {
      this.offsets[index + 1] = this.offsets[index] + (folded ? 1 : end - start);
    });
    this.shownCount = this.offsets[this.segments.length];
  }

  // What stands at `position` of the shown list: {row} or {fold: segment index, rows: count}.
  at(position) {
    const index = lastAtMost(this.segments.length, (k) => this.offsets[k], position);
    const {start, end, folded} = this.segments[index];
    return folded ? {fold: index, rows: end - start} :
                    {row: start + position - this.offsets[index]};
  }

  // The position in the shown list of a row that is shown.
  positionOf(row) {
    const index = lastAtMost(this.segments.length, (k) => this.segments[k].start, row);
    return this.offsets[index] + row - this.segments[index].start;
  }

  open(fold) {
    this.segments[fold].folded = false;
    this.measure();
  }
}
