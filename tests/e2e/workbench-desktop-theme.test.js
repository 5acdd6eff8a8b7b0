// Until the user picks a theme, the window follows the desktop's colour scheme: the settings
// portal's appearance setting (a fake portal on the launch's own session bus), else GTK's own
// settings, and it changes live when the desktop does.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import {after, beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {freshPage, useApp} from './lib/use-app.js';

const fakePortalScript = fileURLToPath(new URL('./lib/fake-portal.py', import.meta.url));
const [noPreference, preferDark, preferLight] = [0, 1, 2];

// The portal runs until stopped; set() changes its setting and waits until it was announced.
async function startPortal(environment, scheme) {
  const portal = spawn(
      '/usr/bin/python3', [fakePortalScript, String(scheme)],
      {env: environment, stdio: ['pipe', 'pipe', 'inherit']});
  const lines = readline.createInterface({input: portal.stdout})[Symbol.asyncIterator]();
  const next = async (expected) => assert.equal((await lines.next()).value, expected);
  await next('ready');
  return {
    async set(value) {
      portal.stdin.write(`${value}\n`);
      await next('changed');
    },
    stop() {
      portal.kill();
      return new Promise((resolve) => portal.once('exit', resolve));
    },
  };
}

function theme() {
  return {
    attribute: document.documentElement.dataset.theme ?? null,
    dark: quillbarn.state.isDarkTheme,
    background: getComputedStyle(document.querySelector('.main-content')).backgroundColor,
  };
}

const dark = {
  attribute: 'dark',
  dark: true,
  background: 'rgb(15, 15, 26)'
};
const light = {
  attribute: null,
  dark: false,
  background: 'rgb(255, 255, 255)'
};

describe('desktop colour scheme', () => {
  const app = useApp();
  let portal = null;
  beforeEach(() => freshPage(app));
  after(() => portal?.stop());

  const themeBecomes = async (expected) => {
    await app.waitFor(expected.dark ? ':root[data-theme="dark"]' : ':root:not([data-theme])');
    assert.deepEqual(await app.execute(theme), expected);
  };

  test('the portal\'s setting is followed live until the user picks a theme', async () => {
    assert.deepEqual(await app.execute(theme), light);
    // A portal that appears after the start is asked at once.
    portal = await startPortal(app.environment, preferDark);
    await themeBecomes(dark);
    await portal.set(preferLight);
    await themeBecomes(light);
    await portal.set(preferDark);
    await themeBecomes(dark);
    // A new document starts in the desktop's look.
    await app.load('/index.html');
    assert.deepEqual(await app.execute(theme), dark);
    // The switch shows the desktop's look; once flipped, the user's pick holds.
    await app.click('#settings-item');
    assert.equal(await app.execute(() => document.getElementById('theme-toggle').checked), true);
    await portal.set(preferLight);
    await themeBecomes(light);
    assert.equal(await app.execute(() => document.getElementById('theme-toggle').checked), false);
    await app.click('#theme-toggle + .toggle-slider');
    await portal.set(preferLight);
    await portal.set(noPreference);
    assert.deepEqual(await app.execute(theme), dark);
    assert.equal(await app.execute(() => quillbarn.getSetting('theme')), 'dark');
  });

  test('without a preference of the portal, GTK\'s settings decide', async () => {
    await portal.set(noPreference);
    const gtkConfig = path.join(app.dirs.config, 'gtk-3.0');
    fs.mkdirSync(gtkConfig, {recursive: true});
    fs.writeFileSync(
        path.join(gtkConfig, 'settings.ini'),
        '[Settings]\ngtk-application-prefer-dark-theme=true\n');
    await app.restart();
    await themeBecomes(dark);
    fs.writeFileSync(path.join(gtkConfig, 'settings.ini'), '[Settings]\ngtk-theme-name=Adwaita\n');
    await app.restart();
    await themeBecomes(light);
  });
});
