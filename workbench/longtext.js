// A text too long for the web view to lay out at once (it takes seconds per million characters,
// all of it before the next paint) is shown in rows of one fixed height, and only the rows in view
// are laid out. The box is as tall as all the rows; the rows are found by a walk of the text in
// slices, so neither the first paint nor any step of the walk takes longer for a longer text. A
// line wider than the box is cut into rows of its width, as a short text's lines wrap at any
// character.
import {nextTask} from './nexttask.js';
import {addRowBoxes, placeRows, TALLEST_BOX} from './rowwindow.js';
import {pairSafeEnd} from './utf16.js';

// From this many characters on a text is shown in rows: a shorter one lays out within a frame.
export const LONG_TEXT = 20000;

const WALK_SLICE = 1 << 20;    // code units walked per step
const PROBE = '0'.repeat(64);  // a run whose width gives that of one column

// Where each row starts, in code units; rows grow as the walk goes on.
class Rows {
  constructor() {
    this.starts = new Uint32Array(1024);
    this.count = 0;
    this.next = 0;      // where the next row starts
    this.lineEnd = -1;  // the line break (or the text's end) that ends the line of `next`
  }

  add(start) {
    if (this.count === this.starts.length) {
      const grown = new Uint32Array(this.starts.length * 2);
      grown.set(this.starts);
      this.starts = grown;
    }
    this.starts[this.count++] = start;
  }

  // Walks on from `next` until `until` or the text's end: a row per line, and a row per
  // `columns` code units of a longer line, never between the halves of a surrogate pair.
  walk(text, columns, until) {
    const end = Math.min(until, text.length);
    while (this.next < end) {
      if (this.lineEnd < this.next) {
        const lineBreak = text.indexOf('\n', this.next);
        this.lineEnd = lineBreak < 0 ? text.length : lineBreak;
      }
      this.add(this.next);
      if (this.lineEnd - this.next > columns) {
        this.next = pairSafeEnd(text, this.next + columns);
      } else {
        this.next = this.lineEnd + 1;
      }
    }
  }

  // The row's text without the line break that ends it.
  text(text, row) {
    const start = this.starts[row];
    const end = row + 1 < this.count ? this.starts[row + 1] : text.length;
    return text.charCodeAt(end - 1) === 10 ? text.slice(start, end - 1) : text.slice(start, end);
  }
}

// Lays out the rows in view at the place they take in the whole box.
function draw(view) {
  const {text, rowBox, rows} = view;
  const {first, count, top} = placeRows({...view, count: rows.count});
  const lines = [];
  for (let row = first; row < first + count; row++) lines.push(rows.text(text, row));
  rowBox.style.top = `${top}px`;
  rowBox.textContent = lines.join('\n');
}

// How many code units of plain text fit in a row of the content block.
function columnsOf(content, rowBox, padding) {
  rowBox.textContent = PROBE;
  const columnWidth = rowBox.getBoundingClientRect().width / PROBE.length;
  const width = content.clientWidth - 2 * padding;
  return columnWidth > 0 && width > 0 ? Math.max(8, Math.floor(width / columnWidth)) : 120;
}

// Shows `text`, a string or TextPieces, in the content block `content` (an element in the page,
// empty) row by row.
export function showLongText(content, text) {
  const {space, rowBox} = addRowBoxes(content, 'long-text');

  const style = getComputedStyle(content);
  const padding = parseFloat(style.paddingTop) || 0;
  const rowHeight = parseFloat(style.lineHeight);
  const view = {text, content, space, rowBox, rows: new Rows(), rowHeight, padding};
  // A tall box first, so that the scroll bar takes its width before the rows are measured.
  space.style.height = `${TALLEST_BOX}px`;
  const columns = columnsOf(content, rowBox, padding);
  view.rows.walk(text, columns, WALK_SLICE);
  draw(view);
  content.addEventListener('scroll', () => draw(view), {passive: true});
  // A panel shown while hidden, or made taller, has more rows in view than it drew.
  new ResizeObserver(() => draw(view)).observe(content);
  walkOn(view, columns);
}

async function walkOn(view, columns) {
  const {text, content, rows} = view;
  while (rows.next < text.length) {
    await nextTask();
    if (!content.isConnected) return;
    rows.walk(text, columns, rows.next + WALK_SLICE);
    draw(view);
  }
}
