// Starts the real quillbarn window through WebKitWebDriver and drives it over plain WebDriver
// HTTP calls. Every launch gets its own throwaway home, XDG directories and download folder, its
// own D-Bus session bus (so windows of parallel tests never take each other for the running
// instance), and a recorder stands in for the system's handler of http, https, mailto and tel
// links.
//
//   const app = await launchApp({injectScript: '/path/to/script.js'});
//   await app.execute((a, b) => a + b, 1, 2);            // runs in the page, returns 3
//   await app.executeAsync(async () => fetch('/').then((r) => r.status));  // awaits the promise
//   await app.click('#json-to-yaml-btn');                 // a real pointer click
//   await app.type('#json-yaml-input', '{"a": 1}');       // clears, then types key by key
//   await app.fill('#json-yaml-input', longText);         // sets the value at once, fires input
//   await app.text('#json-yaml-result');                  // the element's rendered text
//   await app.waitFor(() => document.querySelector('.x')); // polls until truthy, returns it
//   app.clipboardText();                                  // what the system clipboard holds
//   await app.restart();                                  // a new process on the same data
//   launchApp({ownDisplay: true})                         // on an Xvfb display of its own
//   app.environment;                                      // the app's variables, bus included
//   await app.quit();
import {execFileSync, spawn, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const repoRoot = fileURLToPath(new URL('../../..', import.meta.url));
const buildDir = process.env.QUILLBARN_BUILD_DIR ?? path.join(repoRoot, 'build');

export const appBinary = path.join(buildDir, 'host', 'quillbarn');
const dragSourceBinary = path.join(buildDir, 'host', 'tests', 'quillbarn_drag_source');
export const appOrigin = 'quillbarn://app';

const elementKey = 'element-6066-11e4-a52e-4f735466cecf';
const defaultTimeoutMs = 10000;
// The name a running instance holds on its session bus (packaging/io.github.quillbarn.desktop).
const APP_ID = 'io.github.quillbarn';
// Web, mail and telephone links, and folders (the file manager's part).
const recordedTypes = [
  ...['http', 'https', 'mailto', 'tel'].map((scheme) => `x-scheme-handler/${scheme}`),
  'inode/directory'
];
const recorderDesktopFile = 'quillbarn-test-link-recorder.desktop';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Apps not quit (a test that threw before its cleanup) are ended with the test process, so no
// window or driver outlives the run.
const runningApps = new Set();
process.once('exit', () => {
  for (const app of runningApps) app.kill();
});

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.unref();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A private set of user directories, so tests never read or write a user's files.
function makeUserDirectories() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'quillbarn-e2e-'));
  const dirs = {
    root,
    home: path.join(root, 'home'),
    data: path.join(root, 'data'),
    config: path.join(root, 'config'),
    cache: path.join(root, 'cache'),
    runtime: path.join(root, 'runtime'),
    downloads: path.join(root, 'downloads'),
    openedLinks: path.join(root, 'opened-links.txt'),
    dialogAnswer: path.join(root, 'dialog-answer'),
  };
  for (const dir of [dirs.home, dirs.data, dirs.config, dirs.cache, dirs.downloads]) {
    fs.mkdirSync(dir, {recursive: true});
  }
  fs.mkdirSync(dirs.runtime, {mode: 0o700});
  fs.writeFileSync(
      path.join(dirs.config, 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${dirs.downloads}"\n`);
  installLinkRecorder(dirs);
  return dirs;
}

// Registers a .desktop entry as the default handler of web, mail and telephone links and of
// folders; it appends each URL it is started with to dirs.openedLinks.
function installLinkRecorder(dirs) {
  const recorder = path.join(dirs.root, 'record-link');
  fs.writeFileSync(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${dirs.openedLinks}'\n`, {
    mode: 0o755,
  });
  const applications = path.join(dirs.data, 'applications');
  fs.mkdirSync(applications, {recursive: true});
  const mimeTypes = recordedTypes.map((type) => `${type};`).join('');
  fs.writeFileSync(path.join(applications, recorderDesktopFile), [
    '[Desktop Entry]', 'Type=Application', 'Name=Link recorder', `Exec=${recorder} %u`,
    `MimeType=${mimeTypes}`, 'NoDisplay=true', ''
  ].join('\n'));
  const defaults = recordedTypes.map((type) => `${type}=${recorderDesktopFile}`);
  fs.writeFileSync(
      path.join(dirs.config, 'mimeapps.list'),
      ['[Default Applications]', ...defaults, ''].join('\n'));
}

// A session bus of the launch's own, listening in its runtime folder. It starts no services on
// demand (the desktop's portals among them), so a test's fake stands in for them alone.
async function startSessionBus(dirs) {
  const socket = path.join(dirs.runtime, 'bus');
  const config = path.join(dirs.root, 'session-bus.conf');
  fs.writeFileSync(config, `<!DOCTYPE busconfig PUBLIC
  "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
  "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=${socket}</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`);
  const bus = spawn(
      'dbus-daemon', [`--config-file=${config}`, '--nofork', '--nopidfile'], {stdio: 'ignore'});
  for (let attempt = 0; attempt < 200 && !fs.existsSync(socket); attempt++) {
    if (bus.exitCode !== null) break;
    await sleep(10);
  }
  if (!fs.existsSync(socket)) {
    bus.kill();
    throw new Error('dbus-daemon did not start');
  }
  return {bus, address: `unix:path=${socket}`};
}

function userEnvironment(dirs, busAddress) {
  return {
    ...process.env,
    ...(dirs.display ? {DISPLAY: dirs.display} : {}),
    DBUS_SESSION_BUS_ADDRESS: busAddress,
    // The bus has no accessibility service to offer.
    NO_AT_BRIDGE: '1',
    HOME: dirs.home,
    XDG_DATA_HOME: dirs.data,
    XDG_CONFIG_HOME: dirs.config,
    XDG_CACHE_HOME: dirs.cache,
    XDG_RUNTIME_DIR: dirs.runtime,
    XDG_DOWNLOAD_DIR: dirs.downloads,
    QUILLBARN_DIALOG_ANSWERS: dirs.dialogAnswer,
    // A web process may outlive its window for a moment; it must not write into a folder that
    // is being removed.
    MESA_SHADER_CACHE_DISABLE: 'true',
  };
}

function findNativeWindows(title) {
  const found =
      spawnSync('xdotool', ['search', '--onlyvisible', '--name', title], {encoding: 'utf8'});
  return found.stdout.split('\n').filter(Boolean);
}

class WebDriverError extends Error {
  constructor(command, value) {
    super(`${command}: ${value.error}${value.message ? `: ${value.message}` : ''}`);
    this.error = value.error;
  }
}

// An X display of the app's own (Xvfb, the size of the test screen), for tests that use the
// display's pointer; it ends with the test process.
async function startDisplay(dirs) {
  const server = spawn(
      'Xvfb', ['-displayfd', '1', '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'],
      {stdio: ['ignore', 'pipe', 'ignore']});
  process.once('exit', () => server.kill());
  dirs.displayServer = server;
  const number = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (data) => {
      text += data;
      if (text.includes('\n')) resolve(text.trim());
    });
    server.once('exit', () => reject(new Error('Xvfb did not start')));
  });
  return `:${number}`;
}

async function startDriver(env) {
  const port = await freePort();
  const logFile = path.join(env.XDG_CACHE_HOME, 'webdriver.log');
  const log = fs.openSync(logFile, 'a');
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {env, stdio: ['ignore', log, log]});
  fs.closeSync(log);
  const exited = new Promise((resolve) => driver.once('exit', resolve));
  const base = `http://127.0.0.1:${port}`;
  for (let attempt = 0; attempt < 200; attempt++) {
    if (driver.exitCode !== null) break;
    try {
      const status = await (await fetch(`${base}/status`)).json();
      if (status.value?.ready) return {driver, base, exited};
    } catch {
      // not listening yet
    }
    await sleep(50);
  }
  driver.kill();
  throw new Error(`WebKitWebDriver did not start; see ${logFile}`);
}

// A page function and its arguments as a WebDriver script.
function scriptCalling(fn) {
  const source = typeof fn === 'function' ? fn.toString() : `function() { ${fn} }`;
  return `return (${source}).apply(null, arguments);`;
}

class App {
  #driver;
  #base;
  #driverExited;
  #session = null;
  #binary;
  #arguments;

  #bus;

  constructor(driver, base, driverExited, dirs, binary, args, bus, environment) {
    this.#driver = driver;
    this.#bus = bus;
    this.environment = environment;
    this.#binary = binary;
    this.#base = base;
    this.#driverExited = driverExited;
    this.#arguments = args;
    this.dirs = dirs;
  }

  async #call(method, route, body) {
    const response = await fetch(`${this.#base}${route}`, {
      method,
      headers: {'content-type': 'application/json; charset=utf-8'},
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const payload = await response.json();
    if (!response.ok) throw new WebDriverError(`${method} ${route}`, payload.value ?? {});
    return payload.value;
  }

  #sessionCall(method, route, body) {
    return this.#call(method, `/session/${this.#session}${route}`, body);
  }

  async start() {
    const created = await this.#call('POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': {binary: this.#binary, args: this.#arguments},
        },
      },
    });
    this.#session = created.sessionId;
    await this.waitFor(() => document.readyState === 'complete');
  }

  // Runs fn(...args) in the page and returns its (JSON-serialisable) result.
  execute(fn, ...args) {
    return this.#sessionCall('POST', '/execute/sync', {script: scriptCalling(fn), args});
  }

  // Runs fn(...args) in the page, waits for the promise it returns and gives its value; a
  // rejection becomes an Error here with the page's message.
  async executeAsync(fn, ...args) {
    const source = typeof fn === 'function' ? fn.toString() : `async function() { ${fn} }`;
    const script = `const done = arguments[arguments.length - 1];
      const args = Array.prototype.slice.call(arguments, 0, -1);
      Promise.resolve().then(() => (${source}).apply(null, args)).then(
          (value) => done({value: value === undefined ? null : value}),
          (error) => done({error: String(error && error.message !== undefined ? error.message : error)}));`;
    const outcome = await this.#sessionCall('POST', '/execute/async', {script, args});
    if ('error' in outcome) throw new Error(outcome.error);
    return outcome.value;
  }

  async find(css) {
    const found = await this.#sessionCall('POST', '/element', {using: 'css selector', value: css});
    return found[elementKey];
  }

  async click(css) {
    await this.#sessionCall('POST', `/element/${await this.find(css)}/click`, {});
  }

  // A real pointer click with modifier keys held: {ctrl, shift, alt, meta, button (0 left,
  // 1 middle, 2 right)}.
  async clickWith(css, {ctrl = false, shift = false, alt = false, meta = false, button = 0} = {}) {
    const element = await this.find(css);
    const modifiers =
        [
          [ctrl, '\uE009'],
          [shift, '\uE008'],
          [alt, '\uE00A'],
          [meta, '\uE03D'],
        ].filter(([held]) => held)
            .map(([, key]) => key);
    const pause = {type: 'pause', duration: 0};
    const keyDowns = modifiers.map((value) => ({type: 'keyDown', value}));
    const keyUps = modifiers.map((value) => ({type: 'keyUp', value}));
    const pointer = [
      {type: 'pointerMove', origin: {[elementKey]: element}, x: 0, y: 0},
      {type: 'pointerDown', button},
      {type: 'pointerUp', button},
    ];
    await this.#sessionCall('POST', '/actions', {
      actions: [
        {type: 'key', id: 'keyboard', actions: [...keyDowns, pause, pause, pause, ...keyUps]},
        {
          type: 'pointer',
          id: 'mouse',
          parameters: {pointerType: 'mouse'},
          actions: [...keyDowns.map(() => pause), ...pointer, ...keyUps.map(() => pause)],
        },
      ],
    });
    await this.#sessionCall('DELETE', '/actions');
  }

  // Clears the field, then types the text key by key.
  async type(css, text) {
    const element = await this.find(css);
    await this.#sessionCall('POST', `/element/${element}/clear`, {});
    await this.#sessionCall('POST', `/element/${element}/value`, {text});
  }

  // Types key by key at the field's caret, keeping what it holds. WebDriver's key codes work:
  // "\uE009" holds Ctrl down until "\uE000" releases it, "\uE003" is Backspace.
  async keys(css, text) {
    const element = await this.find(css);
    await this.#sessionCall('POST', `/element/${element}/value`, {text});
  }

  // Sets a field's value at once (for long texts) and fires the input event a user's typing would.
  async fill(css, text) {
    const found = await this.execute((selector, value) => {
      const field = document.querySelector(selector);
      if (!field) return false;
      field.focus();
      field.value = value;
      field.dispatchEvent(new Event('input', {bubbles: true}));
      return true;
    }, css, text);
    if (!found) throw new Error(`fill: no element matches ${css}`);
  }

  async text(css) {
    return this.#sessionCall('GET', `/element/${await this.find(css)}/text`);
  }

  // Polls until the page function returns something truthy (or the CSS selector matches) and
  // returns that value; throws after `timeout` ms.
  async waitFor(condition, {timeout = defaultTimeoutMs, interval = 50} = {}) {
    const probe =
        typeof condition === 'string' ? (css) => document.querySelector(css) !== null : condition;
    const args = typeof condition === 'string' ? [condition] : [];
    const deadline = Date.now() + timeout;
    let lastError;
    for (;;) {
      try {
        const value = await this.execute(probe, ...args);
        if (value) return value;
        lastError = undefined;
      } catch (error) {
        lastError = error;  // e.g. the page is between documents
      }
      if (Date.now() > deadline) {
        throw new Error(`waitFor timed out: ${condition}${
            lastError ? ` (last error: ${lastError.message})` : ''}`);
      }
      await sleep(interval);
    }
  }

  windowHandles() {
    return this.#sessionCall('GET', '/window/handles');
  }

  title() {
    return this.#sessionCall('GET', '/title');
  }

  url() {
    return this.#sessionCall('GET', '/url');
  }

  // Loads a path of the app's origin ("/", "/index.html") in the window.
  async load(pathOnOrigin) {
    await this.#sessionCall('POST', '/url', {url: `${appOrigin}${pathOnOrigin}`});
    await this.waitFor(() => document.readyState === 'complete');
  }

  async screenshot(file) {
    const png = await this.#sessionCall('GET', '/screenshot');
    fs.writeFileSync(file, Buffer.from(png, 'base64'));
  }

  getWindowRect() {
    return this.#sessionCall('GET', '/window/rect');
  }

  setWindowSize(width, height) {
    return this.#sessionCall('POST', '/window/rect', {width, height});
  }

  // The text on the system clipboard (the X clipboard of the test display).
  clipboardText() {
    return execFileSync(
        'xclip', ['-o', '-selection', 'clipboard'], {encoding: 'utf8', maxBuffer: Infinity});
  }

  // Waits for a visible native window (a GTK dialog of the host) whose title matches the regular
  // expression `title` (xdotool's syntax) and gives its X window id.
  async nativeWindow(title, {timeout = defaultTimeoutMs} = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const [windowId] = findNativeWindows(title);
      if (windowId) return windowId;
      if (Date.now() > deadline) throw new Error(`no native window titled ${title}`);
      await sleep(100);
    }
  }

  // Focuses that window and presses `key` (an xdotool key name such as "Return" or "Escape").
  async pressKeyInNativeWindow(title, key) {
    const windowId = await this.nativeWindow(title);
    execFileSync('xdotool', ['windowfocus', '--sync', windowId]);
    execFileSync('xdotool', ['key', '--clearmodifiers', key]);
  }

  // Clicks at (x, y) relative to that window's top left corner.
  async clickInNativeWindow(title, x, y) {
    const windowId = await this.nativeWindow(title);
    execFileSync(
        'xdotool', ['mousemove', '--window', windowId, String(x), String(y), 'click', '1']);
  }

  // True when a visible native window's title matches `title`.
  hasNativeWindow(title) {
    return findNativeWindows(title).length > 0;
  }

  // Answers the host's next file dialog with `chosen` (a path; null cancels it). Without an
  // answer an open is cancelled and a save goes to the download folder under the suggested name.
  answerFileDialog(chosen) {
    fs.writeFileSync(this.dirs.dialogAnswer, `${chosen ?? ''}\n`);
  }

  // What the last file dialog asked: "open", or "save NAME" with the name it suggested.
  fileDialogQuestion() {
    const asked = `${this.dirs.dialogAnswer}.asked`;
    return fs.existsSync(asked) ? fs.readFileSync(asked, 'utf8').trim() : null;
  }

  // Drops the file at `file` (a real one, read by the page as a user's drop would be) on the
  // element that `css` matches, by a synthetic drop event carrying it.
  async dropFile(css, file) {
    const picker = await this.execute(() => {
      const input = document.createElement('input');
      input.type = 'file';
      input.id = 'quillbarn-test-drop-source';
      input.style.display = 'none';
      document.body.append(input);
      return true;
    });
    if (!picker) throw new Error('dropFile: no picker');
    const input = await this.find('#quillbarn-test-drop-source');
    await this.#sessionCall('POST', `/element/${input}/value`, {text: file});
    const dropped = await this.execute((selector) => {
      const source = document.getElementById('quillbarn-test-drop-source');
      const target = document.querySelector(selector);
      const [chosen] = source.files;
      source.remove();
      if (!target || !chosen) return false;
      const dataTransfer = new DataTransfer();
      dataTransfer.items.add(chosen);
      for (const type of ['dragenter', 'dragover', 'drop']) {
        target.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer}));
      }
      return true;
    }, css);
    if (!dropped) throw new Error(`dropFile: nothing to drop ${file} on ${css}`);
  }

  // Drags the file at `file` with the pointer from another window onto the element that `css`
  // matches and drops it there, as from a file manager: the system hands the window its URI. The
  // pointer is the display's, so the app must have one of its own (launchApp's `ownDisplay`).
  async dragFileWithPointer(css, file) {
    if (!this.dirs.display) throw new Error('dragFileWithPointer: launch with ownDisplay');
    const env = this.environment;
    const xdotool = (...args) => execFileSync('xdotool', args, {env, encoding: 'utf8'});
    const source = spawn(dragSourceBinary, [file], {env, stdio: 'ignore'});
    const exited = new Promise((resolve) => source.once('exit', resolve));
    try {
      const deadline = Date.now() + defaultTimeoutMs;
      while (
          !spawnSync('xdotool', ['search', '--onlyvisible', '--name', '^quillbarn drag source$'], {
             env,
             encoding: 'utf8'
           }).stdout.trim()) {
        if (Date.now() > deadline) throw new Error('the drag source did not show');
        await sleep(50);
      }
      await sleep(200);  // mapped is not yet drawn and taking the pointer
      const window = await this.getWindowRect();
      const target = await this.execute((selector) => {
        const box = document.querySelector(selector).getBoundingClientRect();
        return {x: box.x + box.width / 2, y: box.y + box.height / 2};
      }, css);
      const from = {x: 1360, y: 60};
      const to = {x: Math.round(window.x + target.x), y: Math.round(window.y + target.y)};
      xdotool('mousemove', String(from.x), String(from.y), 'mousedown', '1');
      // The drag starts only once the pointer has moved a little with the button held.
      for (let step = 1; step <= 20; step++) {
        xdotool(
            'mousemove', String(Math.round(from.x + (to.x - from.x) * step / 20)),
            String(Math.round(from.y + (to.y - from.y) * step / 20)));
        await sleep(20);
      }
      await sleep(200);
      xdotool('mouseup', '1');
      await sleep(200);
    } finally {
      // Gone before the next drag looks for its window.
      source.kill();
      await exited;
    }
  }

  // The URLs handed to the system's link handler so far, oldest first.
  openedLinks() {
    if (!fs.existsSync(this.dirs.openedLinks)) return [];
    return fs.readFileSync(this.dirs.openedLinks, 'utf8').split('\n').filter(Boolean);
  }

  // Waits until at least `count` links were handed to the system's handler; returns them all.
  async waitForOpenedLinks(count, {timeout = defaultTimeoutMs} = {}) {
    const deadline = Date.now() + timeout;
    while (this.openedLinks().length < count) {
      if (Date.now() > deadline) {
        throw new Error(
            `expected ${count} opened links, got ${JSON.stringify(this.openedLinks())}`);
      }
      await sleep(50);
    }
    return this.openedLinks();
  }

  async #endSession() {
    if (this.#session === null) return;
    const session = this.#session;
    this.#session = null;
    try {
      await this.#call('DELETE', `/session/${session}`);
    } catch {
      // The driver reports the closed window as an error; the app has ended all the same.
    }
  }

  // Pids of the app's processes (UI, web, network): everything but the driver that runs with
  // this launch's data directory.
  appProcesses() {
    const marker = Buffer.from(`XDG_DATA_HOME=${this.dirs.data}\0`);
    return fs.readdirSync('/proc')
        .filter((entry) => /^\d+$/.test(entry))
        .filter((pid) => {
          if (Number(pid) === this.#driver.pid) return false;
          try {
            return fs.readFileSync(`/proc/${pid}/environ`).includes(marker);
          } catch {
            return false;  // gone, or not ours to read
          }
        })
        .map(Number);
  }

  // Waits for the UI process and the network process (which writes the stored data) to end; a
  // web process may linger a moment after its UI process and ends by itself.
  async #waitForAppExit() {
    const isWebProcess = (pid) => {
      try {
        return fs.readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKitWebProces');
      } catch {
        return true;
      }
    };
    const deadline = Date.now() + defaultTimeoutMs;
    while (this.appProcesses().some((pid) => !isWebProcess(pid)) && Date.now() < deadline) {
      await sleep(50);
    }
    // The bus may not yet have seen a killed instance go: a launch that found its name still
    // owned would hand over to it and end, and the new session would never start.
    while (this.#instanceOnBus() && Date.now() < deadline) await sleep(50);
  }

  #instanceOnBus() {
    const answer = spawnSync(
        'dbus-send',
        [
          '--session', '--print-reply=literal', '--dest=org.freedesktop.DBus',
          '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner', `string:${APP_ID}`
        ],
        {env: this.environment, encoding: 'utf8'});
    return answer.status === 0 && answer.stdout.includes('true');
  }

  // Ends the app and starts it again on the same data, downloads and settings.
  async restart() {
    await this.#endSession();
    await this.#waitForAppExit();
    await this.start();
  }

  // Ends the driver and the app's processes at once, without a clean shutdown.
  kill() {
    for (const pid of this.appProcesses()) {
      try {
        process.kill(pid, 'SIGKILL');
      } catch {
        // already gone
      }
    }
    this.#driver.kill();
    this.#bus.kill();
  }

  async quit() {
    runningApps.delete(this);
    await this.#endSession();
    await this.#waitForAppExit();
    this.#driver.kill();
    await this.#driverExited;
    this.dirs.displayServer?.kill();
    this.#bus.kill();
    fs.rmSync(this.dirs.root, {recursive: true, force: true, maxRetries: 10});
  }
}

// `binary` stands in for quillbarn only in benchmarks that start another window the same way.
// `env` adds variables to the app's environment; `ownDisplay` gives the app an X display of its
// own.
export async function launchApp(
    {injectScript, binary = appBinary, env = {}, ownDisplay = false} = {}) {
  if (!fs.existsSync(binary)) {
    throw new Error(`${binary} is missing: build first (QUILLBARN_BUILD_DIR selects the build)`);
  }
  const dirs = makeUserDirectories();
  if (ownDisplay) dirs.display = await startDisplay(dirs);
  const args = ['--automation'];
  if (injectScript) args.push(`--inject-script=${path.resolve(injectScript)}`);
  const {bus, address} = await startSessionBus(dirs);
  const environment = {...userEnvironment(dirs, address), ...env};
  let started;
  try {
    started = await startDriver(environment);
  } catch (error) {
    bus.kill();
    throw error;
  }
  const {driver, base, exited} = started;
  const app = new App(driver, base, exited, dirs, binary, args, bus, environment);
  runningApps.add(app);
  try {
    await app.start();
  } catch (error) {
    await app.quit();
    throw error;
  }
  return app;
}
