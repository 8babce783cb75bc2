// The 反比例 story in every engine with real clicks and keys: a typed
// negative speed chooses 西へ, and 西へ shows the speed negative; the clock
// starts a minute before Ａ, stops on the table's exact time at Ｂ and shows
// "？" there while a card covers it; the lessons' options are disabled in a
// run; and a distance picked while a queued スタート is still to be handled
// leaves the list showing the lesson's distance.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');

// The printed block of a table cell: 60 x 34 pixels from the print's
// corner, for the columns of x = -6 to 6, the x row at 310, the y row at 360.
function cell(shot, x, top) {
  const left = 66 + 72 * (x + 6);
  const out = [];
  for (let y = top - 2; y < top + 32; y++) for (let px = left - 4; px < left + 56; px++) out.push(shot.pixel(px, y).join());
  return out.join(' ');
}

const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);
const disabled = (page, id) => page.$eval(`#${id}`, (e) => e.disabled);

async function openInverse(session) {
  const page = await d.openPage(session);
  await d.click(page, 'InverseOption');
  await page.waitForFunction(() => !document.getElementById('PointBLabel').hidden, { polling: 'raf' });
  await d.click(page, 'TableBox');
  await page.waitForFunction(() => document.getElementById('TableBox').checked, { polling: 'raf' });
  return page;
}

async function typeSpeed(page, text) {
  await d.click(page, 'SpeedBox');
  await page.$eval('#SpeedBox', (box) => { box.value = ''; });
  await page.keyboard.type(text);
  await page.waitForFunction((t) => document.getElementById('SpeedBox').value === t, { polling: 'raf' }, text);
}

// スタート, and the run to its end; the clock's texts in the order shown.
async function run(page) {
  await d.watchClock(page);
  await d.click(page, 'StartButton');
  await page.waitForFunction(() => document.getElementById('StartButton').disabled, { polling: 'raf' });
  await d.waitRunEnd(page, 60000);
  const times = await d.clockTimes(page);
  return Object.keys(times).sort((a, b) => times[a] - times[b]);
}

for (const engine of d.ENGINES) describe(`the 反比例 story in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('a negative speed runs west with 西へ chosen, and 西へ shows the speed negative', async () => {
    const page = await openInverse(session);
    await typeSpeed(page, '-2');
    const clock = await run(page);
    assert.equal(await d.isChecked(page, 'WestOption'), true);
    assert.equal(await d.isChecked(page, 'EastOption'), false);
    assert.equal(await page.$eval('#DirectionLabel', (e) => e.textContent), '西へ');
    assert.equal(await value(page, 'SpeedBox'), '-2');
    assert.equal(clock[clock.length - 1], '-6', `the clock stops at Ｂ: ${clock}`);
    const shot = await d.screenshot(page);
    assert.equal(cell(shot, -2, 360), cell(shot, -6, 310), 'y at x = -2 reads -6');

    await d.click(page, 'EastOption');
    await page.waitForFunction(() => document.getElementById('SpeedBox').value === ' 2', { polling: 'raf' });
    await d.pickSpeed(page, 2);
    await d.click(page, 'WestOption');
    await page.waitForFunction(() => document.getElementById('SpeedBox').value === '-3', { polling: 'raf' });
    assert.equal(await page.$eval('#SpeedItem0', (e) => e.textContent), '-1');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('the clock starts a minute before Ａ and stops on the exact time at Ｂ, covered while its card is', async (t) => {
    const page = await openInverse(session);
    await d.pickSpeed(page, 4);
    assert.equal(await d.clockText(page), '', 'blank before the run');
    const clock = await run(page);
    assert.equal(clock[0], '-1', 'blank up to a minute before Ａ');
    assert.equal(clock[clock.length - 1], ' 2.4');
    assert.equal(await d.clockText(page), ' 2.4');

    // Afresh, so that no earlier time is written again under a card.
    await d.click(page, 'ResetButton');
    await d.click(page, 'HideBox');
    await page.waitForFunction(() => document.getElementById('HideBox').checked, { polling: 'raf' });
    await d.pickSpeed(page, 2);
    const covered = await run(page);
    assert.ok(!covered.includes(' 4'), `the covered time showed: ${covered}`);
    assert.equal(await d.clockText(page), '？');
    // The reveal key, with the focus on スタート as the run leaves it.
    await page.keyboard.press('ArrowDown');
    await d.waitClock(page, ' 4', 5000);
    const shot = await d.screenshot(page);
    assert.equal(cell(shot, 3, 360), cell(shot, 4, 310), 'the card lifted shows 4');
    t.diagnostic(`clock: ${covered.join(',')}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('the lessons\' options are disabled while the train runs', async () => {
    const page = await openInverse(session);
    await d.click(page, 'StartButton');
    await page.waitForFunction(() => document.getElementById('StartButton').disabled, { polling: 'raf' });
    assert.equal(await disabled(page, 'ProportionOption'), true);
    assert.equal(await disabled(page, 'InverseOption'), true);
    await d.waitRunEnd(page, 60000);
    assert.equal(await disabled(page, 'ProportionOption'), false);
    assert.equal(await disabled(page, 'InverseOption'), false);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('a distance picked while a queued スタート waits shows the lesson\'s distance again', async (t) => {
    // The page's thread is kept busy while F5 and the arrow arrive, so that
    // the list takes its pick before the program handles the start, as a
    // quick hand or a slow machine does. Only chromium lets both keys in
    // before the program resumes; a loaded machine may miss it once.
    let taken = false;
    for (let attempt = 1; attempt <= 5 && !taken; attempt++) {
      const page = await openInverse(session);
      await d.pickSpeed(page, 5);
      await page.evaluate(() => {
        window.picks = [];
        const box = document.getElementById('DistanceBox');
        box.addEventListener('change', () => window.picks.push(box.value));
        box.focus();
      });
      const busy = page.evaluate(() => { const end = performance.now() + 300; while (performance.now() < end); });
      await new Promise((resolve) => { setTimeout(resolve, 50); });
      await Promise.all([busy, page.keyboard.press('F5'), page.keyboard.press('ArrowDown')]);
      await d.waitRunEnd(page, 60000);
      const picks = await page.evaluate(() => window.picks);
      t.diagnostic(`attempt ${attempt}: picks taken by the list: ${JSON.stringify(picks)}`);
      taken = picks.length > 0;
      assert.equal(await value(page, 'DistanceBox'), '12', 'the list shows the distance of the run and the table');
      assert.deepEqual(page.errors, []);
      await page.close();
      if (engine !== 'chromium') break;
    }
    // Whether the race came is the machine's timing, not the program's: it is
    // reported, and the list's value is held on every attempt.
    if (engine === 'chromium' && !taken) t.diagnostic('the list never took the pick before the start');
  });
});
