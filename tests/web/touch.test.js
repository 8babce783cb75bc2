// The page on a touch screen, in chromium's emulation of a tablet with
// touch input (Input.dispatchTouchEvent and the synthetic gestures, which go
// through the browser's own gesture handling): taps act as clicks at once,
// the speed list works by touch, and no gesture on the stage zooms, scrolls
// or selects.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');

const TABLET = { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

async function openTablet(session) {
  const page = await session.browser.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport(TABLET);
  await page.goto(session.url);
  await d.waitFirstFrame(page);
  page.cdp = await page.createCDPSession();
  // Every click the page sees, with the touches that led to it.
  await page.evaluate(() => {
    window.seen = [];
    for (const type of ['touchstart', 'touchend', 'click', 'contextmenu', 'selectstart']) {
      window.addEventListener(type, (event) => window.seen.push(`${type} ${event.target.id}`), true);
    }
  });
  return page;
}

// Taps with a finger: touch start and end at the element's centre.
async function tap(page, id) {
  const [x, y] = await d.centreOf(page, id);
  await page.touchscreen.tap(x, y);
}

// Moves the fingers through ten steps of a gesture, as a hand would.
async function fingers(page, at) {
  const send = (type, touchPoints) => page.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  await send('touchStart', at(0));
  for (let i = 1; i <= 10; i++) {
    await send('touchMove', at(i));
    await new Promise((resolve) => setTimeout(resolve, 16));
  }
  await send('touchEnd', []);
}

const viewportScale = (page) => page.evaluate(() => visualViewport.scale);
const seen = (page) => page.evaluate(() => window.seen.splice(0));

describe('the page on a touch screen', () => {
  let session;
  before(async () => { session = await d.startSession('chromium'); });
  after(async () => { await session.close(); });

  it('acts on a tap as on a click on every kind of control, and opens and picks from the speed list by touch', async () => {
    const page = await openTablet(session);
    await tap(page, 'NumberLineBox');
    await page.waitForFunction(() => document.getElementById('NumberLineBox').checked);
    await tap(page, 'WestOption');
    await page.waitForFunction(() => document.getElementById('DirectionLabel').textContent === '西へ');
    assert.deepEqual(await seen(page), ['touchstart NumberLineBox', 'touchend NumberLineBox', 'click NumberLineBox',
      'touchstart WestOption', 'touchend WestOption', 'click WestOption']);
    await tap(page, 'SpeedDrop');
    await page.waitForSelector('#SpeedList:not([hidden])');
    await tap(page, 'SpeedItem6');
    await page.waitForFunction(() => document.getElementById('SpeedBox').value === '20'
      && document.getElementById('SpeedList').hidden);
    await tap(page, 'StartButton');
    await d.waitClock(page, ' 0');
    await d.waitRunEnd(page);
    const shot = await d.screenshot(page);
    const [left, top] = await d.stageBox(page);
    const scale = 2 * Math.min(820 / 1000, 1180 / 509);
    assert.deepEqual(shot.pixel(Math.round(left * 2 + 300 * scale), Math.round(top * 2 + 215 * scale)), [0, 0, 0], 'tick at 300');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('shows no 全画面 button on a browser without full screen, as on an iPhone', async () => {
    const page = await session.browser.newPage();
    await page.evaluateOnNewDocument(() => {
      for (const name of ['fullscreenEnabled', 'webkitFullscreenEnabled']) {
        Object.defineProperty(Document.prototype, name, { get: () => false });
      }
    });
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(session.url);
    await d.waitFirstFrame(page);
    assert.equal(await page.$eval('#FullScreenButton', (b) => b.hidden && b.getClientRects().length === 0), true);
    await page.close();
    // Where the browser has it, the button shows.
    const tablet = await openTablet(session);
    assert.equal(await tablet.$eval('#FullScreenButton', (b) => !b.hidden && b.getClientRects().length === 1), true);
    await tablet.close();
  });

  it('takes a double tap as two taps, with no zoom; a pinch, a drag and a long press on the stage do nothing to the page', async () => {
    const page = await openTablet(session);
    await tap(page, 'NumberLineBox');
    await tap(page, 'NumberLineBox');
    await page.waitForFunction(() => window.seen.filter((e) => e.startsWith('click')).length === 2);
    await page.waitForFunction(() => !document.getElementById('NumberLineBox').checked);
    assert.equal(await viewportScale(page), 1);

    // Two fingers spread apart on the board, then one drags across it.
    const [cx, cy] = await d.centreOf(page, 'Board');
    await fingers(page, (i) => [{ x: cx - 20 - 15 * i, y: cy, id: 1 }, { x: cx + 20 + 15 * i, y: cy, id: 2 }]);
    assert.equal(await viewportScale(page), 1, 'after a pinch');
    await fingers(page, (i) => [{ x: cx + 200 - 30 * i, y: cy + 200 - 40 * i, id: 1 }]);
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.offsetLeft, visualViewport.offsetTop]),
      [0, 0, 0, 0], 'after a drag');

    // A finger held on the town picture and on a label: no menu, no selection.
    seen(page);
    for (const id of ['Town', 'ClockCaption']) {
      const [px, py] = await d.centreOf(page, id);
      await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: px, y: py }] });
      await new Promise((resolve) => setTimeout(resolve, 1200));
      await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }
    assert.equal(await page.evaluate(() => String(getSelection())), '');
    assert.deepEqual((await seen(page)).filter((e) => /^(contextmenu|selectstart)/.test(e)), []);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
