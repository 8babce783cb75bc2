// The page read from the back of a class and worked by keys, in every
// engine: the graph's digits and the graph's captions at least as tall as
// the table's on a 1920 x 1080 screen, Tab along the stage in both of its
// arrangements (and no accessibility rule broken in either), greyed
// controls while they cannot act, the speed box's whole text, and Ｂ over
// the town's picture without a box.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');
const { openSized } = require('./support/sized_page');

// The rows, in screen pixels, of the dark pixels (text) in a box of the
// screenshot: its ink's height.
function inkHeight(shot, [left, top, width, height]) {
  let first = Infinity;
  let last = -Infinity;
  for (let y = Math.floor(top); y < top + height; y++) {
    for (let x = Math.floor(left); x < left + width; x++) {
      const [r, g, b] = shot.pixel(x, y);
      if (r < 100 && g < 100 && b < 100) {
        first = Math.min(first, y);
        last = Math.max(last, y);
      }
    }
  }
  return last >= first ? last - first + 1 : 0;
}

// A box in stage or pane pixels as screen pixels of the element shown.
const boxIn = (page, id, [x, y, w, h], of) => page.$eval(`#${id}`, (e, box, size) => {
  const r = e.getBoundingClientRect();
  const f = r.width / size;
  return [r.left + box[0] * f, r.top + box[1] * f, box[2] * f, box[3] * f];
}, [x, y, w, h], of);

// The part of a box or an option right of its mark, where its caption is.
const captionBox = (page, id) => page.$eval(`#${id}`, (input) => {
  const label = input.parentElement.getBoundingClientRect();
  const mark = input.getBoundingClientRect();
  return [mark.right + 1, label.top, label.right - mark.right - 2, label.height];
});

// Through the stage from left to right, down each column; at start the
// step buttons are disabled and of each pair of options the selected one
// takes the focus. The full-screen button shows where the browser has full
// screen.
const TAB_ORDER = ['SpeedBox', 'DistanceBox', 'ShareButton', 'ClockBox', 'ResetButton', 'EastOption', 'StartButton',
  'NumberLineBox', 'TableBox', 'ValuesBox', 'HideBox', 'InverseOption', 'GraphBox', 'CurveBox', 'FullScreenButton',
  'ExitButton'];

// The darkest pixel of a box of the screenshot.
function darkest(shot, [left, top, width, height]) {
  let least = 255;
  for (let y = Math.ceil(top) + 1; y < top + height - 1; y++) {
    for (let x = Math.ceil(left) + 1; x < left + width - 1; x++) least = Math.min(least, ...shot.pixel(x, y));
  }
  return least;
}

const buttonBox = (page, id) => page.$eval(`#${id}`, (e) => {
  const r = e.getBoundingClientRect();
  return [r.left + 3, r.top + 3, r.width - 6, r.height - 6];
});

for (const engine of d.ENGINES) describe(`the page read from afar and by keys in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('shows the graph\'s digits, names and captions at least as tall as the table\'s digits on 1920 x 1080', async (t) => {
    const page = await d.openPage(session, { width: 1920, height: 1080 });
    for (const id of ['InverseOption', 'TableBox', 'GraphBox']) await d.click(page, id);
    // Stage and pane together across the screen's width, at 1920 / 1400.
    await page.waitForFunction(() => {
      const pane = document.getElementById('GraphPane');
      return !pane.hidden && Math.abs(pane.getBoundingClientRect().width - 400 * 1920 / 1400) < 0.01;
    }, { polling: 'raf' });
    const shot = await d.screenshot(page);
    // The table's x row, printed at 27 pixels in bold: 6 at its column.
    const table = inkHeight(shot, await boxIn(page, 'stage', [926, 308, 40, 38], 1000));
    // The pane's values: 6 under the x axis, 12 at the top of the y axis.
    const x6 = inkHeight(shot, await boxIn(page, 'GraphPane', [352, 286, 24, 26], 400));
    const y12 = inkHeight(shot, await boxIn(page, 'GraphPane', [150, 98, 40, 30], 400));
    const xName = inkHeight(shot, await boxIn(page, 'GraphPane', [250, 312, 150, 32], 400));
    const curve = inkHeight(shot, await captionBox(page, 'CurveBox'));
    const inverse = inkHeight(shot, await captionBox(page, 'InverseOption'));
    t.diagnostic(`${engine}: table 6 ${table}, graph 6 ${x6}, 12 ${y12}, x（分速km） ${xName}, 曲線 ${curve}, 反比例 ${inverse}`);
    assert.ok(table >= 25, `the table's digit is ${table} pixels high`);
    for (const [name, height] of [['x 6', x6], ['y 12', y12], ['x name', xName], ['曲線', curve], ['反比例', inverse]]) {
      assert.ok(height >= table, `${name}: ${height} pixels against the table's ${table}`);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  for (const [width, height] of [[1000, 509], [390, 844]]) {
    it(`goes along the stage with Tab at ${width} x ${height}, and breaks no accessibility rule there`, async () => {
      const { page, run, wait, click, axe } = await openSized(session, width, height);
      await click('InverseOption');
      await wait((doc) => !doc.getElementById('DistanceBox').closest('[hidden]'));
      const shown = await run((doc) => !doc.getElementById('FullScreenButton').hidden);
      const order = TAB_ORDER.filter((id) => shown || id !== 'FullScreenButton');
      await run((doc) => doc.getElementById('SpeedBox').focus());
      const ids = [];
      for (const _ of order) {
        ids.push(await run((doc) => doc.activeElement.id));
        await page.keyboard.press('Tab');
      }
      assert.deepEqual(ids, order);
      await click('GraphBox');
      await wait((doc) => !doc.getElementById('GraphPane').hidden);
      assert.deepEqual(await axe(), []);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('greys the controls a run disables, and an option the lesson disables, and shows 終了 black', async () => {
    const page = await d.openPage(session);
    await d.click(page, 'TableBox');
    await d.pickSpeed(page, 6);
    const shown = await d.screenshot(page);
    const boxes = { reset: await buttonBox(page, 'ResetButton'), east: await captionBox(page, 'EastOption'),
      table: await captionBox(page, 'TableBox'), exit: await buttonBox(page, 'ExitButton') };
    for (const [name, box] of Object.entries(boxes)) assert.ok(darkest(shown, box) < 80, `${name} black before the run`);
    await d.click(page, 'StartButton');
    await d.waitClock(page, ' 1');
    const running = await d.screenshot(page);
    for (const name of ['reset', 'east', 'table']) assert.ok(darkest(running, boxes[name]) > 140, `${name} grey in the run`);
    assert.ok(darkest(running, boxes.exit) < 80, '終了 black in the run');
    await d.waitRunEnd(page);
    // Once disabled, the lessons' options grey as the directions do.
    await page.evaluate(() => { document.getElementById('InverseOption').disabled = true; });
    const locked = await d.screenshot(page);
    assert.ok(darkest(locked, await captionBox(page, 'InverseOption')) > 140, '反比例 grey');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('shows every list item and six typed characters whole in the speed box', async () => {
    const page = await d.openPage(session);
    const fits = () => page.$eval('#SpeedBox', (box) => box.scrollWidth <= box.clientWidth);
    for (const item of [0, 1, 2, 3, 4, 5, 6]) {
      await d.pickSpeed(page, item);
      assert.equal(await fits(), true, `item ${item}`);
    }
    for (const text of ['100000', '-0.125', '1.5e-2', '-24000', '888888']) {
      await d.click(page, 'SpeedBox');
      await page.keyboard.down('Control');
      await page.keyboard.press('a');
      await page.keyboard.up('Control');
      await page.keyboard.type(text);
      await page.waitForFunction((t) => document.getElementById('SpeedBox').value === t, {}, text);
      assert.equal(await fits(), true, text);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('draws Ｂ over the town\'s picture without a white box', async () => {
    const page = await d.openPage(session);
    await d.click(page, 'InverseOption');
    await page.waitForFunction(() => !document.getElementById('PointBLabel').hidden);
    const shot = await d.screenshot(page);
    const [left, top, width, height] = await page.$eval('#PointBLabel', (e) => {
      const r = e.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    });
    let black = 0;
    let picture = 0;
    for (let y = Math.ceil(top); y < top + height; y++) {
      for (let x = Math.ceil(left); x < left + width; x++) {
        const [r, g, b] = shot.pixel(x, y);
        if (Math.max(r, g, b) < 40) black++;
        else if (Math.max(r, g, b) - Math.min(r, g, b) > 40) picture++;
      }
    }
    assert.ok(black > 30, `the letter: ${black}`);
    assert.ok(picture > 20, `the picture round it: ${picture}`);
    await page.close();
  });
});
