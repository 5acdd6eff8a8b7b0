// "发送到…" on a text result: a menu of the tools that take text, those the host detects for the
// result first with why, then the others in catalogue order; choosing one opens it with the
// result as its input. The tool the result came from is not offered.
import {escapeAttribute, escapeHtml} from './escape.js';
import {icon} from './icons.js';
import {openToolWithText, textTakingTools} from './open_with_text.js';
import {state} from './state.js';
import {isDetected, suggestTools} from './suggestions.js';

export function sendToMarkup() {
  return `<button type="button" class="send-btn" aria-haspopup="menu">${
      icon('arrow-up-right', 14)}<span>发送到…</span></button>`;
}

function menuItem({tool, reason}) {
  const why = reason ? `<span class="send-menu-reason">${escapeHtml(reason)}</span>` : '';
  return `<div class="send-menu-item" role="menuitem" tabindex="0" data-tool="${
      escapeAttribute(tool.name)}">${icon(tool.icon, 14)}<span class="send-menu-name">${
      escapeHtml(tool.name)}</span>${why}</div>`;
}

async function menuEntries(text) {
  const from = state.currentToolName;
  const detected =
      (await suggestTools(text).catch(() => []))
          .filter((suggestion) => suggestion.tool.name !== from && isDetected(suggestion));
  const named = new Set(detected.map(({tool}) => tool.name));
  const others = textTakingTools()
                     .filter((tool) => tool.name !== from && !named.has(tool.name))
                     .map((tool) => ({tool, reason: ''}));
  return [...detected, ...others];
}

// Where the menu stands: under the button, its right edge at the button's, or above the button
// when there is more room there. It hangs on the page itself, so that a short result panel does
// not clip it.
function placeMenu(menu, button) {
  const {top, bottom, right} = button.getBoundingClientRect();
  const gap = 4;
  const below = window.innerHeight - bottom - gap;
  const above = top - gap;
  if (below >= menu.offsetHeight || below >= above) {
    menu.style.top = `${bottom + gap}px`;
    menu.style.setProperty('--send-menu-room', `${below - gap}px`);
  } else {
    menu.style.bottom = `${window.innerHeight - top + gap}px`;
    menu.style.setProperty('--send-menu-room', `${above - gap}px`);
  }
  menu.style.right = `${document.documentElement.clientWidth - right}px`;
}

// Wires the "发送到…" of sendToMarkup inside `container` to send `text()`.
export function attachSendTo(container, text) {
  const button = container.querySelector('.send-btn');
  if (!button) return;
  let menu = null;
  const close = () => {
    menu?.remove();
    menu = null;
    document.removeEventListener('click', closeOutside, true);
    document.removeEventListener('scroll', closeOnScroll, true);
    window.removeEventListener('resize', close);
  };
  function closeOutside(event) {
    if (!menu.contains(event.target) && !button.contains(event.target)) close();
  }
  // The page moving under the menu closes it; the menu's own list scrolls.
  function closeOnScroll(event) {
    if (!menu.contains(event.target)) close();
  }
  function onMenuKey(event) {
    const item = event.target.closest('.send-menu-item');
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      item?.click();
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      item?.[event.key === 'ArrowDown' ? 'nextElementSibling' : 'previousElementSibling']?.focus();
    } else if (event.key === 'Escape') {
      event.stopPropagation();
      close();
      button.focus();
    }
  }
  button.addEventListener('click', async () => {
    if (menu) {
      close();
      return;
    }
    const value = String(text());
    const entries = await menuEntries(value);
    if (menu || !button.isConnected) return;
    menu = document.createElement('div');
    menu.className = 'send-menu';
    menu.setAttribute('role', 'menu');
    menu.innerHTML = entries.map(menuItem).join('');
    document.body.append(menu);
    placeMenu(menu, button);
    document.addEventListener('click', closeOutside, true);
    document.addEventListener('scroll', closeOnScroll, true);
    window.addEventListener('resize', close);
    menu.addEventListener('keydown', onMenuKey);
    menu.addEventListener('click', (event) => {
      const item = event.target.closest('.send-menu-item');
      if (!item) return;
      close();
      openToolWithText(item.dataset.tool, value);
    });
    menu.querySelector('.send-menu-item')?.focus({preventScroll: true});
  });
}
