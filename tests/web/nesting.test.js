// What a class does at the slowest speeds, in every engine: a stream of
// clicks on 初期設定, each nested in the frame wait of the one before, and a
// held key. The page holds input while the nesting is as deep as the lesson
// allows and lets it in as the nesting falls: it never dies, and answers.
// What must act does not wait: 終了 and full screen.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');

// Chromium takes real clicks fastest; the others take fewer in the time,
// still past the deepest nesting.
const CLICKS = { chromium: 2000, firefox: 700, webkit: 700 };

async function typeSpeed(page, text) {
  await d.click(page, 'SpeedBox');
  await page.$eval('#SpeedBox', (box) => { box.value = ''; });
  await page.keyboard.type(text);
}

// The page still answers: a tick on 数直線 draws the axis.
async function answers(page) {
  await d.click(page, 'NumberLineBox');
  await page.waitForFunction(() => document.getElementById('NumberLineBox').checked);
  await page.waitForFunction(() => document.getElementById('ResetButton').disabled === false);
}

// Clicks 初期設定 at 0.01 until the page holds its input.
async function nestToTheDeepest(page) {
  await typeSpeed(page, '0.01');
  const [x, y] = await d.centreOf(page, 'ResetButton');
  for (let round = 0; round < 60; round++) {
    for (let i = 0; i < 50; i++) await page.mouse.click(x, y);
    if (await page.evaluate(() => Module.inputHeld)) return;
  }
  throw new Error('the page never held its input');
}

// Nests 499 clicks on 初期設定 at 0.01, each in the frame wait of the one
// before, and スタート as the deepest handler: its run keeps the page holding
// its input, one frame a second, until the page ends.
async function holdWithARun(page) {
  await typeSpeed(page, '0.01');
  const [x, y] = await d.centreOf(page, 'ResetButton');
  for (let i = 1; i < 500; i++) await page.mouse.click(x, y);
  await d.click(page, 'StartButton');
  await page.waitForFunction(() => Module.inputHeld);
}

const heldEvents = (page) => page.evaluate(() => Module.events.held.length);

for (const engine of d.ENGINES) describe(`deep nesting in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it(`takes ${CLICKS[engine]} clicks on 初期設定 at 0.01, faster than their frames end, and answers after`, async () => {
    const page = await d.openPage(session);
    await typeSpeed(page, '0.01');
    const [x, y] = await d.centreOf(page, 'ResetButton');
    for (let i = 0; i < CLICKS[engine]; i++) await page.mouse.click(x, y);
    await answers(page);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('ends on 終了 at once while the nesting holds input', async () => {
    const page = await d.openPage(session);
    await holdWithARun(page);
    await d.click(page, 'ExitButton');
    await page.waitForSelector('#Ended:not([hidden])');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('shows full screen at once on 全画面 while the nesting holds input', async () => {
    const page = await d.openPage(session);
    await holdWithARun(page);
    await d.click(page, 'FullScreenButton');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    assert.equal(await page.evaluate(() => Module.inputHeld), true, 'full screen came while input was held');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('holds the clicks at the deepest nesting and lets them in, in order', async () => {
    const page = await d.openPage(session);
    await nestToTheDeepest(page);
    const before = await heldEvents(page);
    for (const id of ['TableBox', 'WestOption', 'EastOption', 'NumberLineBox', 'NumberLineBox', 'NumberLineBox']) {
      await d.click(page, id);
    }
    assert.equal(await heldEvents(page), before + 6);
    assert.equal(await d.isChecked(page, 'TableBox'), false, 'the click waits');
    // West, then east: the lesson ends facing east; three clicks tick 数直線.
    await page.waitForFunction(() => document.getElementById('TableBox').checked
      && document.getElementById('NumberLineBox').checked);
    assert.equal(await d.isChecked(page, 'EastOption'), true);
    assert.equal(await page.$eval('#DirectionLabel', (label) => label.textContent), '東へ');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  if (engine !== 'webkit') {
    it('adds nothing to the held input for 600 auto-repeats of a held key', async () => {
      const page = await d.openPage(session);
      await holdWithARun(page);
      const before = await heldEvents(page);
      for (let i = 0; i <= 600; i++) await page.keyboard.down('Home');
      await page.keyboard.up('Home');
      assert.equal(await heldEvents(page), before + 1, 'the press waits, none of its repeats');
      assert.equal(await page.evaluate(() => Module.inputHeld), true);
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    it('takes 初期設定\'s key held down at 0.5 as one press', async () => {
      const page = await d.openPage(session);
      await typeSpeed(page, '0.5');
      await d.click(page, 'ResetButton');
      await page.evaluate(() => {
        window.repeats = 0;
        window.addEventListener('keydown', (event) => { if (event.repeat) window.repeats += 1; }, true);
      });
      // Each further down of a held key is one of its auto-repeats.
      for (let i = 0; i < 1000; i++) await page.keyboard.down('Home');
      await page.keyboard.up('Home');
      assert.equal(await page.evaluate(() => window.repeats), 999);
      await answers(page);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});
