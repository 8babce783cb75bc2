// Pupils' predictions in every engine, through real clicks, taps and keys:
// a covered run at " 2" with 予想 ticked; a tap on minute 3's card opens the
// input on it, "6" and Enter write the prediction on the card; a second tap
// lifts it and shows 6 with ○; "7" on minute 4's card lifts as 8 with ×; the
// tally reads 2問中1問 and the live region says each result as it comes.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');

// The canvas's pixels of a stage rectangle at scale 1, as [r, g, b].
function cells(page, left, top, width, height) {
  return page.evaluate((l, t, w, h) => {
    const data = document.getElementById('Board').getContext('2d').getImageData(l, t, w, h).data;
    const out = [];
    for (let i = 0; i < data.length; i += 4) out.push([data[i], data[i + 1], data[i + 2]]);
    return out;
  }, left, top, width, height);
}

// Minute k's table cell with the room right of it where the marks go.
const ROW = (k) => [480 + 100 * k, 358, 98, 31];
const CARD = ([r, g, b]) => r === 255 && g === 192 && b === 112;
// The marks' colours, whatever the glyphs' smoothing mixed into them: blue
// ○, vermilion ×, and the pencil's blue-grey on the card, which the black
// of the card's ？ never shows (black over orange keeps red above blue).
const BLUE = ([r, g, b]) => b > r + 60 && b > g + 40;
const VERMILION = ([r, g, b]) => r > g + 60 && g > b + 20;
const PENCIL_ON_CARD = ([r, g, b]) => r < 130 && b > r;
const count = async (page, k, test) => (await cells(page, ...ROW(k))).filter(test).length;

const tapAt = (page, engine, x, y) => (engine === 'chromium' ? page.touchscreen.tap(x, y) : page.mouse.click(x, y));

async function coveredPredictingRun(page) {
  for (const id of ['TableBox', 'HideBox']) await d.click(page, id);
  await page.waitForFunction(() => !document.getElementById('PredictBox').parentNode.hidden, { timeout: 5000 });
  await d.click(page, 'PredictBox');
  await page.waitForFunction(() => !document.getElementById('CheckButton').hidden
    && document.getElementById('PredictionTally').textContent === '0問中0問', { timeout: 5000 });
  // Every text the live region says, in order.
  await page.evaluate(() => {
    window.said = [];
    const region = document.getElementById('PredictionSaid');
    new MutationObserver(() => window.said.push(region.textContent)).observe(region, { childList: true, characterData: true, subtree: true });
  });
  await d.click(page, 'StartButton');
  await d.waitClock(page, ' 0');
  await d.waitRunEnd(page, 40000);
}

const waitInputAt = (page, left) => page.waitForFunction((l) => {
  const input = document.getElementById('PredictionInput');
  return !input.hidden && document.activeElement === input && Math.abs(parseFloat(input.style.left) + parseFloat(input.style.width) / 2 - l) < 20;
}, { timeout: 5000, polling: 'raf' }, left);
const waitInputClosed = (page) => page.waitForFunction(() => document.getElementById('PredictionInput').hidden, { timeout: 5000, polling: 'raf' });
const waitSaid = (page, n) => page.waitForFunction((m) => window.said.length >= m, { timeout: 5000, polling: 'raf' }, n);

for (const engine of d.ENGINES) describe(`predictions in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('writes a prediction on a tapped card, and lifting checks it with ○ or × and says the tally', async () => {
    const page = await d.openPage(session);
    if (engine === 'chromium') await page.setViewport({ width: 1000, height: 509, deviceScaleFactor: 1, hasTouch: true });
    assert.equal(await page.$eval('#PredictionInput', (input) => input.getAttribute('inputmode')), 'decimal');
    assert.equal(await page.$eval('#PredictionInput', (input) => input.getAttribute('aria-label')), '予想');
    await coveredPredictingRun(page);

    await tapAt(page, engine, 795, 372);
    await waitInputAt(page, 798);
    await page.keyboard.type('6');
    await page.keyboard.press('Enter');
    await waitInputClosed(page);
    // Still a card, with the pencil's figure on it and no mark.
    assert.ok(await count(page, 3, CARD) > 100, 'the card stays down');
    assert.ok(await count(page, 3, PENCIL_ON_CARD) > 5, 'the prediction shows on the card');
    assert.equal(await count(page, 3, BLUE), 0);

    await tapAt(page, engine, 795, 372);
    await waitSaid(page, 1);
    assert.equal(await count(page, 3, CARD), 0, 'the card is lifted');
    assert.ok(await count(page, 3, BLUE) > 10, '○ beside the 6');
    assert.equal(await count(page, 3, VERMILION), 0);
    assert.equal(await page.$eval('#PredictionTally', (t) => t.textContent), '1問中1問');

    await tapAt(page, engine, 895, 372);
    await waitInputAt(page, 898);
    await page.keyboard.type('7');
    await page.keyboard.press('Enter');
    await waitInputClosed(page);
    await tapAt(page, engine, 895, 372);
    await waitSaid(page, 2);
    assert.ok(await count(page, 4, VERMILION) > 10, '× and the struck-through 7 beside the 8');
    assert.equal(await count(page, 4, BLUE), 0);
    assert.equal(await page.$eval('#PredictionTally', (t) => t.textContent), '2問中1問');
    assert.deepEqual(await page.evaluate(() => window.said), ['3分後 6km 正解', '4分後 8km 不正解（予想 7）']);
    if (engine === 'chromium') {
      // A re-fit to a larger window draws the marks again at its scale.
      await page.setViewport({ width: 1500, height: 764, deviceScaleFactor: 1, hasTouch: true });
      await d.waitFitted(page);
      await page.waitForFunction(() => document.getElementById('Board').width === 1500, { timeout: 5000 });
      const scaled = async (k, test) => (await cells(page, ...ROW(k).map((v) => Math.round(v * 1.5)))).filter(test).length;
      assert.ok(await scaled(3, BLUE) > 20, '○ at the new scale');
      assert.ok(await scaled(4, VERMILION) > 20, '× at the new scale');
      assert.equal(await scaled(3, VERMILION), 0);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('leaves the card as it was on Esc, and the down key walks the inputs', async () => {
    const page = await d.openPage(session);
    await coveredPredictingRun(page);
    await page.mouse.click(795, 372);
    await waitInputAt(page, 798);
    await page.keyboard.type('5');
    await page.keyboard.press('Escape');
    await waitInputClosed(page);
    assert.equal(await count(page, 3, PENCIL_ON_CARD), 0, 'nothing written on the card');
    // The down key from the input keeps its text and opens the next card's.
    await page.mouse.click(795, 372);
    await waitInputAt(page, 798);
    await page.keyboard.type('6');
    await page.keyboard.press('ArrowDown');
    await waitInputAt(page, 498);
    assert.ok(await count(page, 3, PENCIL_ON_CARD) > 5, 'the 6 kept on minute 3');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
