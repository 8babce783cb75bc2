// The page's look at start-up and a board run with pixel checks in every
// engine; the exact erase at other scales and device-pixel ratios in
// chromium.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');

const WHITE = [255, 255, 255];
const BLACK = [0, 0, 0];
const YELLOW = [255, 255, 0];

function assertPixel(shot, x, y, rgb, what) {
  assert.deepEqual(shot.pixel(x, y), rgb, `${what} at (${x}, ${y})`);
}

// Device pixels in a band of stage rows that are not pure white.
function marksInRows(shot, scale, firstRow, lastRow) {
  const found = [];
  for (let y = Math.floor(firstRow * scale); y < Math.ceil((lastRow + 1) * scale); y++) {
    for (let x = 0; x < shot.width; x++) {
      const [r, g, b] = shot.pixel(x, y);
      if (r !== 255 || g !== 255 || b !== 255) found.push([x, y, r, g, b]);
    }
  }
  return found;
}

for (const engine of d.ENGINES) describe(`the page at 1000 x 509, device-pixel ratio 1, in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('shows the stage at scale 1 from (0, 0): panels, track, dot and the beam at start-up', async () => {
    const page = await d.openPage(session);
    assert.equal(await page.title(), '62 比例と反比例 (by t.Varno)');
    // The faces and the key card's border are the program's, the window's own.
    const faces = await page.$eval('#stage', (s) => getComputedStyle(s).fontFamily);
    assert.match(faces, /^"ＭＳ Ｐゴシック", "MS PGothic", "?IPAPGothic"?, .*, sans-serif$/);
    assert.equal(await page.$eval('#KeyCardBox', (b) => getComputedStyle(b).borderTopColor), 'rgb(0, 0, 128)');
    const shot = await d.screenshot(page);
    // Each panel's fill inside its corner and its border.
    assertPixel(shot, 18, 418, [192, 192, 0], 'reset panel');
    assertPixel(shot, 16, 450, [128, 128, 0], 'reset panel border');
    assertPixel(shot, 140, 420, [0, 128, 128], 'run panel');
    assertPixel(shot, 136, 450, [0, 128, 0], 'run panel border');
    assertPixel(shot, 615, 430, [0, 0, 128], 'board panel');
    assertPixel(shot, 248, 470, [0, 192, 192], 'board panel border');
    assertPixel(shot, 907, 420, [128, 64, 64], 'exit panel');
    assertPixel(shot, 904, 450, [192, 0, 0], 'exit panel border');
    for (const y of [191, 192, 193]) assertPixel(shot, 300, y, [128, 0, 0], 'track');
    assertPixel(shot, 498, 193, BLACK, 'dot at Ａ');
    // The eastbound train waits at x = -100 with its beam lit from x = 25.
    for (const x of [30, 40, 47]) assertPixel(shot, x, 175, YELLOW, 'beam');
    assertPixel(shot, 52, 175, WHITE, 'beyond the beam');
    assert.equal(await d.pictureLeft(page, 'EastTrain'), -100);
    assert.equal(await d.pictureTop(page, 'WestTrain'), 600);
    assert.match(await page.$eval('#Town', (t) => t.currentSrc), /\/town\.jpg$/);
    assert.equal(await d.clockText(page), '');
    for (const id of ['StopButton', 'ForwardButton', 'BackButton']) assert.equal(await d.isEnabled(page, id), false, id);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ResetButton');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('runs the board at " 2": axis rows 219-221, ticks and labels at 500 to 900, the beam erased without trace', async () => {
    const page = await d.openPage(session);
    for (const id of ['NumberLineBox', 'TableBox', 'ValuesBox']) await d.click(page, id);
    // The lesson ticks each box when it takes the click.
    await page.waitForFunction(() => ['NumberLineBox', 'TableBox', 'ValuesBox']
      .every((id) => document.getElementById(id).checked));
    await d.watchClockTexts(page);
    await d.click(page, 'StartButton');
    await d.waitClock(page, ' 0');
    assert.equal(await d.isEnabled(page, 'StopButton'), true);
    await d.waitRunEnd(page);
    // 100 pixels a minute from Ａ at 500: the front leaves the stage at 1123.
    assert.deepEqual(await d.clockTexts(page), [' 0', ' 1', ' 2', ' 3', ' 4', ' 5', ' 6']);

    const shot = await d.screenshot(page);
    for (const y of [219, 220, 221]) assertPixel(shot, 100, y, BLACK, 'axis');
    assertPixel(shot, 100, 218, WHITE, 'above the axis');
    assertPixel(shot, 100, 222, WHITE, 'below the axis');
    for (const x of [500, 600, 700, 800, 900]) {
      for (const y of [210, 225, 230]) assertPixel(shot, x, y, BLACK, 'tick');
      assertPixel(shot, x + 2, 212, WHITE, 'beside the tick');
      // The km label under the tick and the table's two entries.
      assert.ok(marksInRows({ ...shot, width: 1000, pixel: (px, py) => shot.pixel(px + x - 16, py) }, 1, 236, 262).length > 0,
        `label under ${x}`);
    }
    for (const y of [349, 350, 351]) assertPixel(shot, 500, y, BLACK, 'table line');
    // The beam's rows hold nothing but the dot and the track: every yellow
    // pixel of 1,100 frames was erased exactly.
    const left = marksInRows(shot, 1, 132, 187);
    assert.deepEqual(left, [], 'marks left above the track');
    assert.equal(await d.clockText(page), ' 6');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'StartButton');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('the page at other scales', () => {
  let session;
  before(async () => { session = await d.startSession(); });
  after(async () => { await session.close(); });

  for (const { width, height, ratio, scale, top } of [
    { width: 1500, height: 764, ratio: 1, scale: 1.5, top: 0 },
    { width: 1000, height: 509, ratio: 2, scale: 2, top: 0 },
    { width: 1920, height: 1080, ratio: 1, scale: 1.92, top: 51 },
    { width: 1000, height: 509, ratio: 3, scale: 3, top: 0 },
  ]) {
    it(`at ${width} x ${height}, ratio ${ratio}: the stage fills the width, crisp, and a run leaves no trace`, async () => {
      const page = await d.openPage(session, { width, height, ratio });
      const canvas = await page.$eval('#Board', (c) => [c.width, c.height]);
      assert.deepEqual(canvas, [Math.round(1000 * scale), Math.round(509 * scale)]);
      const stage = await page.$eval('#stage', (s) => s.getBoundingClientRect().toJSON());
      assert.ok(Math.abs(stage.width - 1000 * scale / ratio) < 0.01, `stage width ${stage.width}`);
      assert.ok(Math.abs(stage.top - top) < 0.6, `stage top ${stage.top}`);
      // The pictures drawn at twice or four times their size, never enlarged.
      const file = await page.$eval('#Town', (t) => t.currentSrc.split('/').pop());
      assert.equal(file, scale <= 2 ? 'town@2x.jpg' : 'town@4x.jpg');
      await d.click(page, 'NumberLineBox');
      await d.pickSpeed(page, 6);
      assert.equal(await page.$eval('#SpeedBox', (b) => b.value), '20');
      await d.click(page, 'StartButton');
      await d.waitClock(page, ' 0');
      await d.waitRunEnd(page);
      const shot = await d.screenshot(page);
      const origin = Math.round(top * ratio);
      const device = (v) => Math.round(v * scale);
      // Axis rows 219-221 map to whole device rows, all black, nothing grey.
      for (let y = device(219); y < device(222); y++) assertPixel(shot, device(100), origin + y, BLACK, 'axis');
      assertPixel(shot, device(100), origin + device(219) - 1, WHITE, 'above the axis');
      assertPixel(shot, device(100), origin + device(222), WHITE, 'below the axis');
      assertPixel(shot, device(600), origin + device(212), BLACK, 'tick at 600');
      const band = { ...shot, height: shot.height, pixel: (x, y) => shot.pixel(x, y + origin) };
      assert.deepEqual(marksInRows(band, scale, 132, 187), [], 'marks left above the track');
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('paints the drawing again when the window changes size', async () => {
    const page = await d.openPage(session);
    await d.click(page, 'NumberLineBox');
    await d.click(page, 'TableBox');
    await page.setViewport({ width: 2000, height: 1018, deviceScaleFactor: 1 });
    await page.waitForFunction(() => document.getElementById('Board').width === 2000);
    const shot = await d.screenshot(page);
    for (const y of [438, 439, 440, 441, 442, 443]) assertPixel(shot, 200, y, BLACK, 'axis at scale 2');
    assertPixel(shot, 200, 437, WHITE, 'above the axis');
    assertPixel(shot, 200, 444, WHITE, 'below the axis');
    // The beam at start-up is repainted at its doubled place, and the
    // table's frame with its printed χ.
    assertPixel(shot, 80, 350, YELLOW, 'beam at scale 2');
    assertPixel(shot, 100, 700, BLACK, 'table line at scale 2');
    const chi = { ...shot, width: 60, pixel: (x, y) => shot.pixel(x + 30, y) };
    assert.ok(marksInRows(chi, 2, 312, 335).length > 50, 'χ printed again');
    await page.close();
  });
});
