// Lookups of the page skeleton's fixed elements.
export const byId = (id) => document.getElementById(id);

export function setGridShown(shown) {
  byId('tool-grid').style.display = shown ? '' : 'none';
}

// While a tool is open, its own header says where the user is: in a low window the category's
// header and the banner give way to it (styles.css).
export function setDetailShown(shown) {
  byId('tool-detail').classList.toggle('hidden', !shown);
  byId('main-content').classList.toggle('tool-open', shown);
}

export function setHeader(title, description) {
  byId('category-title').textContent = title;
  byId('category-desc').textContent = description;
}

export function settingsRow() {
  return document.querySelector('#settings-item .settings-item');
}

// Draws the icons that the static page skeleton names with data-icon.
export function fillSkeletonIcons(icon) {
  for (const element of document.querySelectorAll('[data-icon]')) {
    element.innerHTML = icon(element.dataset.icon, Number(element.dataset.iconSize) || 24);
  }
}
