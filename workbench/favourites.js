// Favourite tools, in the order the user starred them, and the star that toggles one: on each
// tool card and in the open tool's header.
import {escapeAttribute} from './escape.js';
import {icon} from './icons.js';
import {announceListChange, readNames, writeNames} from './namelists.js';

const FAVOURITES_KEY = 'favourites';

export function favouriteNames() {
  return readNames(FAVOURITES_KEY);
}

export function isFavourite(name) {
  return favouriteNames().includes(name);
}

function starContent(starred) {
  return icon(starred ? 'star-filled' : 'star', 16);
}

const starTitle = (starred) => starred ? '取消收藏' : '收藏';

export function starButton(name) {
  const starred = isFavourite(name);
  return `<button type="button" class="favourite-star${
      starred ? ' starred' : ''}" data-favourite="${escapeAttribute(name)}" title="${
      starTitle(starred)}" aria-label="${starTitle(starred)}" aria-pressed="${starred}">${
      starContent(starred)}</button>`;
}

// Every star of the tool on the page shows the new state at once.
function repaintStars(name, starred) {
  for (const star of document.querySelectorAll('.favourite-star')) {
    if (star.dataset.favourite !== name) continue;
    star.classList.toggle('starred', starred);
    star.title = starTitle(starred);
    star.setAttribute('aria-label', starTitle(starred));
    star.setAttribute('aria-pressed', String(starred));
    star.innerHTML = starContent(starred);
  }
}

// A new favourite goes to the end of the list; an unstarred one leaves it.
export function toggleFavourite(name) {
  const names = favouriteNames();
  const starred = !names.includes(name);
  writeNames(FAVOURITES_KEY, starred ? [...names, name] : names.filter((n) => n !== name));
  repaintStars(name, starred);
  announceListChange();
}

// The star beside the open tool's title.
export function addHeaderStar(detail, name) {
  const title = detail.querySelector('.tool-detail-header .tool-detail-title');
  title?.insertAdjacentHTML('afterend', starButton(name));
  detail.querySelector('.tool-detail-header .favourite-star')
      ?.addEventListener('click', () => toggleFavourite(name));
}
