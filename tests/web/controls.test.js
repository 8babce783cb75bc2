// The page's controls and keys reach the lesson through the queue and the
// pump, in every engine: stop and steps, a list pick in the middle of a run,
// the westbound run, the keys, and the end of the lesson.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');

const BLACK = [0, 0, 0];
const WHITE = [255, 255, 255];

// The clock's text for a whole minute, as the lesson prints it.
const minuteText = (m) => (m < 0 ? `${m}` : ` ${m}`);

// A run with the number line, stopped once the clock shows minute 1.
async function stoppedAfterMinuteOne(page) {
  await d.click(page, 'NumberLineBox');
  await d.click(page, 'StartButton');
  await d.waitClock(page, ' 1');
  await d.click(page, 'StopButton');
  await d.waitRunEnd(page);
}

for (const engine of d.ENGINES) describe(`controls and keys of the page in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('stops a run, then steps forward and back onto whole minutes with the clock showing them', async () => {
    const page = await d.openPage(session);
    await stoppedAfterMinuteOne(page);
    // The stop comes a little after minute 1, later on a loaded machine:
    // the steps go on from the minute it stopped in.
    const stoppedAt = (await d.pictureLeft(page, 'EastTrain')) + 123;
    const m = Math.floor((stoppedAt - 500) / 100);
    assert.ok(m >= 1 && m <= 3, `stopped with the front at ${stoppedAt}`);
    for (const [button, minute] of [['ForwardButton', m + 1], ['ForwardButton', m + 2], ['BackButton', m + 1],
      ['BackButton', m]]) {
      await d.click(page, button);
      await page.waitForFunction((b) => document.getElementById(b).disabled, { polling: 'raf' }, button);
      await d.waitEnabled(page, button);
      const front = (await d.pictureLeft(page, 'EastTrain')) + 123;
      assert.equal(front, 500 + 100 * minute, `front after ${button}`);
      assert.equal(await d.clockText(page), minuteText(minute));
    }
    // The ticks of each minute the front reached, and none beyond.
    const shot = await d.screenshot(page);
    for (let k = 0; k <= m + 2; k++) assert.deepEqual(shot.pixel(500 + 100 * k, 215), BLACK, `tick at ${500 + 100 * k}`);
    // The number line's ticks end at minute 4.
    if (m + 3 <= 4) assert.deepEqual(shot.pixel(500 + 100 * (m + 3), 215), WHITE, `no tick at ${500 + 100 * (m + 3)}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('shows the minutes whole in the clock box, " 9", " 10" and "-10" alike', async () => {
    const page = await d.openPage(session);
    await stoppedAfterMinuteOne(page);
    // Typed, the speed steps the train faster and resets nothing.
    await d.click(page, 'SpeedBox');
    await page.$eval('#SpeedBox', (box) => { box.value = ''; });
    await page.keyboard.type('20');
    // The figures lie inside the box's text area, the end of the text in sight.
    const whole = () => page.$eval('#ClockBox', (box) => {
      const style = getComputedStyle(box);
      const context = document.createElement('canvas').getContext('2d');
      context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      const figures = context.measureText(box.value.trim()).width;
      // Engines differ on whether a text box's scroll area holds its padding.
      const content = box.offsetWidth - 2 * parseFloat(style.borderLeftWidth)
        - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const padded = box.clientWidth > content + 0.5;
      const left = padded ? parseFloat(style.paddingLeft) : 0;
      const right = padded ? parseFloat(style.paddingRight) : 0;
      const end = box.scrollWidth - right;
      return end - figures >= box.scrollLeft + left - 0.5 && end <= box.scrollLeft + box.clientWidth - right + 0.5;
    });
    // Forward from the minute the run stopped in, to 10, and back to -10.
    const stopped = Number(await d.clockText(page));
    const forward = [2, 3, 4, 5, 6, 7, 8, 9, 10].filter((minute) => minute > stopped);
    const back = [9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10];
    for (const [button, minutes] of [['ForwardButton', forward], ['BackButton', back]]) {
      for (const minute of minutes) {
        await d.click(page, button);
        await d.waitClock(page, minuteText(minute));
        await d.waitEnabled(page, button);
        if ([9, 10, -1, -10].includes(minute)) assert.ok(await whole(), `minute ${minute} whole`);
      }
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('resets the scene when an item is picked from the list in the middle of a run; typing does not', async () => {
    const page = await d.openPage(session);
    await d.click(page, 'NumberLineBox');
    await d.click(page, 'StartButton');
    await d.waitClock(page, ' 2');
    // Typing into the speed box changes the speed text and resets nothing.
    await d.click(page, 'SpeedBox');
    await page.keyboard.press('End');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('3');
    assert.equal(await page.$eval('#SpeedBox', (b) => b.value), ' 3');
    let shot = await d.screenshot(page);
    assert.deepEqual(shot.pixel(600, 215), BLACK, 'tick at 600 before the pick');
    await d.pickSpeed(page, 4);
    // The page shows the pick at once; the lesson resets, locking the stop
    // button, when it takes it.
    await page.waitForFunction(() => document.getElementById('StopButton').disabled, { polling: 'raf' });
    shot = await d.screenshot(page);
    assert.deepEqual(shot.pixel(600, 215), WHITE, 'the board was cleared');
    assert.deepEqual(shot.pixel(100, 220), BLACK, 'the axis was drawn again');
    // The run goes on from where it was, at the new speed.
    await d.waitRunEnd(page);
    shot = await d.screenshot(page);
    assert.deepEqual(shot.pixel(600, 215), WHITE, 'no tick at 600 after the reset');
    assert.deepEqual(shot.pixel(900, 215), BLACK, 'tick at 900 after the reset');
    assert.equal(await page.$eval('#SpeedBox', (b) => b.value), ' 5');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('runs west after 西へ: the westbound train at 977, ticks at 400 to 100', async () => {
    const page = await d.openPage(session);
    await d.click(page, 'WestOption');
    // The change of direction ends by parking the eastbound train, after
    // the westbound one's beam has shown for a frame.
    await page.waitForFunction(() => document.getElementById('DirectionLabel').textContent === '西へ'
      && document.getElementById('EastTrain').getBoundingClientRect().top
        !== document.getElementById('WestTrain').getBoundingClientRect().top);
    assert.equal(await d.isChecked(page, 'EastOption'), false);
    assert.equal(await d.pictureLeft(page, 'WestTrain'), 977);
    assert.equal(await d.pictureTop(page, 'WestTrain'), 136);
    assert.equal(await d.pictureTop(page, 'EastTrain'), 600);
    let shot = await d.screenshot(page);
    assert.deepEqual(shot.pixel(960, 175), [255, 255, 0], 'westbound beam');
    assert.deepEqual(shot.pixel(40, 175), WHITE, 'eastbound beam erased');
    await d.click(page, 'NumberLineBox');
    await d.pickSpeed(page, 6);
    await d.click(page, 'StartButton');
    await d.waitClock(page, ' 0');
    await d.waitRunEnd(page);
    shot = await d.screenshot(page);
    for (const x of [500, 400, 300, 200, 100]) assert.deepEqual(shot.pixel(x, 215), BLACK, `tick at ${x}`);
    assert.deepEqual(shot.pixel(600, 215), WHITE, 'no tick east of Ａ');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('drives a lesson by keys: F5, B, Page Down, Page Up, Home, F11, F1; the speed text keeps its letters', async () => {
    const page = await d.openPage(session);
    await d.click(page, 'NumberLineBox');
    await page.keyboard.press('F5');
    await d.waitClock(page, ' 1');
    await page.keyboard.press('b');
    await d.waitEnabled(page, 'ForwardButton');
    await page.keyboard.press('PageDown');
    await page.waitForFunction(() => document.getElementById('ForwardButton').disabled, { polling: 'raf' });
    await d.waitEnabled(page, 'ForwardButton');
    assert.equal(await d.clockText(page), ' 2');
    await page.keyboard.press('PageUp');
    await page.waitForFunction(() => document.getElementById('BackButton').disabled, { polling: 'raf' });
    await d.waitEnabled(page, 'BackButton');
    assert.equal(await d.clockText(page), ' 1');
    await page.keyboard.press('Home');
    await d.waitClock(page, '');
    assert.equal(await d.pictureLeft(page, 'EastTrain'), -100);
    // As a click would, the key gave its button the focus.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ResetButton');

    // The speed list opens with its button and closes on Esc.
    await d.click(page, 'SpeedDrop');
    await page.waitForSelector('#SpeedList:not([hidden])');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#SpeedList', { hidden: true });

    // F11 asks the browser for full screen and leaves it again.
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement === null);
    await d.waitFitted(page);

    // The tooltips name the keys as the window's do.
    for (const [id, title] of [['StartButton', 'スタート（F5）'], ['StopButton', 'ストップ（B ／ .）'],
      ['ExitButton', '終了（Ctrl+Q）'], ['FullScreenButton', '全画面（F11）']]) {
      assert.equal(await page.$eval(`#${id}`, (button) => button.title), title);
    }

    await page.keyboard.press('F1');
    await page.waitForSelector('#KeyCard:not([hidden])');
    assert.match(await page.$eval('#KeyCard', (c) => c.textContent), /キー操作.*F5.*スタート/);
    // WebKitGTK's browsers take F5 (reload) and F11 before the page: the
    // card says so there, and only there.
    const note = await page.evaluate(() => document.getElementById('KeyCardBrowserNote')?.textContent ?? null);
    if (engine === 'webkit') {
      assert.match(note, /F5.*読み込み直され.*F11.*ブラウザーの全画面/);
    } else {
      assert.equal(note, null);
    }
    await page.keyboard.press('x');
    await page.waitForSelector('#KeyCard', { hidden: true });

    // In the speed box's text, B, "." and Home edit the text.
    await d.click(page, 'SpeedBox');
    await page.keyboard.press('Home');
    await page.keyboard.type('b.');
    assert.equal(await page.$eval('#SpeedBox', (b) => b.value), 'b. 2');
    // However much is typed, the box keeps its longest text.
    await page.keyboard.type('1'.repeat(30));
    assert.equal(await page.$eval('#SpeedBox', (b) => b.value), `b.${'1'.repeat(20)} 2`);
    assert.equal(await d.isEnabled(page, 'StartButton'), true);
    // Enter on a text that is a list item picks it.
    await page.$eval('#SpeedBox', (b) => { b.value = ''; });
    await page.keyboard.type('10');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('#SpeedItem5').getAttribute('aria-selected') === 'true');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  const fullScreen = (page) => page.evaluate(() => document.fullscreenElement !== null);
  // Notes when full screen last changed or the page last resized.
  const watchFullScreen = (page) => page.evaluate(() => {
    window.fullScreenChanged = performance.now();
    const changed = () => { window.fullScreenChanged = performance.now(); };
    document.addEventListener('fullscreenchange', changed);
    window.addEventListener('resize', changed);
  });
  // Waits until the page is in full screen or out of it, as asked, and has
  // stayed so, neither changing nor resizing, for two seconds: the browser
  // has carried out every change the presses asked for.
  const settledInFullScreen = (page, on) => page.waitForFunction((o) => (document.fullscreenElement !== null) === o
    && performance.now() - window.fullScreenChanged > 2000, { polling: 100 }, on);

  // Keys, since full screen can move the button before a second click.
  it('toggles full screen once for each quick press of F11, however fast they come', async () => {
    const page = await d.openPage(session);
    await watchFullScreen(page);
    for (const [presses, on] of [[2, false], [3, true], [5, false]]) {
      for (let i = 0; i < presses; i++) await page.keyboard.press('F11');
      await settledInFullScreen(page, on);
      assert.equal(await fullScreen(page), on, `after ${presses} quick presses`);
      await d.waitFitted(page);
    }
    // Firefox reports the loads of larger pictures that a change back to
    // the smaller scale cancelled, as failures of the offline copy; no
    // other engine may report any error.
    const cancelledLoad = (error) => engine === 'firefox'
      && /Failed to load ‘[^’]+\.jpg’\. A ServiceWorker intercepted the request and encountered an unexpected error\./
        .test(error);
    assert.deepEqual(page.errors.filter((error) => !cancelledLoad(error)), []);
    await page.close();
  });

  if (engine !== 'webkit') {
    it('takes a held F1 and a held F11 as one press each', async () => {
      const page = await d.openPage(session);
      // Each further down of a held key is one of its auto-repeats.
      const hold = async (key) => {
        for (let i = 0; i < 6; i++) await page.keyboard.down(key);
        await page.keyboard.up(key);
      };
      await hold('F1');
      await page.waitForSelector('#KeyCard:not([hidden])');
      await page.keyboard.press('x');
      await page.waitForSelector('#KeyCard', { hidden: true });
      await watchFullScreen(page);
      await hold('F11');
      await settledInFullScreen(page, true);
      assert.equal(await fullScreen(page), true);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('ends on Ctrl+Q as on 終了, and gives the browser its keys back', async () => {
    const page = await d.openPage(session);
    await page.keyboard.down('Control');
    await page.keyboard.press('q');
    await page.keyboard.up('Control');
    await page.waitForSelector('#Ended:not([hidden])');
    const taken = await page.evaluate(() => {
      const key = new KeyboardEvent('keydown', { key: 'F5', cancelable: true });
      window.dispatchEvent(key);
      return key.defaultPrevented;
    });
    assert.equal(taken, false, 'F5 is the browser\'s again');
    await page.close();
  });

  it('ends with 終了: the stage dimmed, one line, and a button that starts the lesson again', async () => {
    const page = await d.openPage(session);
    await d.click(page, 'WestOption');
    await d.click(page, 'StartButton');
    await d.click(page, 'ExitButton');
    await page.waitForSelector('#Ended:not([hidden])');
    assert.equal(await page.$eval('#Ended p', (p) => p.textContent), '終了しました');
    const shot = await d.screenshot(page);
    const [r, g, b] = shot.pixel(700, 300);
    assert.ok(r < 160 && g < 160 && b < 160, `stage dimmed: ${[r, g, b]}`);
    // Nothing of the lesson runs after the end: the train stands still.
    const standing = await d.pictureLeft(page, 'WestTrain');
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await d.pictureLeft(page, 'WestTrain'), standing);

    await Promise.all([page.waitForNavigation(), d.click(page, 'StartAgainButton')]);
    await d.waitFirstFrame(page);
    assert.equal(await page.$eval('#Ended', (e) => e.hidden), true);
    assert.equal(await d.isChecked(page, 'EastOption'), true);
    assert.equal(await d.pictureLeft(page, 'EastTrain'), -100);
    assert.equal(await d.clockText(page), '');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
