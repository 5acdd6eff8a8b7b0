// A field holding many megabytes in the real window: it shows the beginning of the text with a
// note, while reading, setting, pasting, typing, copying and cutting act on the whole text.
import assert from 'node:assert/strict';
import {before, beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {settleView, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const FIELD = '#json-fmt-input';
const SHOWN_AT_MOST = 50000;

// Page helpers: documents made in the page (so megabytes never cross WebDriver), and the field's
// state without its whole text.
function installHelpers() {
  window.__documents = (mebibytes) => {
    const records = [];
    for (let i = 0, length = 0; length < mebibytes * 1024 * 1024; i++) {
      const record = {id: i, name: `匠匣\u00a0<b>${i}</b>`, text: 'line\nnext "q"', n: i / 8};
      records.push(record);
      length += JSON.stringify(record).length;
    }
    return {
      compact: JSON.stringify(records),
      indented: JSON.stringify(records, null, 2),
      // A lone surrogate just where a field that shows 50,000 characters would cut.
      surrogate: `${'a'.repeat(49999)}\ud83d${'b'.repeat(3100000)}\ude00`,
    };
  };
  window.__fieldState = (expected) => {
    const field = document.getElementById('json-fmt-input');
    return {
      same: field.value === expected,
      length: field.value.length,
      // What the field itself lays out: its text without the part kept aside.
      shownLength: field.textLength,
      note: document.querySelector('.tool-field-note')?.textContent ?? null,
      shownIsPrefix: expected.startsWith(field.value.slice(0, field.textLength)),
    };
  };
}

// Keys reach the page a moment after WebDriver has answered: waits until the field holds the text
// that `expected` (a page function) gives, or for a few seconds, and returns the field's state.
async function fieldState(app, expected) {
  for (let tries = 0;; tries++) {
    const state = await app.execute(`return window.__fieldState((${expected})());`);
    if (state.same || tries === 50) return state;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The system clipboard is filled after the page's copy event has run.
async function clipboardBecomes(app, text) {
  for (let tries = 0; tries < 50; tries++) {
    if (app.clipboardText() === text) return true;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return false;
}

const note = (whole, shown) => `文本较长（共 ${whole.toLocaleString('en-US')} 个字符），仅显示前 ${
    shown.toLocaleString('en-US')} 个字符；全选后可复制、剪切、删除或替换全部内容`;

describe('a field holding many megabytes', () => {
  const app = useApp({injectScript: fakeClock});
  before(async () => {
    await app.execute(installHelpers);
  });
  beforeEach(async () => {
    await app.execute(() => quillbarn.showToolDetail('JSON 格式化'));
    await settleView(app);
  });

  test('reads back exactly what was set, showing only its beginning', async () => {
    for (const kind of ['compact', 'indented', 'surrogate']) {
      const state = await app.execute((kind) => {
        window.__text = window.__documents(3)[kind];
        document.getElementById('json-fmt-input').value = window.__text;
        return window.__fieldState(window.__text);
      }, kind);
      assert.equal(state.same, true, kind);
      assert.ok(state.length > 3_000_000, kind);
      assert.ok(state.shownLength <= SHOWN_AT_MOST && state.shownLength > 0, kind);
      assert.equal(state.shownIsPrefix, true, kind);
      assert.equal(state.note, note(state.length, state.shownLength), kind);
    }
    const short = await app.execute(() => {
      document.getElementById('json-fmt-input').value = 'a\r\nb';
      return window.__fieldState('a\nb');
    });
    assert.deepEqual([short.same, short.note], [true, null], 'a short text is shown whole');
  });

  test('a pasted text is taken whole and formatted whole', async () => {
    const pasted = await app.execute(() => {
      window.__text = window.__documents(10).compact;
      const field = document.getElementById('json-fmt-input');
      field.value = '[]';
      field.focus();
      field.setSelectionRange(0, 2);
      const data = new DataTransfer();
      data.setData('text/plain', window.__text);
      field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));
      return window.__fieldState(window.__text);
    });
    assert.equal(pasted.same, true);
    assert.ok(pasted.length > 10_000_000);
    await app.click('#json-fmt-format-btn');
    await app.waitFor('#json-fmt-format-btn:not([disabled])', {timeout: 120000});
    assert.equal(await app.text('#json-fmt-error'), '');
    // The panel scrolled to its end shows the end of the whole text formatted.
    await app.execute(() => {
      window.__expected = JSON.stringify(JSON.parse(window.__text), null, 2);
    });
    const ends = await app.waitFor(() => {
      const content = document.querySelector('#json-fmt-result .tool-result-content');
      content.scrollTop = content.scrollHeight;
      const shown = content.textContent;
      return shown.length > 0 && window.__expected.endsWith(shown) && shown.split('\n').length > 10;
    }, {timeout: 60000});
    assert.equal(ends, true);
  });

  test('keys edit the shown part, and a selection to its end reaches the whole text', async () => {
    const put = (kind = 'indented') => app.execute((kind) => {
      window.__text = window.__documents(3)[kind];
      const field = document.getElementById('json-fmt-input');
      field.value = window.__text;
      field.focus();
      return window.__text;
    }, kind);

    // WebDriver types at the end of what the field shows: before the hidden rest.
    await put();
    await app.keys(FIELD, 'ab');
    let state = await fieldState(app, () => {
      const shown = document.getElementById('json-fmt-input').textLength - 2;
      return `${window.__text.slice(0, shown)}ab${window.__text.slice(shown)}`;
    });
    assert.equal(state.same, true, 'typing keeps the hidden rest after it');

    // The web view puts a no-break space on the clipboard as a space, as for any copied selection.
    const copied = (text) => text.replaceAll('\u00a0', ' ');
    const indented = await put();
    await app.keys(FIELD, '\uE009ac\uE000');
    assert.ok(await clipboardBecomes(app, copied(indented)), 'copy takes all');

    const compact = await put('compact');
    await app.keys(FIELD, '\uE009ax\uE000');
    state = await fieldState(app, () => '');
    assert.deepEqual([state.same, state.note], [true, null], 'cut empties the field');
    assert.ok(await clipboardBecomes(app, copied(compact)), 'cut takes all');

    // Typing over a selection, as the field's editing command does it (WebDriver here drops a key
    // that follows a released Ctrl).
    for (const [command, value, expected] of [['insertText', 'z', 'z'], ['delete', '', '']]) {
      await put();
      await app.execute((command, value) => {
        document.getElementById('json-fmt-input').select();
        document.execCommand(command, false, value);
      }, command, value);
      state = await fieldState(app, `() => ${JSON.stringify(expected)}`);
      assert.deepEqual([state.same, state.note], [true, null], `${command} over all`);
    }
  });
});
