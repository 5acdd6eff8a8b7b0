// Which of many rows of one height are in view in a scrolling box, and where they go: shared by
// the long text (workbench/longtext.js) and the row list (workbench/rowlist.js), which lay out only
// those rows.

// WebKit lays boxes out in 1/64 px in 32 bits, so no box may be 2^25 px tall: a taller whole is
// drawn in a box of this height, each pixel of scrolling moving through several rows.
export const TALLEST_BOX = 1 << 24;

// Marks `content` (an element in the page, empty) as `look` and puts in it the box as tall as all
// the rows (`${look}-space`) holding the box of the rows in view (`${look}-rows`).
export function addRowBoxes(content, look) {
  content.classList.add(look);
  const space = document.createElement('div');
  space.className = `${look}-space`;
  const rowBox = document.createElement('div');
  rowBox.className = `${look}-rows`;
  space.append(rowBox);
  content.append(space);
  return {space, rowBox};
}

const boxHeightOf = (count, rowHeight) => Math.min(count * rowHeight, TALLEST_BOX);

// Sizes `space` (the box as tall as all the rows, inside the scrolling `content`) and gives the
// rows in view: the first, how many, and the top of the first in the box.
export function placeRows({content, space, count, rowHeight, padding = 0}) {
  const boxHeight = boxHeightOf(count, rowHeight);
  space.style.height = `${boxHeight}px`;
  const {scrollTop, clientHeight, scrollHeight} = content;
  const inView = Math.ceil(clientHeight / rowHeight) + 1;
  const seen = Math.max(0, scrollTop - padding);
  let first;
  if (boxHeight < TALLEST_BOX) {
    first = Math.floor(seen / rowHeight);
  } else {
    const scrolled = scrollTop / Math.max(1, scrollHeight - clientHeight);
    first = Math.round(
        Math.min(1, scrolled) * Math.max(0, count - fitting(content, rowHeight, padding)));
  }
  first = Math.min(first, Math.max(0, count - 1));
  const shown = Math.min(inView, count - first);
  const top =
      boxHeight < TALLEST_BOX ? first * rowHeight : Math.min(seen, boxHeight - shown * rowHeight);
  return {first, count: shown, top};
}

function fitting(content, rowHeight, padding) {
  return Math.max(1, Math.floor((content.clientHeight - 2 * padding) / rowHeight));
}

// The scroll position at which `row` is the first row in view.
export function scrollTopOf({content, count, rowHeight, padding = 0}, row) {
  if (boxHeightOf(count, rowHeight) < TALLEST_BOX) return padding + row * rowHeight;
  const rows = Math.max(1, count - fitting(content, rowHeight, padding));
  return Math.ceil((row / rows) * (content.scrollHeight - content.clientHeight));
}
