// The graph pane in every engine: where it stands beside the stage,
// and the dots a run and steps leave on it, read from screenshots.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');
const { axeViolations } = require('./support/axe');
const { dotCentres } = require('./support/graph_dots');

// The plane's origin in the pane's pixels, and one minute across.
const ORIGIN = { x: 196, y: 280 };
const CELL = 28;

// Clicks and keys reach the lesson through the page's queue: the pane comes
// or goes a moment later.
const paneHidden = (page, hidden) => page.waitForFunction(
  (h) => document.getElementById('GraphPane').hidden === h, { polling: 'raf' }, hidden);

const box = (page, id) => page.$eval(`#${id}`, (e) => {
  const r = e.getBoundingClientRect();
  return { x: r.left, y: r.top, width: r.width, height: r.height };
});

// Once the page has fitted the stage and the open pane to the viewport:
// 'right' or 'below', as the pane stands against the stage at the stage's
// scale, the two together whole, centred and filling the viewport's width
// or height; 'narrow' in the arrangement of a phone held upright, the pane
// centred between the stage across the top and the deck of controls at the
// bottom, as large as fits there.
async function paneFitted(page) {
  const place = await page.waitForFunction((narrow) => {
    const root = document.documentElement;
    const [width, height] = [root.clientWidth, root.clientHeight];
    const s = document.getElementById('stage').getBoundingClientRect();
    const p = document.getElementById('GraphPane').getBoundingClientRect();
    const near = (a, b) => Math.abs(a - b) <= 1;
    if (width < narrow) {
      const deck = document.getElementById('Deck').getBoundingClientRect();
      const fills = near(p.width, width) || near(p.bottom, deck.top);
      return near(s.width, width) && near(p.top, s.bottom) && near(p.left + p.width / 2, width / 2)
        && p.bottom <= deck.top + 0.5 && fills && near(p.width / 400, p.height / 509) && 'narrow';
    }
    const right = near(p.left, s.right) && near(p.top, s.top);
    const below = near(p.top, s.bottom) && near(p.left + p.width / 2, s.left + s.width / 2);
    const [left, top, end, bottom] = [Math.min(s.left, p.left), s.top, Math.max(s.right, p.right), p.bottom];
    const whole = left >= -0.5 && top >= -0.5 && end <= width + 0.5 && bottom <= height + 0.5;
    const centred = near(left, width - end) && near(top, height - bottom);
    const fills = near(end - left, width) || near(bottom - top, height);
    const ok = (right || below) && near(p.height, s.height) && whole && centred && fills;
    return ok && (right ? 'right' : 'below');
  }, { polling: 'raf' }, d.NARROW);
  return place.jsonValue ? place.jsonValue() : place;
}

// Each dot on the line through the origin with the screen slope given
// (-1 rises to the right), on a whole minute.
function assertOnLine(dots, slope) {
  for (const dot of dots) {
    const across = dot.x - ORIGIN.x;
    assert.ok(Math.abs(dot.y - ORIGIN.y - slope * across) <= 1, `dot at (${dot.x}, ${dot.y}) off the line`);
    assert.ok(Math.abs(across / CELL - Math.round(across / CELL)) < 0.05, `dot at ${dot.x} not on a whole minute`);
  }
}

for (const engine of d.ENGINES) describe(`the graph pane in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('stands right of the stage in landscape and below it in portrait, fitted together', async () => {
    const wide = await d.openPage(session, { width: 1400, height: 509 });
    assert.equal(await wide.$eval('#GraphPane', (e) => e.hidden), true);
    await d.click(wide, 'GraphBox');
    await paneHidden(wide, false);
    assert.deepEqual(await box(wide, 'stage'), { x: 0, y: 0, width: 1000, height: 509 });
    assert.deepEqual(await box(wide, 'GraphPane'), { x: 1000, y: 0, width: 400, height: 509 });
    await d.click(wide, 'GraphBox');
    await paneHidden(wide, true);
    const alone = await box(wide, 'stage');
    assert.ok(Math.abs(alone.x - 200) < 1, 'the stage alone is centred again');
    // The key G acts as a click on the box, and its tooltip says so.
    await wide.keyboard.press('g');
    await paneHidden(wide, false);
    assert.equal(await d.isChecked(wide, 'GraphBox'), true);
    await wide.keyboard.press('g');
    await paneHidden(wide, true);
    assert.equal(await d.isChecked(wide, 'GraphBox'), false);
    assert.equal(await wide.$eval('#GraphBoxLabel', (e) => e.title), 'グラフ（G）');
    assert.deepEqual(wide.errors, []);
    await wide.close();

    const tall = await d.openPage(session, { width: 500, height: 1000 });
    await d.click(tall, 'GraphBox');
    await paneHidden(tall, false);
    const stage = await box(tall, 'stage');
    const pane = await box(tall, 'GraphPane');
    assert.ok(Math.abs(stage.width - 500) < 1, `the two fill the width: ${stage.width}`);
    assert.ok(Math.abs(pane.y - (stage.y + stage.height)) < 1, 'the pane right below the stage');
    assert.ok(Math.abs(pane.x + pane.width / 2 - (stage.x + stage.width / 2)) < 1, 'centred under it');
    assert.ok(pane.y + pane.height <= 1000 + 0.5);
    await tall.close();
  });

  it('open, fits phones to projectors with the stage, below it in portrait, and breaks no accessibility rule', async () => {
    const page = await d.openPage(session, { width: 390, height: 844 });
    await d.click(page, 'GraphBox');
    await paneHidden(page, false);
    const places = [[390, 844, 'narrow'], [820, 1180, 'below'], [1180, 820, 'right'], [1366, 768, 'right'],
      [1920, 1080, 'right']];
    for (const [width, height, place] of places) {
      await page.setViewport({ width, height, deviceScaleFactor: 1 });
      assert.equal(await paneFitted(page), place, `at ${width} x ${height}`);
    }
    await d.click(page, 'StartButton');
    await d.waitClock(page, ' 1');
    assert.deepEqual(await axeViolations(page), [], 'in a run with the pane open');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('after an eastbound run at " 2" five dots rise on a line through the origin; steps back add one below left', async () => {
    const page = await d.openPage(session, { width: 1400, height: 509 });
    await d.click(page, 'GraphBox');
    // The stage makes room for the pane when the lesson shows it, after the
    // click: the start button is clicked where it then stands.
    await paneHidden(page, false);
    await d.click(page, 'StartButton');
    // The dot of minute 4 is the run's last; stop soon after it.
    await d.waitClock(page, ' 4');
    await d.click(page, 'StopButton');
    await d.waitRunEnd(page);
    const pane = { x: 1000, y: 0, width: 400, height: 509 };
    let dots = dotCentres(await d.screenshot(page), pane);
    assert.equal(dots.length, 5, JSON.stringify(dots));
    assertOnLine(dots, -1);
    dots.forEach((dot, i) => assert.ok(Math.abs(dot.x - (ORIGIN.x + CELL * i)) <= 1, 'equally spaced'));
    assert.equal(await page.$eval('#GraphPane', (e) => e.getAttribute('aria-description')), 'y = 2x');
    assert.equal(await page.$eval('#GraphPane', (e) => e.getAttribute('aria-label')), 'グラフ');

    for (const minute of [' 3', ' 2', ' 1', ' 0', '-1']) {
      await d.click(page, 'BackButton');
      await d.waitClock(page, minute);
      await d.waitEnabled(page, 'BackButton');
    }
    dots = dotCentres(await d.screenshot(page), pane);
    assert.equal(dots.length, 6, JSON.stringify(dots));
    assertOnLine(dots, -1);
    assert.ok(Math.abs(dots[0].x - (ORIGIN.x - CELL)) <= 1 && Math.abs(dots[0].y - (ORIGIN.y + CELL)) <= 1,
      `below and left of the origin: ${JSON.stringify(dots[0])}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('終了 in the middle of a run ends the page and takes the open pane with it', async () => {
    const page = await d.openPage(session, { width: 1400, height: 509 });
    await d.click(page, 'GraphBox');
    // The stage makes room for the pane when the lesson shows it, after the
    // click: the start button is clicked where it then stands.
    await paneHidden(page, false);
    await d.click(page, 'StartButton');
    await d.waitClock(page, ' 1');
    await d.click(page, 'ExitButton');
    await page.waitForSelector('#Ended:not([hidden])');
    await paneHidden(page, true);
    await d.waitFitted(page);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('westbound the dots fall to the right', async () => {
    const page = await d.openPage(session, { width: 1400, height: 509 });
    await d.click(page, 'WestOption');
    await d.pickSpeed(page, 6);
    await d.click(page, 'GraphBox');
    // The stage makes room for the pane when the lesson shows it, after the
    // click: the start button is clicked where it then stands.
    await paneHidden(page, false);
    await d.click(page, 'StartButton');
    // The click reaches the lesson through the page's queue: the run has
    // begun once the clock counts.
    await d.waitClock(page, ' 0');
    await d.waitRunEnd(page);
    const dots = dotCentres(await d.screenshot(page), { x: 1000, y: 0, width: 400, height: 509 });
    assert.equal(dots.length, 5, JSON.stringify(dots));
    assertOnLine(dots, 1);
    assert.equal(await page.$eval('#GraphPane', (e) => e.getAttribute('aria-description')), 'y = −20x');
    await page.close();
  });
});
