// The 反比例 lesson in every engine with real clicks and keys: the table's
// times and the graph's dots after runs from Ａ to Ｂ, read from
// screenshots, and the pace of its minutes.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');
const { dotCentres } = require('./support/graph_dots');

const ORIGIN = { x: 196, y: 280 };
const CELL = 28;
const PANE = { x: 1000, y: 0, width: 400, height: 509 };
// The table's columns of x = -6 to 6, 72 pixels apart; the x row prints at
// row 310, the y row at 360.
const columnLeft = (x) => 66 + 72 * (x + 6);

const paneShown = (page) => page.waitForFunction(
  () => !document.getElementById('GraphPane').hidden, { polling: 'raf', timeout: 5000 });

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
    && document.getElementById('PointBLabel').style.left === '90px', { polling: 'raf', timeout: 5000 });
}

// A run at the list's item, to its end. The whole minutes the clock counts
// after its first one, up to Ｂ where it stops, are timed as the clock box
// shows them and reported: the pace is measured (tests/web/measure.js), never
// asserted. A run that counts too few of them is not timed.
async function run(page, item, t) {
  await d.pickSpeed(page, item);
  await d.watchClock(page);
  await d.click(page, 'StartButton');
  await page.waitForFunction(() => document.getElementById('StartButton').disabled, { polling: 'raf' });
  await d.waitRunEnd(page);
  const times = await d.clockTimes(page);
  const minutes = Object.keys(times).filter((text) => /^[ -]\d+$/.test(text))
    .sort((a, b) => times[a] - times[b]).slice(1);
  const speed = await page.$eval('#SpeedBox', (e) => e.value);
  if (minutes.length < 2) {
    t.diagnostic(`a run at ${speed} km a minute counts too few minutes to time`);
    return;
  }
  const [first, last] = [minutes[0], minutes[minutes.length - 1]];
  const minute = (times[last] - times[first]) / (1000 * (Number(last) - Number(first)));
  t.diagnostic(`a minute at ${speed} km a minute: ${minute.toFixed(4)} s`);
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
    await page.waitForFunction(() => document.getElementById('SpeedBox').value === ' 2', { polling: 'raf', timeout: 5000 });
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('runs at 1, 2, 3, 4 and 6 fill the table with 12, 6, 4, 3, 2 and dot y = 12/x; westbound 3 gives -4', async (t) => {
    const page = await d.openPage(session, { width: 1400, height: 509 });
    await d.click(page, 'InverseOption');
    await d.click(page, 'TableBox');
    await d.click(page, 'GraphBox');
    await paneShown(page);
    for (const item of [0, 1, 2, 3, 5]) await run(page, item, t);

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
    await run(page, 2, t);
    shot = await d.screenshot(page);
    assert.ok(sameAsHead(shot, -3, -4), 'y at x = -3 reads -4');
    const third = onPlane(dotCentres(shot, PANE)[0]);
    assert.ok(Math.abs(third.x + 3) < 0.05 && Math.abs(third.y + 4) < 0.1, JSON.stringify(third));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('with Ｂ 12 km west of Ａ the dots stand in the second and fourth quadrants', async (t) => {
    const page = await d.openPage(session, { width: 1400, height: 509 });
    await d.click(page, 'InverseOption');
    await d.click(page, 'GraphBox');
    await paneShown(page);
    await pickWestOfA(page);
    await run(page, 5, t);
    await d.click(page, 'WestOption');
    await run(page, 5, t);
    const dots = dotCentres(await d.screenshot(page), PANE).map(onPlane);
    assert.equal(dots.length, 2, JSON.stringify(dots));
    assert.ok(Math.abs(dots[0].x + 6) < 0.05 && Math.abs(dots[0].y - 2) < 0.1, `second: ${JSON.stringify(dots[0])}`);
    assert.ok(Math.abs(dots[1].x - 6) < 0.05 && Math.abs(dots[1].y + 2) < 0.1, `fourth: ${JSON.stringify(dots[1])}`);
    assert.equal(await page.$eval('#GraphPane', (e) => e.getAttribute('aria-description')), 'y = −12/x');
    // The one list speed the other runs leave out, for its pace.
    await run(page, 4, t);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
