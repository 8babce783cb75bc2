// WebKitGTK's MiniBrowser driven over W3C WebDriver (Debian's
// webkit2gtk-driver) on its own Xvfb display, behind the small part of
// puppeteer's Page that the tests use, so that the same checks run in every
// engine. Input goes through WebDriver actions: real pointer and key events.
const { spawn } = require('child_process');
const { PATIENCE } = require('./patience');
const net = require('net');

const DRIVER = '/usr/bin/WebKitWebDriver';
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const XVFB = '/usr/bin/Xvfb';
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

// WebDriver's codes for the keys the tests press by name.
const KEYS = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Control: '\uE009', Escape: '\uE00C', PageUp: '\uE00E', PageDown: '\uE00F',
  End: '\uE010', Home: '\uE011', ArrowUp: '\uE013', ArrowDown: '\uE015', F1: '\uE031', F5: '\uE035', F11: '\uE03B',
};
const keyValue = (key) => KEYS[key] || key;

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Starts Xvfb on a display it picks itself; resolves to [process, ":N"].
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn(XVFB, ['-displayfd', '3', '-screen', '0', '2000x1300x24', '-nolisten', 'tcp'],
      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    xvfb.once('error', reject);
    xvfb.once('exit', (code) => reject(new Error(`Xvfb exited with ${code}`)));
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve([xvfb, `:${text.trim()}`]);
    });
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class WebDriverError extends Error {
  constructor(error, message) {
    super(`${error}: ${message}`);
    this.error = error;
  }
}

// One session of the driver; commands go one at a time, in order.
class Session {
  constructor(base) {
    this.base = base;
    this.id = null;
    this.last = Promise.resolve();
  }

  command(method, path, body) {
    const run = async () => {
      const url = `${this.base}${this.id ? `/session/${this.id}` : ''}${path}`;
      const response = await fetch(url, {
        method, headers: { 'Content-Type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
      });
      const { value } = await response.json();
      if (value && value.error) throw new WebDriverError(value.error, value.message);
      return value;
    };
    const result = this.last.then(run, run);
    this.last = result.catch(() => {});
    return result;
  }
}

// Runs in the page: the function's source, written into the script (the
// driver's own script runs where a page's content security policy forbids
// eval), its arguments in, its value and the errors the page reported
// since the last call out.
const call = (source) => `
  const done = arguments[arguments.length - 1];
  const [args] = arguments;
  const errors = window.hireiErrors ? window.hireiErrors.splice(0) : [];
  Promise.resolve().then(() => (${source})(...args))
    .then((value) => done({ value, errors }), (error) => done({ thrown: String(error), errors }));`;

// Polls in the page each animation frame until the function returns a truthy value.
const poll = (source) => `
  const [args, timeout, done] = arguments;
  const test = ${source};
  const end = performance.now() + timeout;
  const poll = () => {
    let value;
    try { value = test(...args); } catch (error) { done({ thrown: String(error) }); return; }
    if (value) done({ value });
    else if (performance.now() > end) done({ timedOut: true });
    else requestAnimationFrame(poll);
  };
  poll();`;

const WATCH_ERRORS = `
  if (!window.hireiErrors) {
    window.hireiErrors = [];
    window.addEventListener('error', (event) => window.hireiErrors.push(event.message));
    window.addEventListener('unhandledrejection', (event) => window.hireiErrors.push(String(event.reason)));
  }`;

class WebDriverPage {
  constructor(session) {
    this.session = session;
    this.errors = [];
    this.frame = { width: 0, height: 0 };
    this.mouse = {
      click: (x, y) => this.pointer([{ type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y) },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]),
      move: (x, y) => this.pointer([{ type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y) }]),
    };
    this.keyboard = {
      press: (key) => this.keys([{ type: 'keyDown', value: keyValue(key) }, { type: 'keyUp', value: keyValue(key) }]),
      down: (key) => this.keys([{ type: 'keyDown', value: keyValue(key) }]),
      up: (key) => this.keys([{ type: 'keyUp', value: keyValue(key) }]),
      type: (text) => this.keys([...text].flatMap((c) => [{ type: 'keyDown', value: c }, { type: 'keyUp', value: c }])),
    };
  }

  pointer(actions) {
    return this.session.command('POST', '/actions',
      { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
  }

  keys(actions) {
    return this.session.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  // The window is the viewport plus the browser's own bars, measured once.
  // MiniBrowser's toolbar keeps its window at least 447 pixels wide: a
  // narrower viewport comes out that wide.
  async setViewport({ width, height }) {
    const rect = (w, h) => this.session.command('POST', '/window/rect', { width: w + this.frame.width, height: h + this.frame.height });
    await rect(width, height);
    if (this.frame.height === 0) {
      const [innerWidth, innerHeight, outerWidth, outerHeight] = await this.evaluate(() => [innerWidth, innerHeight, outerWidth, outerHeight]);
      this.frame = { width: outerWidth - innerWidth, height: outerHeight - innerHeight };
      await rect(width, height);
    }
    await this.waitForFunction((w, h) => innerWidth >= w && innerHeight === h, {}, width, height);
  }

  async goto(url) {
    await this.session.command('POST', '/timeouts', { script: PATIENCE + 5000, pageLoad: PATIENCE });
    await this.session.command('POST', '/url', { url });
    await this.session.command('POST', '/execute/sync', { script: WATCH_ERRORS, args: [] });
  }

  async evaluate(fn, ...args) {
    const result = await this.session.command('POST', '/execute/async', {
      script: call(fn.toString()), args: [args],
    });
    this.errors.push(...result.errors);
    if ('thrown' in result) throw new Error(result.thrown);
    return result.value;
  }

  $eval(selector, fn, ...args) {
    return this.evaluate(`(selector, args) => {
      const element = document.querySelector(selector);
      if (!element) throw new Error('no element ' + selector);
      return (${fn})(element, ...args);
    }`, selector, args);
  }

  title() { return this.session.command('GET', '/title'); }

  async waitForFunction(fn, options = {}, ...args) {
    const timeout = options.timeout ?? PATIENCE;
    const end = Date.now() + timeout;
    await this.session.command('POST', '/timeouts', { script: timeout + 5000 });
    for (;;) {
      let result;
      try {
        result = await this.session.command('POST', '/execute/async',
          { script: poll(fn.toString()), args: [args, Math.max(0, end - Date.now())] });
      } catch (error) {
        // A navigation ends the script; the test runs again in the new page.
        if (Date.now() > end) throw error;
        await sleep(50);
        continue;
      }
      if ('thrown' in result) throw new Error(result.thrown);
      if (!result.timedOut) return result.value;
      if (Date.now() > end) throw new Error(`waiting for ${fn} timed out after ${timeout} ms`);
    }
  }

  waitForSelector(selector, { hidden = false, timeout = PATIENCE } = {}) {
    return this.waitForFunction((s, h) => {
      const element = document.querySelector(s);
      const shown = Boolean(element) && !element.hidden && getComputedStyle(element).display !== 'none';
      return h ? !shown : shown;
    }, { timeout }, selector, hidden);
  }

  // Resolves once a new document has replaced the current one.
  async waitForNavigation({ timeout = PATIENCE } = {}) {
    const origin = await this.evaluate(() => performance.timeOrigin);
    await this.waitForFunction((o) => performance.timeOrigin !== o && document.readyState === 'complete', { timeout }, origin);
    await this.session.command('POST', '/execute/sync', { script: WATCH_ERRORS, args: [] });
  }

  // The driver takes the last frame the compositor drew: two animation
  // frames first, so that it has drawn what the page shows now.
  async screenshot() {
    await this.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    return Buffer.from(await this.session.command('GET', '/screenshot'), 'base64');
  }

  // The one window stays; closing the page leaves a blank one.
  async close() {
    await this.session.command('POST', '/url', { url: 'about:blank' });
  }
}

// Starts Xvfb, the driver and one MiniBrowser session. The browser has one
// window: newPage() hands out that window afresh each time.
async function launchWebKit() {
  const [xvfb, display] = await startXvfb();
  const port = await freePort();
  const driver = spawn(DRIVER, [`--port=${port}`], { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
  const session = new Session(`http://127.0.0.1:${port}`);
  const end = Date.now() + PATIENCE;
  for (;;) {
    try {
      await session.command('GET', '/status');
      break;
    } catch (error) {
      if (Date.now() > end) throw new Error(`${DRIVER} did not start: ${error.message}`);
      await sleep(50);
    }
  }
  const created = await session.command('POST', '/session', {
    capabilities: { alwaysMatch: { browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } },
  });
  session.id = created.sessionId;
  const page = new WebDriverPage(session);
  return {
    name: 'webkit',
    processId: driver.pid,
    async newPage() {
      page.errors = [];
      return page;
    },
    async close() {
      await session.command('DELETE', '').catch(() => {});
      driver.kill();
      xvfb.kill();
    },
  };
}

module.exports = { launchWebKit };
