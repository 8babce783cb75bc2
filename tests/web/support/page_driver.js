// Opens the page in a browser and drives it as a user would: real pointer
// clicks at the centre of an element, real key presses, screenshots. The
// same calls drive every engine.
const path = require('path');
const { serve } = require('./static_server');
const { ENGINES, launch } = require('./browser');
const { decodePng } = require('./png');
const { PATIENCE } = require('./patience');

const BUILD = path.resolve(__dirname, '../../../build-web');
const SITE = path.join(BUILD, 'site');
const ONE_FILE = path.join(BUILD, 'hirei.html');

// One server and one browser of the engine for a group of tests.
async function startSession(engine = 'chromium') {
  const server = await serve(SITE);
  const browser = await launch(engine);
  return {
    engine,
    url: `http://127.0.0.1:${server.address().port}/`,
    browser,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// A fresh page at the given viewport, once its first frame is shown. Errors
// on the page fail the test that reads them.
async function openPage(session, { width = 1000, height = 509, ratio = 1, url = session.url } = {}) {
  const page = await session.browser.newPage();
  if (page.setDefaultTimeout) page.setDefaultTimeout(PATIENCE);
  if (!page.errors) {
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
  }
  await page.setViewport({ width, height, deviceScaleFactor: ratio });
  await page.goto(url);
  await waitFirstFrame(page);
  return page;
}

function waitFirstFrame(page) {
  return page.waitForFunction(() => document.documentElement.dataset.firstFrameMs, { timeout: PATIENCE });
}

// The centre of an element in viewport pixels.
function centreOf(page, id) {
  return page.$eval(`#${id}`, (element) => {
    const box = element.getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];
  });
}

async function click(page, id) {
  const [x, y] = await centreOf(page, id);
  await page.mouse.click(x, y);
}

const clockText = (page) => page.$eval('#ClockBox', (box) => box.value);
const isEnabled = (page, id) => page.$eval(`#${id}`, (element) => !element.disabled);
const isChecked = (page, id) => page.$eval(`#${id}`, (element) => element.checked);
// A picture's place in stage pixels, as the page shows it at scale 1.
function picturePlace(page, id) {
  return page.$eval(`#${id}`, (element) => {
    const stage = document.getElementById('stage').getBoundingClientRect();
    const box = element.getBoundingClientRect();
    return [Math.round(box.left - stage.left), Math.round(box.top - stage.top)];
  });
}
const pictureLeft = async (page, id) => (await picturePlace(page, id))[0];
const pictureTop = async (page, id) => (await picturePlace(page, id))[1];

// The stage's place in the viewport: left, top, width, height.
const stageBox = (page) => page.evaluate(() => {
  const box = document.getElementById('stage').getBoundingClientRect();
  return [box.left, box.top, box.width, box.height];
});

// Waits until the stage sits where the viewport's size puts it: the largest
// scale of its 1000 x 509 that fits, centred both ways (within a device
// pixel's rounding); in a viewport narrower than 600 pixels, as a phone held
// upright shows it, its scene and board (rows 0 to 401) across the width at
// the top, the controls in the deck under it. The page fits itself on the
// browser's resize event.
const NARROW = 600;
function waitFitted(page, timeout = PATIENCE) {
  return page.waitForFunction((narrow) => {
    const root = document.documentElement;
    const box = document.getElementById('stage').getBoundingClientRect();
    if (root.clientWidth < narrow) {
      const factor = root.clientWidth / 1000;
      return box.left === 0 && box.top === 0 && Math.abs(box.width - 1000 * factor) < 0.01
        && Math.abs(box.height - 402 * factor) < 0.01 && !document.getElementById('Deck').hidden;
    }
    const scale = Math.min(root.clientWidth / 1000, root.clientHeight / 509);
    return Math.abs(box.width - 1000 * scale) < 0.01 && Math.abs(box.height - 509 * scale) < 0.01
      && Math.abs(box.left - (root.clientWidth - box.width) / 2) <= 0.5
      && Math.abs(box.top - (root.clientHeight - box.height) / 2) <= 0.5;
  }, { timeout, polling: 'raf' }, NARROW);
}

function waitClock(page, text, timeout = PATIENCE) {
  return page.waitForFunction((t) => document.getElementById('ClockBox').value === t, { timeout, polling: 'raf' }, text);
}

function waitEnabled(page, id, timeout = PATIENCE) {
  return page.waitForFunction((i) => !document.getElementById(i).disabled, { timeout, polling: 'raf' }, id);
}

// The end of a run: the start button is enabled again.
const waitRunEnd = (page, timeout = PATIENCE) => waitEnabled(page, 'StartButton', timeout);

// Opens the speed box's list with its button and picks an item.
async function pickSpeed(page, item) {
  await click(page, 'SpeedDrop');
  await page.waitForSelector('#SpeedList:not([hidden])');
  const text = await page.$eval(`#SpeedItem${item}`, (element) => element.textContent);
  await click(page, `SpeedItem${item}`);
  await page.waitForFunction((t) => document.getElementById('SpeedBox').value === t
    && document.getElementById('SpeedList').hidden, { polling: 'raf' }, text);
}

async function screenshot(page) {
  return decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
}

// Notes the time (performance.now()) at which the clock box first shows each
// text from now on, polled every animation frame; read them with
// clockTimes. The text it shows already was written before and is not
// timed, and an earlier watch stops.
function watchClock(page) {
  return page.evaluate(() => {
    const box = document.getElementById('ClockBox');
    const times = {};
    window.clockTimes = times;
    let last = box.value;
    const poll = () => {
      if (window.clockTimes !== times) return;
      if (box.value !== last) {
        last = box.value;
        if (!(last in times)) times[last] = performance.now();
      }
      requestAnimationFrame(poll);
    };
    poll();
  });
}
const clockTimes = (page) => page.evaluate(() => window.clockTimes);

// Notes every text that a run writes into the clock box from now on, in
// order, each change once: the box's own value setter records it while the
// start button is disabled, so no minute is missed however slowly the page
// draws, and what a handler that the run nested in writes after it is left
// out. Read them with clockTexts.
function watchClockTexts(page) {
  return page.evaluate(() => {
    window.clockTexts = [];
    const box = document.getElementById('ClockBox');
    if (Object.prototype.hasOwnProperty.call(box, 'value')) return;
    const start = document.getElementById('StartButton');
    const own = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
    Object.defineProperty(box, 'value', {
      configurable: true,
      get() { return own.get.call(this); },
      set(text) {
        if (start.disabled && text !== own.get.call(this)) window.clockTexts.push(text);
        own.set.call(this, text);
      },
    });
  });
}
const clockTexts = (page) => page.evaluate(() => window.clockTexts);

module.exports = {
  NARROW, ENGINES, ONE_FILE, startSession, centreOf, stageBox, waitFitted, openPage, waitFirstFrame, click, clockText, isEnabled, isChecked, pictureLeft, pictureTop,
  waitClock, waitEnabled, waitRunEnd, pickSpeed, screenshot, watchClock, clockTimes, watchClockTexts, clockTexts,
};
