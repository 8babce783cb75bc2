// The page under a school's network, in every engine: a content security
// policy that allows WebAssembly but no eval runs it; where WebAssembly
// cannot run, or the program does not arrive, the page says so in Japanese;
// a tablet that opened the page once opens it at once from its kept copy
// when the server stops answering, and takes a new build on its first or
// second reload, even one copied with older dates to a server that tells
// changes only by date.
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');
const { serveSchool } = require('./support/school_server');

const ROOT = path.resolve(__dirname, '../..');
const SITE = path.join(ROOT, 'build-web/site');
const WORKER_WRITER = path.join(ROOT, 'ui/web/write_service_worker.js');
const WORKER_TEMPLATE = path.join(ROOT, 'ui/web/service_worker.js.in');

// What a careful school allows: the page's own files, WebAssembly, no eval,
// no inline script or style; violations are reported to the server.
const STRICT = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
  + "object-src 'none'; base-uri 'none'; form-action 'none'; report-uri /csp-report";
const NO_WASM = "default-src 'self'; script-src 'self'; style-src 'self'; report-uri /csp-report";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A copy of the built site that a test may change as a new build would.
function copySite() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'hirei-site-'));
  for (const name of fs.readdirSync(SITE)) fs.copyFileSync(path.join(SITE, name), path.join(folder, name));
  return folder;
}

// The site's next build, copied in with dates older than the first's: a
// changed index.html and the service worker written for it, as the build
// writes it. Resolves to the new build's cache name.
function copyNewBuildWithOlderDates(folder) {
  const index = path.join(folder, 'index.html');
  const html = fs.readFileSync(index, 'utf8');
  fs.writeFileSync(index, html.replace('<meta charset="utf-8">', '<meta charset="utf-8">\n<meta name="build" content="second">'));
  const worker = fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8');
  const files = Object.keys(JSON.parse(worker.match(/const FILES = (\{[^}]*\});/)[1])).filter((name) => name !== './');
  execFileSync('node', [WORKER_WRITER, WORKER_TEMPLATE, folder, path.join(folder, 'service_worker.js'), ...files]);
  const older = new Date('2001-04-01T09:00:00Z');
  for (const name of fs.readdirSync(folder)) fs.utimesSync(path.join(folder, name), older, older);
  return fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8').match(/'(hirei-[0-9a-f]{64})'/)[1];
}

// A fresh page at the address, without waiting for the program.
async function openBare(session, url) {
  const page = await session.browser.newPage();
  if (!page.errors) {
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
  }
  await page.setViewport({ width: 1000, height: 509, deviceScaleFactor: 1 });
  await page.goto(url);
  return page;
}

// What the page says in place of the lesson, once it says it, and whether
// the lesson's controls were built.
async function cannotStartText(page) {
  await page.waitForSelector('#CannotStart', { timeout: 20000 });
  return page.evaluate(() => {
    const box = document.getElementById('CannotStart').getBoundingClientRect();
    return {
      text: document.getElementById('CannotStart').textContent,
      shown: box.width > 0 && box.height > 0 && box.right <= innerWidth && box.bottom <= innerHeight,
      controls: document.querySelectorAll('#stage button').length,
    };
  });
}

// Polls an async function in the page until it gives a truthy value.
async function waitInPage(page, fn, arg, timeout = 30000) {
  const end = Date.now() + timeout;
  while (!(await page.evaluate(fn, arg))) {
    if (Date.now() > end) throw new Error(`waiting for ${fn} timed out`);
    await sleep(100);
  }
}

// Until the page is controlled by a service worker that keeps a copy.
const waitKept = (page) => waitInPage(page, async () => Boolean(navigator.serviceWorker.controller)
  && (await caches.keys()).some((name) => name.startsWith('hirei')));

const cacheNames = (page) => page.evaluate(() => caches.keys());
const buildMark = (page) => page.evaluate(() => document.querySelector('meta[name="build"]')?.content ?? 'first');

for (const engine of d.ENGINES) describe(`the page on a school's network in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('runs under a policy that allows WebAssembly but neither eval nor inline script, and breaks none of it', async () => {
    const server = await serveSchool(SITE, { policy: STRICT });
    try {
      const page = await d.openPage(session, { url: server.url });
      for (const id of ['NumberLineBox', 'TableBox']) await d.click(page, id);
      await d.pickSpeed(page, 6);
      await d.click(page, 'StartButton');
      await d.waitClock(page, ' 4');
      await d.waitRunEnd(page);
      const shot = await d.screenshot(page);
      // The number line's ticks at minutes 0 to 4.
      for (const x of [500, 600, 700, 800, 900]) assert.deepEqual(shot.pixel(x, 215), [0, 0, 0], `tick at ${x}`);
      // The graph's pane draws on a canvas of its own.
      await d.click(page, 'GraphBox');
      await page.waitForSelector('#GraphPane:not([hidden])');
      // Reports travel on their own; give them time to arrive.
      await sleep(500);
      assert.deepEqual(server.reports, []);
      assert.deepEqual(page.errors, []);
      await page.close();
    } finally {
      server.stop();
    }
  });

  it('says in Japanese why the lesson cannot start where the policy forbids WebAssembly or the browser has none', async () => {
    const cases = [
      { policy: NO_WASM },
      // A locked-down browser, such as one that runs no JIT, has no WebAssembly.
      { rewrite: (html) => html.replace('<head>', '<head>\n<script>delete globalThis.WebAssembly;</script>') },
    ];
    for (const options of cases) {
      const server = await serveSchool(SITE, options);
      try {
        const page = await openBare(session, server.url);
        const { text, shown, controls } = await cannotStartText(page);
        assert.match(text, /このブラウザーでは、授業の画面が動きません。/);
        assert.match(text, /'wasm-unsafe-eval'/);
        assert.ok(shown, 'the message lies within the window');
        assert.equal(controls, 0);
        await page.close();
      } finally {
        server.stop();
      }
    }
  });

  it('says so when the program does not arrive', async () => {
    const server = await serveSchool(SITE, { missing: ['hirei.wasm'] });
    try {
      const page = await openBare(session, server.url);
      const { text, shown } = await cannotStartText(page);
      assert.equal(text, '授業の画面が止まりました。ページを読み込み直してください。');
      assert.ok(shown);
      await page.close();
    } finally {
      server.stop();
    }
  });

  it('opens at once from its kept copy when the server stops answering', async () => {
    // Files just copied: the browser's own cache must ask the server again.
    const folder = copySite();
    const server = await serveSchool(folder);
    try {
      const page = await d.openPage(session, { url: server.url });
      await waitKept(page);
      server.hung = true;
      await page.goto(server.url);
      await d.waitFirstFrame(page);
      await d.pickSpeed(page, 6);
      await d.click(page, 'StartButton');
      await d.waitClock(page, ' 4');
      await d.waitRunEnd(page);
      assert.deepEqual(page.errors, []);
      await page.close();
    } finally {
      server.stop();
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });

  it('takes a new build copied with older dates on the first or second reload, never mixing two builds', async (t) => {
    const folder = copySite();
    const server = await serveSchool(folder);
    try {
      const page = await d.openPage(session, { url: server.url });
      await waitKept(page);
      assert.equal(await buildMark(page), 'first');
      const second = copyNewBuildWithOlderDates(folder);
      await page.goto(server.url);
      await d.waitFirstFrame(page);
      const reloads = (await buildMark(page)) === 'second' ? 1 : 2;
      if (reloads === 2) {
        // The first reload found the new build; once it is kept whole, the
        // next one shows it.
        await waitInPage(page, async (name) => (await caches.keys()).join() === name, second);
        await page.goto(server.url);
        await d.waitFirstFrame(page);
      }
      assert.equal(await buildMark(page), 'second');
      t.diagnostic(`the new build showed on reload ${reloads}`);
      assert.deepEqual(await cacheNames(page), [second]);
      assert.deepEqual(page.errors, []);
      await page.close();
    } finally {
      server.stop();
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
});
