// The look in the real window: palettes, narrow-page rules, card clamping, the collapsed rail
// and the line icons, read back as computed styles.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';

import {catalogue as readCatalogue} from '../../tools/declarations.mjs';
import {icon, iconKeys} from '../../workbench/icons.js';

import {reloadPage, useApp} from './lib/use-app.js';

const catalogue = readCatalogue();

// Token, light value, dark value, as the computed custom property reads.
const PALETTE = [
  ['--sidebar-bg', '#f8f9fc', '#1a1b26'],
  ['--sidebar-hover', '#eef0f5', '#24253a'],
  ['--sidebar-active', '#e8eaf6', '#2d2e44'],
  ['--primary', '#4f46e5', '#818cf8'],
  ['--primary-light', '#eef0ff', '#2d2e44'],
  ['--primary-dark', '#4338ca', '#6366f1'],
  ['--text-primary', '#1e1e2e', '#e2e8f0'],
  ['--text-secondary', '#6b7280', '#94a3b8'],
  ['--text-muted', '#9ca3af', '#64748b'],
  ['--bg-main', '#ffffff', '#0f0f1a'],
  ['--card-bg', '#ffffff', '#1a1b26'],
  ['--card-border', '#e5e7eb', '#2d2e44'],
  [
    '--card-shadow', '0 1px 3px rgba(0, 0, 0, 0.04), 0 1px 2px rgba(0, 0, 0, 0.06)',
    '0 1px 3px rgba(0, 0, 0, 0.2), 0 1px 2px rgba(0, 0, 0, 0.3)'
  ],
  [
    '--card-shadow-hover', '0 10px 25px rgba(0, 0, 0, 0.08), 0 4px 10px rgba(0, 0, 0, 0.04)',
    '0 10px 25px rgba(0, 0, 0, 0.4), 0 4px 10px rgba(0, 0, 0, 0.3)'
  ],
  ['--sidebar-width', '240px', '240px'],
  ['--sidebar-collapsed', '60px', '60px'],
  ['--radius-sm', '8px', '8px'],
  ['--radius-md', '12px', '12px'],
  ['--radius-lg', '16px', '16px'],
  ['--success', '#10b981', '#10b981'],
  ['--error', '#ef4444', '#ef4444'],
  ['--warning', '#f59e0b', '#f59e0b'],
];

// Page probes, run inside the window.
function readTokens(theme, names) {
  const root = document.documentElement;
  if (theme) {
    root.setAttribute('data-theme', theme);
  } else {
    root.removeAttribute('data-theme');
  }
  const style = getComputedStyle(root);
  const tokens = Object.fromEntries(
      names.map((name) => [name, style.getPropertyValue(name).trim().toLowerCase()]));
  const errorLine = document.getElementById('style-probe-error');
  const errorStyle = getComputedStyle(errorLine);
  return {
    tokens,
    page: getComputedStyle(document.body).backgroundColor,
    errorBox: [errorStyle.backgroundColor, errorStyle.borderTopColor, errorStyle.display],
  };
}

function openViewWithError() {
  window.quillbarn.showToolDetail('JSON <> YAML');
  const body = document.querySelector('#tool-detail .tool-detail-body');
  body.insertAdjacentHTML('beforeend', '<div class="tool-error" id="style-probe-error"></div>');
  window.quillbarn.showError('style-probe-error', '输入不是有效的 JSON 格式');
}

// Lays the page out again in a frame of the given width, so the narrow-page rules can be read
// without resizing the window below its minimum. The grid is then narrowed to each of
// gridWidths (its content width) to count the columns that fit.
function framePage(width, sidebarClasses, gridWidths) {
  document.getElementById('style-probe-frame')?.remove();
  const frame = document.createElement('iframe');
  frame.id = 'style-probe-frame';
  frame.style.cssText =
      `position: fixed; left: 0; top: 0; width: ${width}px; height: 700px; border: 0; z-index: -1`;
  // Classes go into the markup, so the frame starts in that state instead of transitioning to it.
  const app = document.getElementById('app').cloneNode(true);
  app.querySelector('#sidebar').className = ['sidebar', ...sidebarClasses].join(' ');
  app.querySelector('.category-wrapper').classList.add('expanded');
  frame.srcdoc = `<!DOCTYPE html><html lang="zh-CN"><head><meta charset="UTF-8">
    <link rel="stylesheet" href="styles.css"></head><body>${app.outerHTML}</body></html>`;
  const laidOut = new Promise((resolve) => frame.addEventListener('load', resolve));
  document.body.appendChild(frame);
  return laidOut.then(() => {
    const doc = frame.contentDocument;
    const grid = doc.getElementById('tool-grid');
    const gridStyle = getComputedStyle(grid);
    const sidebarStyle = getComputedStyle(doc.getElementById('sidebar'));
    const header = getComputedStyle(doc.getElementById('content-header'));
    const sides =
        (style) => [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft];
    const gridPadding = sides(gridStyle);
    const gridGap = gridStyle.columnGap;
    const headerPadding = sides(header);
    const columnsAt = (contentWidth) => {
      const sidePadding = parseFloat(gridStyle.paddingLeft) + parseFloat(gridStyle.paddingRight);
      grid.style.cssText = `flex: none; align-self: flex-start; overflow: visible; width: ${
          contentWidth + sidePadding}px`;
      return getComputedStyle(grid).gridTemplateColumns.split(' ').length;
    };
    return {
      gridPadding,
      gridGap,
      columnsAt: gridWidths.map(columnsAt),
      headerPadding,
      sidebarWidth: doc.getElementById('sidebar').getBoundingClientRect().width,
      sidebarOverflow: sidebarStyle.overflow,
      categoryNameShown: getComputedStyle(doc.querySelector('.category-name')).display !== 'none',
      flyoutMinWidth: getComputedStyle(doc.querySelector('.category-sub-list')).minWidth,
    };
  });
}

function clampedDescription(text) {
  const card = document.querySelector('#tool-grid .tool-card');
  const description = card.querySelector('.tool-card-desc');
  description.textContent = text;
  const style = getComputedStyle(description);
  return {
    lineHeight: parseFloat(style.lineHeight),
    height: description.getBoundingClientRect().height,
    overflowing: description.scrollHeight > description.clientHeight,
  };
}

function sidebarLook() {
  const sidebar = document.getElementById('sidebar');
  const shown = (css) => getComputedStyle(sidebar.querySelector(css)).display !== 'none';
  return {
    width: sidebar.getBoundingClientRect().width,
    names: shown('.category-name'),
    counts: shown('.category-count'),
    logoText: shown('.logo-text'),
    searchField: shown('.search-input'),
    searchBoxWidth: sidebar.querySelector('.search-box').getBoundingClientRect().width,
  };
}

// Tries to scroll the page frame's clipping boxes sideways, as moving the keyboard focus onto a
// partly hidden element would; returns how far each one moved.
function sidewaysShift() {
  return ['#app', '#sidebar', '#main-content'].map((css) => {
    const box = document.querySelector(css);
    box.scrollLeft = 40;
    const moved = box.scrollLeft;
    box.scrollLeft = 0;
    return [css, moved];
  });
}

// Shows the About card's contact box and reports whether its picture is where the box was put
// and actually on top there, not clipped by the card around it.
function contactBoxPlacement() {
  window.quillbarn.openSettings();
  const handle = document.getElementById('contact-handle');
  const image = document.querySelector('#contact-popup img');
  const measure = () => {
    handle.dispatchEvent(new MouseEvent('mouseenter'));
    const popup = document.getElementById('contact-popup').getBoundingClientRect();
    const anchor = handle.getBoundingClientRect();
    const picture = image.getBoundingClientRect();
    const hit = document.elementFromPoint(
        picture.left + picture.width / 2, picture.top + picture.height / 2);
    return {
      rightOfHandle: Math.round(popup.left - anchor.right),
      aboveHandle: popup.bottom <= anchor.top,
      pictureOnTop: hit === image,
      picture: [picture.width, picture.height],
    };
  };
  // The pointer reaches the handle after the card's entrance, so measure after it too.
  const loaded = image.complete ? Promise.resolve() :
                                  new Promise((resolve) => image.addEventListener('load', resolve));
  return Promise.all([loaded, ...document.getAnimations().map((animation) => animation.finished)])
      .then(measure);
}

function iconSurvey() {
  const holders = [
    ...document.querySelectorAll(
        '.category-icon, .sub-item-icon, .tool-card-icon, .search-icon, .category-arrow, .sidebar-toggle-btn, .smart-detection-icon')
  ];
  return holders.map((holder) => {
    const svg = holder.querySelector('svg');
    const strayText = [...holder.childNodes].some(
        (node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== '');
    return {
      holder: holder.className,
      svg: svg !== null && holder.children.length === 1,
      strayText,
      stroke: svg?.getAttribute('stroke'),
      paintedIn: svg ? getComputedStyle(svg).stroke : null,
      textColour: getComputedStyle(holder).color,
    };
  });
}

describe('style', () => {
  const app = useApp();
  beforeEach(async () => {
    await app.execute(() => localStorage.clear());
    await reloadPage(app);
  });

  test(
      'data-theme dark swaps every palette token at once; the error box stays light pink',
      async () => {
        await app.execute(openViewWithError);
        const names = PALETTE.map(([name]) => name);
        const light = await app.execute(readTokens, null, names);
        const dark = await app.execute(readTokens, 'dark', names);
        const lightAgain = await app.execute(readTokens, 'light', names);
        for (const [name, lightValue, darkValue] of PALETTE) {
          assert.equal(light.tokens[name], lightValue, `${name} light`);
          assert.equal(dark.tokens[name], darkValue, `${name} dark`);
        }
        assert.deepEqual(lightAgain.tokens, light.tokens, '"light" looks like no attribute');
        assert.equal(light.page, 'rgb(255, 255, 255)');
        assert.equal(dark.page, 'rgb(15, 15, 26)');
        const pinkBox = ['rgb(254, 242, 242)', 'rgb(254, 202, 202)', 'block'];
        assert.deepEqual(light.errorBox, pinkBox);
        assert.deepEqual(dark.errorBox, pinkBox);
      });

  // Page width, grid padding, least column width, column gap, header padding.
  const WIDTHS = [
    [1200, ['8px', '36px', '36px', '36px'], 260, 16, ['28px', '36px', '12px', '36px']],
    [850, ['8px', '20px', '24px', '20px'], 220, 16, ['20px', '20px', '8px', '20px']],
    [600, ['8px', '16px', '20px', '16px'], 180, 12, ['16px', '16px', '6px', '16px']],
  ];
  for (const [width, padding, leastColumn, gap, headerPadding] of WIDTHS) {
    test(`a ${width}px page lays the grid out with ${leastColumn}px columns`, async () => {
      // Three columns fit exactly at three least widths and two gaps, not a pixel less.
      const threeColumns = 3 * leastColumn + 2 * gap;
      const page = await app.executeAsync(framePage, width, [], [threeColumns, threeColumns - 1]);
      assert.deepEqual(page.gridPadding, padding);
      assert.equal(page.gridGap, `${gap}px`);
      assert.deepEqual(page.columnsAt, [3, 2]);
      assert.deepEqual(page.headerPadding, headerPadding);
    });
  }

  test('below 640px the sidebar is the icon rail unless the user collapsed it', async () => {
    const compact = await app.executeAsync(framePage, 600, [], []);
    assert.equal(compact.sidebarWidth, 60);
    assert.equal(compact.categoryNameShown, false);
    assert.equal(compact.sidebarOverflow, 'visible', 'fly-outs may extend past the rail');
    assert.equal(compact.flyoutMinWidth, '180px');
    const manual = await app.executeAsync(framePage, 600, ['collapsed', 'manual-collapsed'], []);
    assert.equal(manual.sidebarWidth, 60);
    assert.equal(manual.flyoutMinWidth, '200px', 'the user\'s own collapse keeps its fly-out');
    const wide = await app.executeAsync(framePage, 850, [], []);
    assert.equal(wide.sidebarWidth, 240);
    assert.equal(wide.categoryNameShown, true);
  });

  test('a card description ends after its second line', async () => {
    // The engine snaps line boxes to whole pixels, so one line is measured, not computed.
    const short = await app.execute(clampedDescription, '一行');
    assert.ok(Math.abs(short.height - short.lineHeight) < 1, `one line is ${short.height}px`);
    assert.equal(short.overflowing, false);
    const long = await app.execute(clampedDescription, '很长的描述文字'.repeat(40));
    assert.equal(long.height, 2 * short.height);
    assert.equal(long.overflowing, true);
  });

  // Collapsed by the half-hidden button on the sidebar's edge, expanded again by the logo.
  test('the collapsed sidebar is a 60px rail of icons and expands back to 240px', async () => {
    const open = await app.execute(sidebarLook);
    assert.deepEqual(
        open, {...open, width: 240, names: true, counts: true, logoText: true, searchField: true});
    await app.click('#sidebar-toggle-btn');
    await app.waitFor(
        () => document.getElementById('sidebar').getBoundingClientRect().width === 60);
    assert.deepEqual(await app.execute(sidebarLook), {
      width: 60,
      names: false,
      counts: false,
      logoText: false,
      searchField: false,
      searchBoxWidth: 36,
    });
    await app.click('#sidebar-toggle');
    await app.waitFor(
        () => document.getElementById('sidebar').getBoundingClientRect().width === 240);
    assert.deepEqual(await app.execute(sidebarLook), open);
  });

  test('the page frame never shifts sideways, though the collapse button sticks out', async () => {
    for (const [css, moved] of await app.execute(sidewaysShift)) assert.equal(moved, 0, css);
  });

  test('the contact box floats above the About card, right of the handle, unclipped', async () => {
    const placement = await app.executeAsync(contactBoxPlacement);
    assert.deepEqual(
        placement, {rightOfHandle: 8, aboveHandle: true, pictureOnTop: true, picture: [199, 199]});
  });

  test('icons on the page are inline line drawings in the colour of their holder', async () => {
    const survey = await app.execute(iconSurvey);
    assert.ok(survey.length > 20, 'the sidebar, grid and banner carry icons');
    for (const entry of survey) {
      assert.equal(entry.svg, true, `${entry.holder} holds one <svg>`);
      assert.equal(entry.strayText, false, `${entry.holder} holds no letters or emoji`);
      assert.equal(entry.stroke, 'currentColor', entry.holder);
      assert.equal(entry.paintedIn, entry.textColour, `${entry.holder} strokes in its colour`);
    }
  });
});

// The icon set itself: every key the catalogue names is drawn, all in the same line style.
test('every catalogue icon is a 24-grid line drawing', () => {
  const keys = new Set(catalogue.categories.flatMap(
      (category) => [category.icon, ...category.tools.map((tool) => tool.icon)]));
  const uiKeys = [
    'search', 'x', 'gear', 'chevron-left', 'chevron-down', 'chevron-up', 'copy', 'check',
    'arrow-up-right', 'arrow-down-right', 'eye', 'clock', 'info', 'star-filled', 'bell'
  ];
  for (const key of [...keys, ...uiKeys]) {
    assert.ok(iconKeys.includes(key), `${key} is drawn`);
    const markup = icon(key, 18);
    for (const attribute
             of ['viewBox="0 0 24 24"', 'width="18"', 'height="18"', 'fill="none"',
                 'stroke="currentColor"', 'stroke-width="2"', 'stroke-linecap="round"',
                 'stroke-linejoin="round"', 'aria-hidden="true"']) {
      assert.ok(markup.includes(attribute), `${key}: ${attribute}`);
    }
    assert.match(markup, /<(path|circle|rect|polygon|ellipse)\b/, `${key} draws a shape`);
    assert.equal(markup.includes('fill="currentColor"'), key === 'star-filled', `${key} fill`);
  }
  assert.equal(icon('no-such-icon').includes('<path'), false, 'an unknown key draws nothing');
});
