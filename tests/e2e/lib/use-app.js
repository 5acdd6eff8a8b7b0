// Shared set-up of the end-to-end files: one window per describe block, a fresh page per test,
// and the way into a tool's view.
//
//   const app = useApp({injectScript: fakeClock});  // launched before the block, quit after it
//   beforeEach(() => freshPage(app));                // nothing stored, /index.html loaded
//   await openTool(app, 'JSON 格式化');              // its category, its card, its set-up
import {after, before} from 'node:test';

import {launchApp} from './app.js';
import {catalogue as readCatalogue} from '../../../tools/declarations.mjs';

const catalogue = readCatalogue();

// Launches the app before the enclosing block's first test and quits it after its last. The
// returned object stands for that app, so tests and helpers may hold it before it is launched.
export function useApp(options) {
  let app;
  before(async () => {
    app = await launchApp(options);
  });
  after(async () => {
    await app?.quit();
  });
  return new Proxy({}, {
    get(_, key) {
      const value = app[key];
      return typeof value === 'function' ? value.bind(app) : value;
    },
  });
}

// Forgets what the tools kept, so each test opens them fresh.
export function forgetKeptTools(app) {
  return app.executeAsync(() => window.quillbarn?.forgetAllTools());
}

// Forgets what earlier tests stored (settings and kept tools too) and loads the page anew.
export async function freshPage(app) {
  await forgetKeptTools(app);
  await app.executeAsync(() => window.quillbarn?.removeKept('settings'));
  await app.execute(() => localStorage.clear());
  await app.load('/index.html');
}

// Reloads the page, with nothing kept of the tools, and waits for the new document's script; the
// old document carries a marker, so it is never taken for the new one.
export async function reloadPage(app) {
  await forgetKeptTools(app);
  await app.execute(() => {
    window.__replaced = true;
    location.reload();
  });
  await app.waitFor(
      () => document.readyState === 'complete' && window.quillbarn !== undefined &&
          !window.__replaced);
}

// Lets the page's fake clock run out the pause before an opened view attaches its handlers.
export function settleView(app) {
  return app.execute(() => window.__clock.tick(50));
}

// Opens a tool by real clicks, on its category and then on its card, and waits for its set-up.
// Needs the fake clock (lib/fake-clock.js) injected.
export async function openTool(app, name) {
  const category = catalogue.categories.find((entry) => entry.tools.some((t) => t.name === name));
  await app.click(`.category-item[data-category="${category.id}"]`);
  await app.click(`.tool-card[title="点击使用 ${name}"]`);
  await settleView(app);
}

// Drives a one-field text tool whose elements are #PREFIX-input, #PREFIX-error, #PREFIX-result.
// state() reads the error line (null when hidden) and the result panel (null when empty).
export function textTool(app, prefix) {
  const state = () => app.execute((id) => {
    const error = document.getElementById(`${id}-error`);
    const panel = document.querySelector(`#${id}-result .tool-result-content`);
    return {
      error: error.classList.contains('visible') ? error.textContent : null,
      result: panel ? panel.textContent : null,
    };
  }, prefix);
  // Presses the button and waits until the view has taken the reply.
  const press = async (css) => {
    await app.click(css);
    await app.waitFor(`${css}:not([disabled])`);
    return state();
  };
  const run = async (css, text) => {
    await app.fill(`#${prefix}-input`, text);
    return press(css);
  };
  return {state, press, run};
}
