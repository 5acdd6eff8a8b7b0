// A list of any length whose rows, all of one height, are laid out only where it is scrolled to:
// the web view takes seconds to lay out a few hundred thousand blocks, all before the next paint.
// The rows come as markup from `row(index)`; the height is that of the first one drawn.
import {addRowBoxes, placeRows, scrollTopOf} from './rowwindow.js';

// Lays out the rows in view; unless `changed`, only when others have come into view, so that a
// row under the pointer is not replaced between the press and the release of a click.
function draw(view, changed = false) {
  const {first, count, top} = placeRows(view);
  view.rowBox.style.top = `${top}px`;
  if (!changed && first === view.first && count === view.shown) return;
  view.first = first;
  view.shown = count;
  const html = [];
  for (let index = first; index < first + count; index++) html.push(view.row(index));
  view.rowBox.innerHTML = html.join('');
}

// Shows `count` rows in the scrolling block `content` (an element in the page, empty). Gives
// the list's controls: redraw with a new count (the rows' markup may have changed too), scroll
// so that a row is the first in view, and the first row in view.
export function showRowList(content, {count, row}) {
  const {space, rowBox} = addRowBoxes(content, 'row-list');

  rowBox.innerHTML = count > 0 ? row(0) : '';
  const rowHeight = rowBox.firstElementChild?.getBoundingClientRect().height || 20;
  const view = {content, space, rowBox, count, row, rowHeight, first: 0, shown: 0};
  draw(view, true);
  content.addEventListener('scroll', () => draw(view), {passive: true});
  // A list shown while hidden, or made taller, has more rows in view than it drew.
  new ResizeObserver(() => draw(view)).observe(content);
  return {
    redraw(newCount = view.count) {
      view.count = newCount;
      draw(view, true);
    },
    scrollToRow(index) {
      content.scrollTop = scrollTopOf(view, index);
      draw(view);
    },
    firstInView() {
      draw(view);  // the scroll event may not have come yet
      return view.first;
    },
  };
}
