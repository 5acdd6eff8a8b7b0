// The eye-rest reminder in the real window, on a fake clock: the countdown, the notice, the
// desktop notification, the interval controls, and the reminder's life outside its view and
// across restarts.
import assert from 'node:assert/strict';
import {readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {launchApp} from './lib/app.js';

const MINUTE = 60 * 1000;

// Records what the reminder does with desktop notifications; the permission is set per test.
function notificationStub() {
  window.__notifications = {permission: 'default', posted: [], requests: 0, failing: false};
  window.Notification = class {
    static get permission() {
      return window.__notifications.permission;
    }
    static requestPermission() {
      window.__notifications.requests += 1;
      return Promise.resolve(window.__notifications.permission);
    }
    constructor(title, options) {
      if (window.__notifications.failing) throw new Error('notifications are unavailable');
      window.__notifications.posted.push({title, body: options?.body});
    }
  };
}

function injectedScript() {
  const fakeClock = readFileSync(new URL('./lib/fake-clock.js', import.meta.url), 'utf8');
  const file = join(tmpdir(), `quillbarn-eye-rest-${process.pid}.js`);
  writeFileSync(file, `(${notificationStub})();\n${fakeClock}`);
  return file;
}

// Page probes, run inside the window.
function statusLine() {
  const text = (id) => document.getElementById(id)?.textContent ?? null;
  return [text('eye-rest-status-title'), text('eye-rest-status-desc')];
}

function noticeState() {
  const overlays = document.querySelectorAll('#eye-rest-overlay');
  return {
    count: overlays.length,
    desc: overlays[0]?.querySelector('.eye-rest-notification-desc').textContent ?? null,
  };
}

function controls() {
  return {
    enabled: document.getElementById('eye-rest-toggle').checked,
    marked: [...document.querySelectorAll('.interval-btn.active')].map((b) => b.dataset.minutes),
    custom: document.getElementById('eye-rest-custom-interval').value,
  };
}

function stored() {
  const nextTime = localStorage.getItem('eye-rest-next-time');
  return {
    enabled: localStorage.getItem('eye-rest-enabled'),
    minutes: localStorage.getItem('eye-rest-minutes'),
    untilNext: nextTime === null ? null : Number(nextTime) - window.__clock.now(),
  };
}

const countdown =
    (minutes, seconds) => ['提醒已启用', `下次提醒时间：${minutes} 分钟 ${seconds} 秒后`];

describe('eye-rest reminder', () => {
  let app;
  before(async () => {
    app = await launchApp({injectScript: injectedScript()});
  });
  after(async () => {
    await app?.quit();
  });

  // The old page is marked so that waiting cannot mistake it for the reloaded one.
  const waitForPage = () => app.waitFor(
      () => document.readyState === 'complete' && window.quillbarn !== undefined &&
          !window.__replaced);
  // A fresh page with only `entries` stored: no settings, no recently used tools.
  const reloadWith = async (entries) => {
    await app.executeAsync(() => window.quillbarn?.removeKept('settings'));
    await app.execute((values) => {
      window.__replaced = true;
      localStorage.clear();
      for (const [key, value] of Object.entries(values)) localStorage.setItem(key, value);
      location.reload();
    }, entries);
    await waitForPage();
  };
  const tick = (ms) => app.execute((delay) => window.__clock.tick(delay), ms);
  const openView = async () => {
    await app.click('.category-item[data-category="reminders"]');
    await app.click('.tool-card');
    await tick(50);
  };
  const switchOn = () => app.click('.toggle-switch');
  const pickPreset = (minutes) => app.click(`.interval-btn[data-minutes="${minutes}"]`);
  const dismiss = () => app.click('#eye-rest-dismiss-btn');

  beforeEach(() => reloadWith({}));

  test('the view starts off, at 30 minutes', async () => {
    await openView();
    assert.deepEqual(await app.execute(controls), {enabled: false, marked: ['30'], custom: ''});
    assert.deepEqual(
        await app.execute(statusLine), ['未启用', '开启提醒后，将每隔 30 分钟提醒您休息眼睛']);
    assert.deepEqual(await app.execute(stored), {enabled: null, minutes: null, untilNext: null});
  });

  test(
      'the first reminder comes one interval after switching on, then every interval', async () => {
        await openView();
        await pickPreset(20);
        await switchOn();
        assert.deepEqual(
            await app.execute(stored), {enabled: 'true', minutes: '20', untilNext: 20 * MINUTE});
        assert.deepEqual(await app.execute(statusLine), countdown(20, 0));

        // The status line counts down every second.
        await tick(1000);
        assert.deepEqual(await app.execute(statusLine), countdown(19, 59));
        await tick(61 * 1000 + 999);
        assert.deepEqual(await app.execute(statusLine), countdown(18, 58));

        await tick(20 * MINUTE - 63 * 1000);
        assert.equal((await app.execute(noticeState)).count, 0);
        await tick(1);
        assert.deepEqual(
            await app.execute(noticeState),
            {count: 1, desc: '您已连续工作 20 分钟，请休息一下眼睛'});
        assert.equal((await app.execute(stored)).untilNext, 20 * MINUTE);
        await dismiss();
        assert.equal((await app.execute(noticeState)).count, 0);

        for (let reminder = 2; reminder <= 4; reminder += 1) {
          await tick(20 * MINUTE - 1);
          assert.equal((await app.execute(noticeState)).count, 0, `before reminder ${reminder}`);
          await tick(1);
          assert.equal((await app.execute(noticeState)).count, 1, `reminder ${reminder}`);
          await dismiss();
        }
        assert.deepEqual(await app.execute(statusLine), countdown(20, 0));
      });

  test('switching off removes the stored time and no reminder comes', async () => {
    await openView();
    await pickPreset(45);
    await switchOn();
    await tick(10 * MINUTE);
    await switchOn();
    assert.deepEqual(await app.execute(stored), {enabled: 'false', minutes: '45', untilNext: null});
    assert.deepEqual(
        await app.execute(statusLine), ['未启用', '开启提醒后，将每隔 45 分钟提醒您休息眼睛']);
    await tick(3 * 60 * MINUTE);
    assert.equal((await app.execute(noticeState)).count, 0);
    assert.equal(await app.execute(() => window.__clock.pending()), 0);
  });

  test('a preset chosen while on restarts the countdown with the new interval', async () => {
    await openView();
    await switchOn();
    await tick(25 * MINUTE);
    await pickPreset(60);
    assert.deepEqual(await app.execute(controls), {enabled: true, marked: ['60'], custom: ''});
    assert.deepEqual(
        await app.execute(stored), {enabled: 'true', minutes: '60', untilNext: 60 * MINUTE});
    await tick(59 * MINUTE);
    assert.equal((await app.execute(noticeState)).count, 0);
    await tick(MINUTE);
    assert.deepEqual(
        await app.execute(noticeState), {count: 1, desc: '您已连续工作 60 分钟，请休息一下眼睛'});
  });

  test('a preset chosen while off is stored, and the status keeps the old number', async () => {
    await openView();
    await pickPreset(20);
    assert.deepEqual(await app.execute(stored), {enabled: null, minutes: '20', untilNext: null});
    assert.deepEqual(
        await app.execute(statusLine), ['未启用', '开启提醒后，将每隔 30 分钟提醒您休息眼睛']);
    await app.click('#tool-back-btn');
    await openView();
    assert.deepEqual(
        await app.execute(statusLine), ['未启用', '开启提醒后，将每隔 20 分钟提醒您休息眼睛']);
  });

  test('the custom field takes whole minutes from 1 to 120 and refuses the rest', async () => {
    const cases = [
      // [typed, committed by, stored minutes after, field after]
      ['45.7', 'Enter', '45', '45.7'],
      ['121', 'Enter', '20', ''],
      ['0', 'leaving the field', '20', ''],
      ['-3', 'Enter', '20', ''],
      ['1', 'leaving the field', '1', '1'],
      ['120', 'Enter', '120', '120'],
    ];
    for (const [typed, committedBy, minutes, field] of cases) {
      await reloadWith({'eye-rest-minutes': '20'});
      await openView();
      // Typing clears the field first, so Enter goes with the text.
      if (committedBy === 'Enter') {
        await app.type('#eye-rest-custom-interval', `${typed}\uE007`);
      } else {
        await app.type('#eye-rest-custom-interval', typed);
        await app.click('#eye-rest-status');
      }
      const what = `${typed} committed by ${committedBy}`;
      assert.equal((await app.execute(stored)).minutes, minutes, what);
      assert.deepEqual(
          await app.execute(controls), {enabled: false, marked: [], custom: field}, what);
    }
  });

  test('a custom 30 unmarks the presets; the next opening marks the 30-minute button', async () => {
    await reloadWith({'eye-rest-minutes': '45'});
    await openView();
    assert.deepEqual(await app.execute(controls), {enabled: false, marked: ['45'], custom: ''});
    // Focus alone unmarks the presets but keeps the interval.
    await app.click('#eye-rest-custom-interval');
    assert.deepEqual(await app.execute(controls), {enabled: false, marked: [], custom: ''});
    assert.equal((await app.execute(stored)).minutes, '45');
    await app.type('#eye-rest-custom-interval', '30\uE007');
    assert.deepEqual(await app.execute(controls), {enabled: false, marked: [], custom: '30'});
    assert.equal((await app.execute(stored)).minutes, '30');
    await app.click('#tool-back-btn');
    await openView();
    assert.deepEqual(await app.execute(controls), {enabled: false, marked: ['30'], custom: ''});
    // An interval that is no preset shows in the field instead.
    await app.type('#eye-rest-custom-interval', '77\uE007');
    await app.click('#tool-back-btn');
    await openView();
    assert.deepEqual(await app.execute(controls), {enabled: false, marked: [], custom: '77'});
  });

  test('a custom interval committed while on restarts the countdown', async () => {
    await openView();
    await switchOn();
    await tick(7 * MINUTE);
    await app.type('#eye-rest-custom-interval', '12\uE007');
    assert.equal((await app.execute(stored)).untilNext, 12 * MINUTE);
    await tick(12 * MINUTE);
    assert.deepEqual(
        await app.execute(noticeState), {count: 1, desc: '您已连续工作 12 分钟，请休息一下眼睛'});
  });

  test(
      'the notice closes only by its backdrop or its button, and a second one replaces it',
      async () => {
        await reloadWith({'eye-rest-enabled': 'true', 'eye-rest-minutes': '1'});
        await tick(MINUTE);
        assert.equal((await app.execute(noticeState)).count, 1);

        await app.click('.eye-rest-notification-title');
        await app.click('.eye-rest-notification-tips');
        assert.equal((await app.execute(noticeState)).count, 1);
        // Later reminders replace the notice rather than stacking another one.
        await app.execute(() => document.getElementById('eye-rest-overlay').classList.add('old'));
        await tick(10 * MINUTE - 1);
        assert.equal((await app.execute(noticeState)).count, 1);
        assert.equal(await app.execute(() => document.querySelectorAll('.old').length), 0);

        // A click that lands on the backdrop itself, outside the card, closes it.
        await app.execute(() => document.getElementById('eye-rest-overlay').click());
        assert.equal((await app.execute(noticeState)).count, 0);

        await tick(1);
        await dismiss();
        assert.equal((await app.execute(noticeState)).count, 0);
      });

  test('the notice takes the keyboard and gives it back where it was', async () => {
    await reloadWith({'eye-rest-enabled': 'true', 'eye-rest-minutes': '1'});
    await app.click('.tool-card');
    await tick(50);
    await app.click('#json-yaml-input');
    await tick(MINUTE);
    await tick(MINUTE);  // a replacing notice keeps the place to return to
    assert.equal(await app.execute(() => document.activeElement.id), 'eye-rest-dismiss-btn');
    await dismiss();
    assert.equal(await app.execute(() => document.activeElement.id), 'json-yaml-input');
  });

  test('the desktop notification follows the permission, and its failure is harmless', async () => {
    const cases = [
      // [permission, constructor fails, posted, permission requests]
      ['granted', false, 1, 0],
      ['default', false, 0, 1],
      ['denied', false, 0, 0],
      ['granted', true, 0, 0],
    ];
    for (const [permission, failing, posted, requests] of cases) {
      await reloadWith({'eye-rest-enabled': 'true', 'eye-rest-minutes': '20'});
      await app.execute((state, fails) => {
        window.__notifications.permission = state;
        window.__notifications.failing = fails;
      }, permission, failing);
      await tick(20 * MINUTE);
      const what = `${permission}${failing ? ', failing' : ''}`;
      const result = await app.execute(() => window.__notifications);
      assert.equal(result.posted.length, posted, what);
      assert.equal(result.requests, requests, what);
      for (const post of result.posted) {
        assert.deepEqual(
            post, {title: '眼睛该休息啦！', body: '您已连续工作 20 分钟，请休息一下眼睛'});
      }
      assert.equal((await app.execute(noticeState)).count, 1, what);
      // The reminder goes on whatever happened to the desktop notification.
      await dismiss();
      await tick(20 * MINUTE);
      assert.equal((await app.execute(noticeState)).count, 1, what);
    }
  });

  test('switching on asks for desktop notifications only while undecided', async () => {
    for (const [permission, requests] of [['default', 1], ['granted', 0], ['denied', 0]]) {
      await reloadWith({});
      await app.execute((state) => {
        window.__notifications.permission = state;
      }, permission);
      await openView();
      await switchOn();
      assert.equal(
          (await app.execute(() => window.__notifications)).requests, requests, permission);
    }
  });

  test('the reminder keeps running while other views open and close', async () => {
    await openView();
    await pickPreset(20);
    await switchOn();
    await app.click('#tool-back-btn');
    await app.click('.category-item[data-category="converters"]');
    await app.click('.tool-card');
    await tick(50);
    await app.click('#tool-back-btn');
    await app.click('#settings-item');
    await tick(10 * MINUTE);
    await app.click('#tool-back-btn');
    await app.click('.tool-card:nth-child(2)');
    await tick(10 * MINUTE - 50);
    assert.deepEqual(
        await app.execute(noticeState), {count: 1, desc: '您已连续工作 20 分钟，请休息一下眼睛'});
    await dismiss();
    await app.click('#tool-back-btn');
    await tick(5 * MINUTE);
    await openView();
    assert.deepEqual(await app.execute(controls), {enabled: true, marked: ['20'], custom: ''});
    assert.deepEqual(await app.execute(statusLine), countdown(14, 59));
  });

  test('a reminder left on starts a fresh countdown at the next start of the program', async () => {
    await openView();
    await pickPreset(20);
    await switchOn();
    await tick(15 * MINUTE);
    assert.equal((await app.execute(stored)).untilNext, 5 * MINUTE);

    await app.restart();
    await waitForPage();
    assert.deepEqual(
        await app.execute(stored), {enabled: 'true', minutes: '20', untilNext: 20 * MINUTE});
    await openView();  // the view's set-up takes 50 ms of the countdown
    assert.deepEqual(await app.execute(controls), {enabled: true, marked: ['20'], custom: ''});
    assert.deepEqual(await app.execute(statusLine), countdown(19, 59));
    await tick(20 * MINUTE - 50 - 1);
    assert.equal((await app.execute(noticeState)).count, 0);
    await tick(1);
    assert.equal((await app.execute(noticeState)).count, 1);
  });

  test('a stored interval that is not whole minutes from 1 to 120 reads as 30', async () => {
    for (const minutes of ['0', '121', '45.5', '-5', 'abc', '', '1e3']) {
      await reloadWith({'eye-rest-enabled': 'true', 'eye-rest-minutes': minutes});
      assert.equal((await app.execute(stored)).untilNext, 30 * MINUTE, `stored "${minutes}"`);
      await openView();
      assert.deepEqual(
          await app.execute(controls), {enabled: true, marked: ['30'], custom: ''},
          `stored "${minutes}"`);
    }
  });

  test('with the next time gone from the store the status names the interval', async () => {
    await reloadWith({'eye-rest-enabled': 'true', 'eye-rest-minutes': '45'});
    await openView();
    await app.execute(() => localStorage.removeItem('eye-rest-next-time'));
    await tick(1000);
    assert.deepEqual(await app.execute(statusLine), ['提醒已启用', '每隔 45 分钟提醒一次']);
  });
});
