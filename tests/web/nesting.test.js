// What a class does at the slowest speeds, in every engine: a stream of
// clicks on 初期設定, each nested in the frame wait of the one before, and a
// held key. The page holds input while the nesting is as deep as the lesson
// allows and lets it in as the nesting falls: it never dies, and answers.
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
  await page.waitForFunction(() => document.getElementById('NumberLineBox').checked, { timeout: 60000 });
  await page.waitForFunction(() => document.getElementById('ResetButton').disabled === false, { timeout: 60000 });
}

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

  if (engine !== 'webkit') {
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
