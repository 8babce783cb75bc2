// The 反比例 lesson in every engine with real clicks and keys: the table's
// times and the graph's dots after runs from Ａ to Ｂ, read from
// screenshots, and the minutes each run shows.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');
const { dotCentres } = require('./support/graph_dots');

const ORIGIN = { x: 196, y: 280 };
const CELL = 28;
const PANE = { x: 1000, y: 0, width: 400, height: 509 };
// Where the table prints each column of x = -6 to 6, 72 pixels apart; the
// x row prints at row 310, the y row at 360.
const COLUMN_LEFT = new Map([
  [-6, 66], [-5, 138], [-4, 210], [-3, 282], [-2, 354], [-1, 426], [0, 498],
  [1, 570], [2, 642], [3, 714], [4, 786], [5, 858], [6, 930],
]);
const columnLeft = (x) => COLUMN_LEFT.get(x);

const paneShown = (page) => page.waitForFunction(
  () => !document.getElementById('GraphPane').hidden, { polling: 'raf' });

// The printed block of a cell: 60 x 34 pixels from the print's corner.
function cell(shot, left, top) {
  const out = [];
  for (let y = top - 2; y < top + 32; y++) for (let x = left - 4; x < left + 56; x++) out.push(shot.pixel(x, y).join());
  return out.join(' ');
}
const inked = (block) => block.split(' ').some((p) => p !== '255,255,255');

// Whether the y row's cell of column x shows the same text as the x row
// prints in column head, which reads e.g. " 2" or "-4".
function sameAsHead(shot, x, head) {
  return cell(shot, columnLeft(x), 360) === cell(shot, columnLeft(head), 310);
}

// x and y of a dot, y counted in steps of 2 minutes.
const onPlane = (dot) => ({ x: (dot.x - ORIGIN.x) / CELL, y: ((ORIGIN.y - dot.y) / CELL) * 2 });

// Ｂ 12 km west of Ａ: the distance box's item four below "12", picked with
// the arrow keys.
async function pickWestOfA(page) {
  await page.evaluate(() => document.getElementById('DistanceBox').focus());
  for (let i = 0; i < 4; i++) await page.keyboard.press('ArrowDown');
  await page.waitForFunction(() => document.getElementById('DistanceBox').value === '-12'
    && document.getElementById('PointBLabel').style.left === '90px', { polling: 'raf' });
}

// The clock box's texts from minute first to minute last, as it shows them.
const minutes = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => {
  const m = first + i;
  return m < 0 ? `${m}` : ` ${m}`;
});

// A run at the list's item, to its end; the clock box shows each whole
// minute from Ａ once, in order, from first to last. Ａ to Ｂ is 400 pixels
// for 12 km: the front starts 477 pixels before Ａ and leaves the stage
// 623 pixels after it, so at 6 km a minute it shows -3 (-2.4) to 3 (3.1).
async function run(page, item, first, last) {
  await d.pickSpeed(page, item);
  await d.watchClockTexts(page);
  await d.click(page, 'StartButton');
  await page.waitForFunction(() => document.getElementById('StartButton').disabled, { polling: 'raf' });
  await d.waitRunEnd(page);
  assert.deepEqual(await d.clockTexts(page), minutes(first, last), `the minutes at ${item + 1} km a minute`);
}

for (const engine of d.ENGINES) describe(`the 反比例 lesson in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('switches with its option and the key H, each starting afresh, with its own speed list', async () => {
    const page = await d.openPage(session);
    assert.equal(await page.$eval('#DistanceBox', (e) => e.hidden), true);
    assert.equal(await page.$eval('#PointBLabel', (e) => e.hidden), true);
    await d.click(page, 'InverseOption');
    await page.waitForFunction(() => !document.getElementById('PointBLabel').hidden, { polling: 'raf' });
    assert.equal(await page.$eval('#SpeedBox', (e) => e.value), ' 1');
    assert.equal(await d.isChecked(page, 'EastOption'), true, 'the options of each group apart');
    assert.equal(await page.$eval('#InverseOptionLabel', (e) => e.title), '反比例（H）');
    await page.keyboard.press('h');
    await page.waitForFunction(() => document.getElementById('PointBLabel').hidden, { polling: 'raf' });
    assert.equal(await d.isChecked(page, 'ProportionOption'), true);
    assert.equal(await page.$eval('#SpeedBox', (e) => e.value), ' 2');
    await page.keyboard.press('h');
    await page.waitForFunction(() => !document.getElementById('PointBLabel').hidden, { polling: 'raf' });
    await pickWestOfA(page);
    // The arrows step through the lesson's own list from the item it shows.
    await d.click(page, 'SpeedBox');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => document.getElementById('SpeedBox').value === ' 2', { polling: 'raf' });
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('runs at 1, 2, 3, 4 and 6 fill the table with 12, 6, 4, 3, 2 and dot y = 12/x; westbound 3 gives -4', async () => {
    const page = await d.openPage(session, { width: 1400, height: 509 });
    await d.click(page, 'InverseOption');
    await d.click(page, 'TableBox');
    await d.click(page, 'GraphBox');
    await paneShown(page);
    // At 1 km a minute -14.3 to 18.7 minutes, at 2 -7.2 to 9.3, at 3 -4.8
    // to 6.2, at 4 -3.6 to 4.7.
    for (const [item, first, last] of [[0, -15, 18], [1, -8, 9], [2, -5, 6], [3, -4, 4], [5, -3, 3]]) {
      await run(page, item, first, last);
    }

    let shot = await d.screenshot(page);
    for (const [x, head] of [[2, 6], [3, 4], [4, 3], [6, 2]]) assert.ok(sameAsHead(shot, x, head), `y at x = ${x}`);
    assert.ok(inked(cell(shot, columnLeft(1), 360)), 'y at x = 1');
    assert.ok(!sameAsHead(shot, 1, 2), 'y at x = 1 is not 2');
    assert.ok(inked(cell(shot, columnLeft(0), 360)), '× under x = 0');
    for (const x of [-6, -1, 5]) assert.ok(!inked(cell(shot, columnLeft(x), 360)), `nothing yet at x = ${x}`);
    const dots = dotCentres(shot, PANE).map(onPlane);
    assert.equal(dots.length, 5, JSON.stringify(dots));
    for (const dot of dots) assert.ok(Math.abs(dot.y - 12 / dot.x) < 0.1, `(${dot.x}, ${dot.y}) off y = 12/x`);
    assert.equal(await page.$eval('#GraphPane', (e) => e.getAttribute('aria-description')), 'y = 12/x');

    await d.click(page, 'WestOption');
    await run(page, 2, -5, 6);
    shot = await d.screenshot(page);
    assert.ok(sameAsHead(shot, -3, -4), 'y at x = -3 reads -4');
    const third = onPlane(dotCentres(shot, PANE)[0]);
    assert.ok(Math.abs(third.x + 3) < 0.05 && Math.abs(third.y + 4) < 0.1, JSON.stringify(third));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('with Ｂ 12 km west of Ａ the dots stand in the second and fourth quadrants', async () => {
    const page = await d.openPage(session, { width: 1400, height: 509 });
    await d.click(page, 'InverseOption');
    await d.click(page, 'GraphBox');
    await paneShown(page);
    await pickWestOfA(page);
    await run(page, 5, -3, 3);
    await d.click(page, 'WestOption');
    await run(page, 5, -3, 3);
    const dots = dotCentres(await d.screenshot(page), PANE).map(onPlane);
    assert.equal(dots.length, 2, JSON.stringify(dots));
    assert.ok(Math.abs(dots[0].x + 6) < 0.05 && Math.abs(dots[0].y - 2) < 0.1, `second: ${JSON.stringify(dots[0])}`);
    assert.ok(Math.abs(dots[1].x - 6) < 0.05 && Math.abs(dots[1].y + 2) < 0.1, `fourth: ${JSON.stringify(dots[1])}`);
    assert.equal(await page.$eval('#GraphPane', (e) => e.getAttribute('aria-description')), 'y = −12/x');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
