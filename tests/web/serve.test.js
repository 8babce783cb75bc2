// scripts/web serves the built site to a class: the addresses to type, one
// clear line and a non-zero status for every way it cannot start, never a
// traceback. The page itself is served and fetched for real.
const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('child_process');
const path = require('path');
const { describe, it } = require('node:test');
const { serve } = require('./support/static_server');
const { PATIENCE } = require('./support/patience');

const ROOT = path.resolve(__dirname, '../..');
const WEB = path.join(ROOT, 'scripts/web');
const SERVE = path.join(ROOT, 'scripts/serve_page.py');
const SITE = path.join(ROOT, 'build-web/site');

// Runs the server until it prints its last line; resolves to what it printed.
function startServing(host, port) {
  const child = spawn('python3', [SERVE, SITE, host, String(port)]);
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      if (out.includes('Ctrl+C stops.')) resolve({ child, out });
    });
    child.once('exit', (code) => reject(new Error(`exited with ${code}`)));
  });
}

describe('scripts/web', () => {
  it('serves the page to every network with the addresses pupils type, loopback among them', async () => {
    const taken = await serve(SITE);
    const { port } = taken.address();
    taken.close();
    const { child, out } = await startServing('0.0.0.0', port);
    try {
      assert.match(out, new RegExp(`http://127\\.0\\.0\\.1:${port}/`));
      const page = await fetch(`http://127.0.0.1:${port}/`);
      const html = await page.text();
      assert.match(html, /<main id="stage"/);
      // The window's title, there before the program runs.
      assert.match(html, /<title>62 比例と反比例 \(by t\.Varno\)<\/title>/);
      const wasm = await fetch(`http://127.0.0.1:${port}/hirei.wasm`);
      assert.equal(wasm.headers.get('content-type'), 'application/wasm');
    } finally {
      child.kill();
    }
  });

  it('gives a tablet icons for its home screen, each served at the size the page states', async () => {
    const taken = await serve(SITE);
    const { port } = taken.address();
    taken.close();
    const { child } = await startServing('127.0.0.1', port);
    const site = `http://127.0.0.1:${port}/`;
    // A PNG's width and height stand in its header chunk.
    const pngSize = async (name) => {
      const bytes = Buffer.from(await (await fetch(site + name)).arrayBuffer());
      assert.equal(bytes.toString('latin1', 12, 16), 'IHDR', name);
      return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
    };
    try {
      const manifest = await (await fetch(`${site}manifest.webmanifest`)).json();
      const sizes = [];
      for (const icon of manifest.icons) {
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
    const busy = await serve(SITE);
    const { port } = busy.address();
    try {
      // Bad options fail before the build; the server's own failures come
      // after it, from the server, run here on the built site.
      const cases = [
        [['bash', WEB, '--port', '70000'], 2, '--port takes a number'],
        [['bash', WEB, '--port'], 2, '--port needs a value'],
        [['bash', WEB, '--colour'], 2, 'unknown option'],
        [['python3', SERVE, SITE, '127.0.0.1', String(port)], 1, 'in use'],
        // An address for documentation, which no machine has.
        [['python3', SERVE, SITE, '198.51.100.7', '8099'], 1, 'cannot serve on 198\\.51\\.100\\.7 port 8099'],
      ];
      for (const [args, status, words] of cases) {
        const run = spawnSync(args[0], args.slice(1), { encoding: 'utf8', timeout: PATIENCE });
        const lines = run.stderr.split('\n').filter((line) => line && !line.startsWith('usage:'));
        assert.equal(run.status, status, `${args.join(' ')}: ${run.stderr}`);
        assert.equal(lines.length, 1, run.stderr);
        assert.match(lines[0], new RegExp(words));
        assert.doesNotMatch(run.stderr, /Traceback/);
      }
    } finally {
      busy.close();
    }
  });
});
