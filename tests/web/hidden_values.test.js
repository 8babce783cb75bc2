// Covered runs in every engine, worked with real clicks and keys and read
// from the pixels of the graph pane and the board: while cards are down the
// pane shows nothing of their values (no trace, dot, curve, new scale or
// formula, and an empty description); each card lifted shows its dot and
// its piece of the trace, and no more.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');

// The plane's origin in the pane, 28 pixels a grid step.
const ORIGIN = { x: 196, y: 280 };
const STEP = 28;

// What the graph pane's canvas shows, in pane pixels at scale 1: a hash of
// every pixel, the columns that hold red, and the centres of the red shapes
// that stand apart, left to right.
function pane(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('GraphPane');
    const { width, height } = canvas;
    const data = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    let hash = 2166136261;
    for (let i = 0; i < data.length; i++) hash = Math.imul(hash ^ data[i], 16777619) >>> 0;
    const red = (i) => data[i * 4] > 200 && data[i * 4 + 1] < 100 && data[i * 4 + 2] < 100;
    const scale = width / 400;
    const columns = new Set();
    const seen = new Uint8Array(width * height);
    const shapes = [];
    for (let start = 0; start < width * height; start++) {
      if (seen[start] || !red(start)) continue;
      let sx = 0; let sy = 0; let n = 0;
      const todo = [start];
      seen[start] = 1;
      while (todo.length) {
        const i = todo.pop();
        const x = i % width; const y = (i - x) / width;
        sx += x; sy += y; n++;
        columns.add(Math.floor(x / scale));
        for (const [qx, qy] of [[x + 1, y], [x - 1, y], [x, y + 1], [x, y - 1]]) {
          const q = qy * width + qx;
          if (qx < 0 || qy < 0 || qx >= width || qy >= height || seen[q] || !red(q)) continue;
          seen[q] = 1;
          todo.push(q);
        }
      }
      shapes.push({ x: (sx / n + 0.5) / scale - 0.5, y: (sy / n + 0.5) / scale - 0.5, n });
    }
    shapes.sort((a, b) => a.x - b.x);
    return { hash, columns: [...columns].sort((a, b) => a - b), shapes };
  });
}

const description = (page) => page.$eval('#GraphPane', (e) => e.getAttribute('aria-description') || '');
const near = (a, b, what) => assert.ok(Math.abs(a - b) <= 1, `${what}: ${a} not ${b}`);

// Whether the board's stage rectangle holds a card's orange.
const cardIn = (page, [left, top, width, height]) => page.evaluate((l, t, w, h) => {
  const data = document.getElementById('Board').getContext('2d').getImageData(l, t, w, h).data;
  for (let i = 0; i < data.length; i += 4) if (data[i] === 255 && data[i + 1] === 192 && data[i + 2] === 112) return true;
  return false;
}, left, top, width, height);

// Waits until the pane's pixels differ from those of the hash.
const waitChanged = (page, { hash }, what) => page.waitForFunction((old) => {
  const canvas = document.getElementById('GraphPane');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let h = 2166136261;
  for (let i = 0; i < data.length; i++) h = Math.imul(h ^ data[i], 16777619) >>> 0;
  return h !== old;
}, { polling: 'raf', timeout: 5000 }, hash).catch(() => { throw new Error(`the pane never showed ${what}`); });

async function tick(page, ...ids) {
  for (const id of ids) {
    await d.click(page, id);
    await page.waitForFunction((i) => document.getElementById(i).checked, { polling: 'raf', timeout: 5000 }, id);
  }
}

async function typeSpeed(page, text) {
  await d.click(page, 'SpeedBox');
  await page.$eval('#SpeedBox', (box) => { box.value = ''; });
  await page.keyboard.type(text);
}

async function runToEnd(page, timeout = 30000) {
  await d.click(page, 'StartButton');
  await page.waitForFunction(() => document.getElementById('StartButton').disabled, { polling: 'raf' });
  await d.waitRunEnd(page, timeout);
}

for (const engine of d.ENGINES) describe(`covered values in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('比例 at 10: a covered run leaves the pane as it was; each lift shows its dot and the trace between shown minutes', async () => {
    const page = await d.openPage(session, { width: 1400, height: 509 });
    await d.pickSpeed(page, 5);
    await tick(page, 'TableBox', 'GraphBox', 'HideBox');
    const empty = await pane(page);
    await runToEnd(page);
    assert.deepEqual(await pane(page), empty);
    assert.equal(await description(page), '');

    // Minutes 0 and 1 by the key: two dots and the piece between them only.
    await page.keyboard.press('ArrowDown');
    await waitChanged(page, empty, 'minute 0\'s dot');
    const zero = await pane(page);
    await page.keyboard.press('ArrowDown');
    await waitChanged(page, zero, 'minute 1\'s dot');
    let shown = await pane(page);
    assert.equal(shown.shapes.length, 1, JSON.stringify(shown.shapes));
    assert.ok(Math.max(...shown.columns) <= 228, `red at column ${Math.max(...shown.columns)}`);
    assert.ok(Math.min(...shown.columns) >= 192);
    assert.ok(await cardIn(page, [680, 358, 45, 31]), 'minute 2 still covered');

    // Minute 3 out of turn: its dot alone, no red across minute 2.
    await page.mouse.click(795, 372);
    await waitChanged(page, shown, 'minute 3\'s dot');
    shown = await pane(page);
    assert.equal(shown.shapes.length, 2, JSON.stringify(shown.shapes));
    near(shown.shapes[1].x, ORIGIN.x + 3 * STEP, 'minute 3 across');
    near(shown.shapes[1].y, ORIGIN.y - 3 * STEP, 'minute 3 up');
    assert.deepEqual(shown.columns.filter((x) => x > 228 && x < 276), []);
    assert.equal(await description(page), '');

    // K: every value, the run's trace to minute 6 and the formula.
    await page.keyboard.press('k');
    await page.waitForFunction(() => document.getElementById('GraphPane').getAttribute('aria-description') === 'y = 10x',
      { polling: 'raf', timeout: 5000 });
    shown = await pane(page);
    assert.ok(Math.max(...shown.columns) >= ORIGIN.x + 6 * STEP - 2, `the trace ends at ${Math.max(...shown.columns)}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('反比例 with Ｂ 6 km east: covered runs at 0.9 and 6 keep their dots, the larger scale and the curve off the pane', async () => {
    const page = await d.openPage(session, { width: 1400, height: 509 });
    await d.click(page, 'InverseOption');
    await page.waitForFunction(() => !document.getElementById('PointBLabel').hidden, { polling: 'raf' });
    await page.evaluate(() => document.getElementById('DistanceBox').focus());
    await page.keyboard.press('ArrowUp');
    await page.waitForFunction(() => document.getElementById('DistanceBox').value === ' 6', { polling: 'raf', timeout: 5000 });
    await tick(page, 'TableBox', 'GraphBox', 'HideBox');
    // The curve's box is greyed: a click leaves it unticked.
    assert.equal(await d.isEnabled(page, 'CurveBox'), false);
    await d.click(page, 'CurveBox');
    assert.equal(await d.isChecked(page, 'CurveBox'), false);
    const empty = await pane(page);
    // The fast run first: the note of a run without a column goes with the
    // next run.
    for (const speed of ['6', '.9']) {
      await typeSpeed(page, speed);
      await runToEnd(page, 60000);
      assert.deepEqual(await pane(page), empty, `after the run at ${speed}`);
      assert.equal(await d.isEnabled(page, 'CurveBox'), false);
    }
    assert.equal(await description(page), '');

    // The key lifts x = 0.9's time first: its dot, on a plane of 2 minutes
    // a step that holds its 6.67.
    await page.keyboard.press('ArrowDown');
    await waitChanged(page, empty, 'the dot of x = 0.9');
    let shown = await pane(page);
    assert.equal(shown.shapes.length, 1, JSON.stringify(shown.shapes));
    near(shown.shapes[0].x, ORIGIN.x + 0.9 * STEP, 'x = 0.9 across');
    near(shown.shapes[0].y, ORIGIN.y - (6 / 0.9 / 2) * STEP, 'y = 6.67 up');
    assert.ok(await cardIn(page, [925, 358, 45, 31]), 'x = 6 still covered');
    // A click on x = 6's card: its dot at (6, 1), and still no curve.
    await page.mouse.click(940, 372);
    await waitChanged(page, shown, 'the dot of x = 6');
    shown = await pane(page);
    assert.equal(shown.shapes.length, 2, JSON.stringify(shown.shapes));
    near(shown.shapes[1].x, ORIGIN.x + 6 * STEP, 'x = 6 across');
    near(shown.shapes[1].y, ORIGIN.y - STEP / 2, 'y = 1 up');
    assert.equal(await description(page), '');

    // K: the box comes back; ticked, the curve draws through both dots.
    await page.keyboard.press('k');
    await page.waitForFunction(() => !document.getElementById('CurveBox').disabled, { polling: 'raf', timeout: 5000 });
    await tick(page, 'CurveBox');
    await page.waitForFunction(() => document.getElementById('GraphPane').getAttribute('aria-description') === 'y = 6/x',
      { polling: 'raf', timeout: 5000 });
    shown = await pane(page);
    assert.ok(shown.columns.includes(ORIGIN.x + 2 * STEP) && shown.columns.includes(ORIGIN.x - 2 * STEP), 'the two branches');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
