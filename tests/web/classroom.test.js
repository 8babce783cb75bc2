// The page as a class gets it, in every engine: the one file opened from a
// folder, any screen from a phone to a projector, accessibility rules at
// start, mid-run and at the end, and an end that neither grows the tab's
// history nor stops fitting the window.
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');
const { PATIENCE } = require('./support/patience');
const { axeViolations } = require('./support/axe');

const BLACK = [0, 0, 0];

// Runs in the page, on its document or a frame's: the viewport's size, the
// stage's box, the full-screen button's place, and what lies outside the
// viewport of the stage (which clips what lies beyond it) and the controls
// on it, or "page scrolls" when there is anything to scroll.
function fitOf(doc) {
  const root = doc.documentElement;
  const out = [];
  const shown = '#stage, #stage > button:not([hidden]), #stage > input, #stage > .choice, #SpeedCombo, '
    + '#Deck button:not([hidden]), #Deck input, #Deck .choice:not([hidden]), #Deck select';
  for (const element of doc.querySelectorAll(shown)) {
    const box = element.getBoundingClientRect();
    if (box.left < -0.5 || box.top < -0.5 || box.right > root.clientWidth + 0.5 || box.bottom > root.clientHeight + 0.5) {
      out.push(element.id);
    }
  }
  if (root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight) out.push('page scrolls');
  const stage = doc.getElementById('stage').getBoundingClientRect();
  const button = doc.getElementById('FullScreenButton').getBoundingClientRect();
  return {
    width: root.clientWidth, height: root.clientHeight, out,
    stage: [stage.left, stage.top, stage.width, stage.height], button: [button.left, button.top],
  };
}

const fitOfPage = (page) => page.evaluate((source) => (0, eval)(`(${source})`)(document), fitOf.toString());

// The page in a frame of the given size inside the page, once it has fitted
// itself to it: for sizes the browser cannot make its window.
function fitInFrame(page, width, height) {
  return page.evaluate((source, w, h, patience) => new Promise((resolve, reject) => {
    const fit = (0, eval)(`(${source})`);
    const frame = document.createElement('iframe');
    frame.style.cssText = `position: fixed; left: 0; top: 0; width: ${w}px; height: ${h}px; border: 0`;
    frame.src = location.href;
    document.body.append(frame);
    const end = performance.now() + patience;
    const poll = () => {
      const doc = frame.contentDocument;
      if (doc && doc.documentElement.dataset.firstFrameMs) {
        const found = fit(doc);
        if (Math.abs(found.stage[2] - 1000 * Math.min(w / 1000, h / 509)) < 0.01) {
          frame.remove();
          resolve(found);
          return;
        }
      }
      if (performance.now() > end) reject(new Error(`the page in a ${w} x ${h} frame did not fit itself`));
      else setTimeout(poll, 20);
    };
    poll();
  }), fitOf.toString(), width, height, PATIENCE);
}

for (const engine of d.ENGINES) describe(`the page for a class in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('runs from the one file alone in a folder, opened as file://, with its pictures inside', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'hirei-one-file-'));
    const file = path.join(folder, 'hirei.html');
    fs.copyFileSync(d.ONE_FILE, file);
    try {
      const page = await d.openPage(session, { url: pathToFileURL(file).href });
      const pictures = await page.evaluate(() => Array.from(document.images, (i) => [i.id, i.naturalWidth > 0, i.src.slice(0, 5)]));
      assert.deepEqual(pictures.map(([id, shown, scheme]) => [id, shown, scheme]),
        ['Sky', 'Town', 'EastTrain', 'WestTrain'].map((id) => [id, true, 'data:']));
      await d.click(page, 'NumberLineBox');
      await d.pickSpeed(page, 6);
      await d.click(page, 'StartButton');
      await d.waitClock(page, ' 0');
      await d.waitRunEnd(page);
      const shot = await d.screenshot(page);
      for (const x of [500, 600, 700, 800, 900]) assert.deepEqual(shot.pixel(x, 215), BLACK, `tick at ${x}`);
      assert.deepEqual(page.errors, []);
      await page.close();
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });

  it('fits phones, tablets, laptops and projectors: whole, centred, nothing to scroll, full screen in the white band', async (t) => {
    const page = await d.openPage(session);
    for (const [asked, askedHeight] of [[390, 844], [820, 1180], [1180, 820], [1366, 768], [1920, 1080], [820, 1180]]) {
      await page.setViewport({ width: asked, height: askedHeight, deviceScaleFactor: 1 });
      await d.waitFitted(page);
      let fit = await fitOfPage(page);
      if (fit.width !== asked) {
        t.diagnostic(`${asked} x ${askedHeight}: the narrowest window is ${fit.width} wide, so the page is checked in a frame`);
        fit = await fitInFrame(page, asked, askedHeight);
      }
      const { width, height, out, stage: [left, top, shownWidth, shownHeight], button } = fit;
      assert.deepEqual([width, height], [asked, askedHeight]);
      assert.deepEqual(out, [], `at ${width} x ${height}`);
      if (width < d.NARROW) {
        // A phone held upright: the scene and the board across the width
        // at the top, the controls in the deck under them.
        assert.deepEqual([left, top], [0, 0]);
        assert.ok(Math.abs(shownWidth - width) < 0.01 && Math.abs(shownHeight - 402 * width / 1000) < 0.01, `stage ${fit.stage}`);
        continue;
      }
      const scale = Math.min(width / 1000, height / 509);
      assert.ok(Math.abs(shownWidth - 1000 * scale) < 0.01 && Math.abs(shownHeight - 509 * scale) < 0.01, `stage ${fit.stage}`);
      assert.ok(Math.abs(left - (width - shownWidth) / 2) <= 0.5 && Math.abs(top - (height - shownHeight) / 2) <= 0.5,
        `stage ${fit.stage} centred in ${width} x ${height}`);
      // The button keeps its stage place, right of the graph's boxes, left of 終了.
      assert.ok(Math.abs(button[0] - (left + 844 * scale)) < 0.5 && Math.abs(button[1] - (top + 448 * scale)) < 0.5,
        `full-screen button at ${button} at ${width} x ${height}`);
    }
    assert.equal(await page.evaluate(() => (window.visualViewport ? visualViewport.scale : 1)), 1);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('breaks no accessibility rule at start, in the middle of a run and after 終了', async () => {
    const page = await d.openPage(session);
    assert.deepEqual(await axeViolations(page), [], 'at start');
    for (const id of ['NumberLineBox', 'TableBox', 'ValuesBox']) await d.click(page, id);
    await d.click(page, 'StartButton');
    await d.waitClock(page, ' 1');
    assert.deepEqual(await axeViolations(page), [], 'in a run');
    await d.click(page, 'ExitButton');
    await page.waitForSelector('#Ended:not([hidden])');
    assert.deepEqual(await axeViolations(page), [], 'after 終了');
    // Each control's name says what it does in words.
    const names = await page.evaluate(() => Array.from(document.querySelectorAll('#stage button, #stage input'),
      (e) => e.getAttribute('aria-label') || e.labels?.[0]?.textContent || e.textContent));
    for (const name of names) assert.match(name, /[\p{Script=Han}\p{Script=Katakana}\p{Script=Hiragana}]/u, name);
    await page.close();
  });

  it('after 終了 keeps fitting the window, and starts again in place of the ended page', async () => {
    const page = await d.openPage(session, { width: 820, height: 1180 });
    const history = await page.evaluate(() => history.length);
    await d.click(page, 'ExitButton');
    await page.waitForSelector('#Ended:not([hidden])');
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1 });
    await d.waitFitted(page);
    const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
    const again = await page.$eval('#StartAgainButton', (b) => b.getBoundingClientRect().toJSON());
    assert.ok(again.left >= 0 && again.right <= width && again.top >= 0 && again.bottom <= height,
      `restart button ${JSON.stringify(again)} in ${width} x ${height}`);
    await Promise.all([page.waitForNavigation(), d.click(page, 'StartAgainButton')]);
    await d.waitFirstFrame(page);
    assert.equal(await page.$eval('#Ended', (e) => e.hidden), true);
    assert.equal(await page.evaluate(() => history.length), history);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
