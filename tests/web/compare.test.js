// くらべる in every engine: runs at 2 east, 3 east and 2 west leave three
// lines through the origin on the graph, read from screenshots, each with
// its formula, until 初期設定.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');

// The plane's origin in the pane's pixels, one grid cell, and the pane's
// place on a page of 1400 x 509.
const ORIGIN = { x: 196, y: 280 };
const CELL = 28;
const PANE = { x: 1000, y: 0, width: 400, height: 509 };

// The kept runs' first two colours, and the current run's red.
const BLUE = [0, 90, 181];
const GREEN = [0, 158, 115];
const RED = [255, 0, 0];

// The pixels of one colour in the pane, as grid cells from the origin (up
// positive): how many, and the slope of the line through the origin that
// fits them best.
function inkOf(shot, colour) {
  let [xy, xx, pixels, farthest] = [0, 0, 0, 0];
  for (let y = 0; y < PANE.height; y++) {
    for (let x = 0; x < PANE.width; x++) {
      const [r, g, b] = shot.pixel(PANE.x + x, PANE.y + y);
      if (r !== colour[0] || g !== colour[1] || b !== colour[2]) continue;
      const across = (x - ORIGIN.x) / CELL;
      const up = (ORIGIN.y - y) / CELL;
      xy += across * up;
      xx += across * across;
      pixels += 1;
      farthest = Math.max(farthest, Math.hypot(across, up));
    }
  }
  return { pixels, slope: xx > 0 ? xy / xx : 0, farthest };
}

// A colour's hue, 0 to 360 degrees, as HSV has it.
function hueOf([r, g, b]) {
  const max = Math.max(r, g, b);
  const span = max - Math.min(r, g, b);
  if (span === 0) return 0;
  const h = max === r ? (g - b) / span : max === g ? 2 + (b - r) / span : 4 + (r - g) / span;
  return (h * 60 + 360) % 360;
}

// From a pane pixel to the segment of a line of slope (in cells) from the
// origin to reach minutes, in pixels.
function toLine(x, y, slope, reach) {
  const across = x - ORIGIN.x;
  const up = ORIGIN.y - y;
  const t = Math.min(Math.max((across + up * slope) / (1 + slope * slope), 0), reach * CELL);
  return Math.hypot(across - t, up - t * slope);
}

// A run stopped once the clock has shown minute 4, whose dot is the last.
async function runToMinuteFour(page) {
  await d.click(page, 'StartButton');
  await d.waitClock(page, ' 4');
  await d.click(page, 'StopButton');
  await d.waitRunEnd(page);
}

const description = (page) => page.$eval('#GraphPane', (e) => e.getAttribute('aria-description'));

for (const engine of d.ENGINES) describe(`くらべる in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('keeps the runs at 2 east and 3 east beside the one at 2 west, each with its formula, until 初期設定', async () => {
    const page = await d.openPage(session, { width: 1400, height: 509 });
    const boxHidden = () => page.$eval('#CompareBox', (e) => Boolean(e.closest('[hidden]')));
    assert.equal(await boxHidden(), true, 'beside the graph only');
    // Its key does nothing while it is hidden, as no click could reach it.
    await page.keyboard.press('c');
    await d.click(page, 'GraphBox');
    await page.waitForFunction(() => !document.getElementById('GraphPane').hidden
      && !document.getElementById('CompareBox').closest('[hidden]'), { polling: 'raf' });
    assert.equal(await d.isChecked(page, 'CompareBox'), false, 'no one saw it change');
    assert.equal(await page.$eval('#CompareBoxLabel', (e) => e.title), 'くらべる（C）');
    await d.click(page, 'CompareBox');
    await page.waitForFunction(() => document.getElementById('CompareBox').checked, { polling: 'raf' });

    await runToMinuteFour(page);
    await d.pickSpeed(page, 2);
    await runToMinuteFour(page);
    await d.click(page, 'WestOption');
    await d.pickSpeed(page, 1);
    await runToMinuteFour(page);
    await page.waitForFunction(() => document.getElementById('GraphPane').getAttribute('aria-description')
      === 'y = 2x、y = 3x、y = −2x', { polling: 'raf' });

    const shot = await d.screenshot(page);
    // Minute 4 of the kept y = 3x is 12 km and more: 5 km a cell.
    const step = 5;
    const two = inkOf(shot, BLUE);
    const three = inkOf(shot, GREEN);
    const current = inkOf(shot, RED);
    assert.ok(two.pixels > 40 && three.pixels > 40, `kept lines: ${two.pixels}, ${three.pixels} pixels`);
    assert.ok(Math.abs(two.slope * step - 2) < 0.05, `y = 2x drawn at ${two.slope * step}`);
    assert.ok(Math.abs(three.slope * step - 3) < 0.05, `y = 3x drawn at ${three.slope * step}`);
    assert.ok(Math.abs(current.slope * step + 2) < 0.05, `y = −2x drawn at ${current.slope * step}`);
    assert.ok(two.farthest > 4 * Math.hypot(1, 0.4) - 0.2, 'y = 2x reaches minute 4');
    assert.ok(three.farthest > 4 * Math.hypot(1, 0.6) - 0.2, 'y = 3x reaches minute 4');

    await d.click(page, 'ResetButton');
    await page.waitForFunction(() => !document.getElementById('GraphPane').getAttribute('aria-description'),
      { polling: 'raf' });
    const reset = await d.screenshot(page);
    assert.equal(inkOf(reset, BLUE).pixels, 0, 'y = 2x gone');
    assert.equal(inkOf(reset, GREEN).pixels, 0, 'y = 3x gone');
    assert.equal(await d.isChecked(page, 'CompareBox'), true);

    // The formulas: the ink that went with the runs, right of the y axis's
    // values and off the kept lines and their dots, read by its hue: the
    // blue's and the green's each beside its own line, none black.
    const offTheLines = (x, y) => [two, three].every((line) => toLine(x, y, line.slope, 4.1) >= 4
      && [0, 1, 2, 3, 4].every((m) => Math.hypot(x - ORIGIN.x - m * CELL, ORIGIN.y - m * CELL * line.slope - y) >= 7));
    const ink = { blue: { pixels: 0, farthest: 0 }, green: { pixels: 0, farthest: 0, nearerOwn: 0 } };
    let black = 0;
    for (let y = 100; y < 460; y++) {
      for (let x = 248; x < PANE.width; x++) {
        const c = shot.pixel(PANE.x + x, PANE.y + y);
        const r = reset.pixel(PANE.x + x, PANE.y + y);
        if ((c[0] === r[0] && c[1] === r[1] && c[2] === r[2]) || !offTheLines(x, y)) continue;
        if (Math.max(...c) - Math.min(...c) < 60) {
          if (Math.max(...c) < 100) black += 1;
          continue;
        }
        const toTwo = toLine(x, y, two.slope, 4.1);
        const toThree = toLine(x, y, three.slope, 4.1);
        if (Math.abs(hueOf(c) - hueOf(BLUE)) < 8) {
          ink.blue.pixels += 1;
          ink.blue.farthest = Math.max(ink.blue.farthest, toTwo);
        }
        if (Math.abs(hueOf(c) - hueOf(GREEN)) < 8) {
          ink.green.pixels += 1;
          ink.green.farthest = Math.max(ink.green.farthest, toThree);
          if (toThree < toTwo) ink.green.nearerOwn += 1;
        }
      }
    }
    // Each formula's characters colour 60 pixels at least in every engine.
    assert.ok(ink.blue.pixels > 60, `y = 2x in its line's blue: ${ink.blue.pixels} pixels`);
    assert.ok(ink.green.pixels > 60, `y = 3x in its line's green: ${ink.green.pixels} pixels`);
    // No pixel of it farther from its line than a formula is long.
    assert.ok(ink.blue.farthest < 90 && ink.green.farthest < 90,
      `beside their lines: ${ink.blue.farthest}, ${ink.green.farthest} pixels away at most`);
    assert.ok(ink.green.nearerOwn > ink.green.pixels / 2, 'y = 3x nearer its line than y = 2x\'s');
    assert.ok(black < 20, `no kept formula in black: ${black} pixels`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
