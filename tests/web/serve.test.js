// scripts/web serves the built site with the program's own server
// (build-serve/hirei_serve_page): the addresses to type, the page as a
// browser gets it, and one clear line with a non-zero status for every way
// it cannot start. Loopback only: an address of another network is
// printed, never fetched.
const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('child_process');
const path = require('path');
const { after, before, describe, it } = require('node:test');
const { launch } = require('./support/browser');

const ROOT = path.resolve(__dirname, '../..');
const WEB = path.join(ROOT, 'scripts/web');
const SERVER = path.join(ROOT, 'build-serve/hirei_serve_page');
const SITE = path.join(ROOT, 'build-web/site');

// Runs the command until it prints its last line of start-up; resolves to
// the process, what it printed and the port of its first address.
function startServing(command, args) {
  const child = spawn(command, args);
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      if (out.includes('Ctrl+C stops.')) resolve({ child, out, port: Number(out.match(/:(\d+)\/\n/)[1]) });
    });
    child.once('exit', (code) => reject(new Error(`exited with ${code}: ${out}`)));
  });
}

const serve = (...options) => startServing(SERVER, [SITE, '--port', '0', ...options]);

describe('scripts/web', () => {
  it('serves every network, printing only the addresses pupils can open', async () => {
    const { child, out, port } = await serve('--host', '0.0.0.0');
    try {
      const [heading, ...lines] = out.trim().split('\n');
      assert.ok(['Serving the page to the class. Pupils open:',
        'No network is connected: only this machine can open the page, at:'].includes(heading), heading);
      const addresses = lines.slice(0, -1);
      assert.ok(addresses.length >= 1, out);
      for (const line of addresses) assert.match(line, new RegExp(`^  http://[0-9.]+:${port}/$`));
      if (heading.startsWith('Serving')) {
        assert.doesNotMatch(out, /http:\/\/(127\.|169\.254\.)/, 'loopback or link-local addresses listed');
      }
      // Every network includes this machine's own.
      const html = await (await fetch(`http://127.0.0.1:${port}/`)).text();
      assert.match(html, /<main id="stage"/);
      // The window's title, there before the program runs.
      assert.match(html, /<title>62 比例と反比例 \(by t\.Varno\)<\/title>/);
    } finally {
      child.kill();
    }
  });

  it('runs the same server itself with --host, on the built site', { timeout: 120000 }, async () => {
    const { child, out, port } = await startServing('bash', [WEB, '--host', '127.0.0.1', '--port', '0']);
    try {
      assert.match(out, new RegExp(`Serving the page to this machine only, at:\n  http://127\\.0\\.0\\.1:${port}/\nCtrl\\+C stops\\.\n$`));
      const wasm = await fetch(`http://127.0.0.1:${port}/hirei.wasm`);
      assert.equal(wasm.headers.get('content-type'), 'application/wasm');
      assert.equal(wasm.headers.get('x-content-type-options'), 'nosniff');
      assert.match(wasm.headers.get('etag'), /^"[0-9a-f]{64}"$/);
    } finally {
      child.kill();
    }
  });

  it('gives a tablet icons for its home screen, each served at the size the page states', async () => {
    const { child, port } = await serve('--host', '127.0.0.1');
    const site = `http://127.0.0.1:${port}/`;
    // A PNG's width and height stand in its header chunk.
    const pngSize = async (name) => {
      const response = await fetch(site + name);
      assert.equal(response.headers.get('content-type'), 'image/png', name);
      const bytes = Buffer.from(await response.arrayBuffer());
      assert.equal(bytes.toString('latin1', 12, 16), 'IHDR', name);
      return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
    };
    try {
      const manifest = await fetch(`${site}manifest.webmanifest`);
      assert.equal(manifest.headers.get('content-type'), 'application/manifest+json');
      const sizes = [];
      for (const icon of (await manifest.json()).icons) {
        assert.equal(await pngSize(icon.src), icon.sizes, icon.src);
        sizes.push(icon.sizes);
      }
      // What a browser asks of an app for the home screen and its splash.
      assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), sizes.join(' '));
      const html = await (await fetch(site)).text();
      const touch = html.match(/<link rel="apple-touch-icon" href="([^"]+)">/);
      assert.ok(touch, 'the page names an icon for an iPad home screen');
      assert.ok(Number((await pngSize(touch[1])).split('x')[0]) >= 180, touch[1]);
    } finally {
      child.kill();
    }
  });

  it('says in one line why it cannot serve, with a non-zero status', async () => {
    const { child: busy, port } = await serve('--host', '127.0.0.1');
    try {
      // The script's own options fail before any build; the values are the
      // server's to check.
      const cases = [
        [['bash', WEB, '--port'], 2, '--port needs a value'],
        [['bash', WEB, '--colour'], 2, 'unknown option'],
        [[SERVER, SITE, '--port', '70000'], 2, '--port takes a number from 1 to 65535'],
        [[SERVER, SITE, '--host', '0'], 2, '--host takes an address of this machine'],
        [[SERVER, SITE, '--host', '127.0.0.1', '--port', String(port)], 1, `port ${port} is in use on 127\\.0\\.0\\.1`],
        // An address for documentation, which no machine has.
        [[SERVER, SITE, '--host', '198.51.100.7'], 1, '198\\.51\\.100\\.7 is not an address of this machine'],
      ];
      for (const [args, status, words] of cases) {
        const run = spawnSync(args[0], args.slice(1), { encoding: 'utf8', timeout: 10000 });
        const lines = run.stderr.split('\n').filter((line) => line && !line.startsWith('usage:'));
        assert.equal(run.status, status, `${args.join(' ')}: ${run.stderr}`);
        assert.equal(lines.length, 1, run.stderr);
        assert.match(lines[0], new RegExp(words));
        assert.equal(run.stdout, '');
      }
    } finally {
      busy.kill();
    }
  });
});

describe('the served page in chromium', () => {
  let server;
  let browser;
  before(async () => {
    server = await serve('--host', '127.0.0.1');
    browser = await launch('chromium');
  });
  after(async () => {
    await browser?.close();
    server?.child.kill();
  });

  it('starts the lesson from the server with no error and every file it asks for', async () => {
    const page = await browser.newPage();
    const errors = [];
    const failed = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('requestfailed', (request) => failed.push(request.url()));
    page.on('response', (response) => {
      if (response.status() >= 400) failed.push(`${response.status()} ${response.url()}`);
    });
    await page.goto(`http://127.0.0.1:${server.port}/`);
    await page.waitForFunction(() => document.documentElement.dataset.firstFrameMs, { timeout: 20000 });
    assert.deepEqual(errors, []);
    assert.deepEqual(failed, []);
    await page.close();
  });
});
