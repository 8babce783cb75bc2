// The hide box in every engine: a covered run at " 2" leaves five cards in
// the table's y row and no digit; a click on the card of minute 3 shows its
// 6 and nothing else; the down arrow lifts the next card in order and K
// unticking the box lifts the rest; a tap
// lifts one too and a re-fit keeps the cards (chromium's touch emulation).
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');

const CARD = [255, 192, 112];

// The canvas's pixels of a stage rectangle at scale 1, as [r, g, b] rows.
function cells(page, left, top, width, height) {
  return page.evaluate((l, t, w, h) => {
    const data = document.getElementById('Board').getContext('2d').getImageData(l, t, w, h).data;
    const out = [];
    for (let i = 0; i < data.length; i += 4) out.push([data[i], data[i + 1], data[i + 2]]);
    return out;
  }, left, top, width, height);
}

// The table's y cell of minute k, with room for any card.
const CELL = (k) => [480 + 100 * k, 358, 45, 31];

const isCard = ([r, g, b]) => r === CARD[0] && g === CARD[1] && b === CARD[2];
const isWhite = ([r, g, b]) => r === 255 && g === 255 && b === 255;
// The card pixels of minute k's cell on a canvas drawn at the scale.
const cardPixels = async (page, k, scale = 1) => {
  const [left, top, width, height] = CELL(k).map((v) => Math.round(v * scale));
  return (await cells(page, left, top, width, height)).filter(isCard).length;
};

// The cell as the page prints text there alone: white, then the text in
// the canvas's own font at the row's top.
function printedAlone(page, k, text, x) {
  return page.evaluate((cell, t, px) => {
    const board = document.getElementById('Board');
    const own = board.getContext('2d');
    const canvas = document.createElement('canvas');
    canvas.width = board.width;
    canvas.height = board.height;
    const c = canvas.getContext('2d');
    c.fillStyle = '#fff';
    c.fillRect(0, 0, canvas.width, canvas.height);
    c.font = own.font;
    c.fillStyle = '#000';
    const ascent = c.measureText('Ａ').fontBoundingBoxAscent;
    c.fillText(t, px, Math.round(360 + ascent));
    const data = c.getImageData(...cell).data;
    const out = [];
    for (let i = 0; i < data.length; i += 4) out.push([data[i], data[i + 1], data[i + 2]]);
    return out;
  }, CELL(k), text, x);
}

async function coveredRun(page) {
  for (const id of ['TableBox', 'HideBox']) await d.click(page, id);
  await page.waitForFunction(() => document.getElementById('HideBox').checked);
  await d.click(page, 'StartButton');
  await d.waitClock(page, ' 0');
  await d.waitRunEnd(page);
}

const waitLifted = (page, k) => page.waitForFunction((cell) => {
  const data = document.getElementById('Board').getContext('2d').getImageData(...cell).data;
  for (let i = 0; i < data.length; i += 4) if (data[i] === 255 && data[i + 1] === 192 && data[i + 2] === 112) return false;
  return true;
}, { polling: 'raf' }, CELL(k));

for (const engine of d.ENGINES) describe(`the hide box in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('covers the y row with five cards, shows 6 on a click at minute 3, lifts the next in order by key and the rest by K', async () => {
    const page = await d.openPage(session);
    assert.equal(await page.$eval('#HideBoxLabel', (label) => label.title), 'かくす（K）');
    await coveredRun(page);
    for (let k = 0; k <= 4; k++) { const n = await cardPixels(page, k); assert.ok(n > 27 * 8, `a card at minute ${k}: ${n}`); }
    // Beside the cards the row is white: no digit shows.
    const row = await cells(page, 55, 358, 945, 31);
    const offCards = row.filter((p, i) => {
      const x = 55 + (i % 945);
      return !isWhite(p) && !(x >= 480 && (x - 480) % 100 < 45);
    });
    assert.equal(offCards.length, 0);
    const before = await cells(page, 0, 300, 1000, 100);

    await page.mouse.click(795, 372);
    await waitLifted(page, 3);
    assert.deepEqual(await cells(page, ...CELL(3)), await printedAlone(page, 3, ' 6', 785));
    const after = await cells(page, 0, 300, 1000, 100);
    const changed = after.map((p, i) => [i % 1000, 300 + Math.floor(i / 1000), p, before[i]])
      .filter(([, , p, q]) => p.join() !== q.join());
    assert.ok(changed.length > 0);
    for (const [x, y] of changed) assert.ok(x >= 780 && x < 825 && y >= 358 && y < 389, `changed at (${x}, ${y})`);

    await page.keyboard.press('ArrowDown');
    await waitLifted(page, 0);
    assert.deepEqual(await cells(page, ...CELL(0)), await printedAlone(page, 0, '0', 493));
    assert.ok(await cardPixels(page, 1) > 0, 'minute 1 still covered');
    await page.keyboard.press('ArrowDown');
    await waitLifted(page, 1);
    assert.deepEqual(await cells(page, ...CELL(1)), await printedAlone(page, 1, ' 2', 585));
    assert.ok(await cardPixels(page, 2) > 0, 'minute 2 still covered');
    // K unticks the hide box, which lifts every card left.
    await page.keyboard.press('k');
    await page.waitForFunction(() => !document.getElementById('HideBox').checked);
    for (const k of [2, 4]) await waitLifted(page, k);
    assert.deepEqual(await cells(page, ...CELL(4)), await printedAlone(page, 4, ' 8', 885));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  if (engine === 'chromium') {
    it('lifts a card on a tap and keeps every card through a re-fit', async () => {
      const page = await d.openPage(session);
      await page.setViewport({ width: 1000, height: 509, deviceScaleFactor: 1, hasTouch: true });
      await d.waitFitted(page);
      await coveredRun(page);
      await page.touchscreen.tap(895, 372);
      await waitLifted(page, 4);
      assert.deepEqual(await cells(page, ...CELL(4)), await printedAlone(page, 4, ' 8', 885));
      assert.ok(await cardPixels(page, 3) > 0, 'minute 3 still covered');
      // A re-fit to a larger window draws the same cards at its scale.
      const counts = [];
      for (let k = 0; k <= 4; k++) counts.push(await cardPixels(page, k));
      await page.setViewport({ width: 1500, height: 764, deviceScaleFactor: 1, hasTouch: true });
      await d.waitFitted(page);
      await page.waitForFunction(() => document.getElementById('Board').width === 1500);
      for (let k = 0; k <= 4; k++) {
        const n = await cardPixels(page, k, 1.5);
        assert.ok(Math.abs(n - counts[k] * 2.25) <= counts[k] * 0.25 + 5, `minute ${k}: ${n} card pixels at 1.5, ${counts[k]} at 1`);
      }
      await page.close();
    });
  }
});
