// Opens the page in chromium and drives it as a user would: real mouse
// clicks at the centre of an element, real key presses, screenshots.
const path = require('path');
const { serve } = require('./static_server');
const { launchChromium, closeChromium } = require('./browser');
const { decodePng } = require('./png');

const SITE = path.resolve(__dirname, '../../../build-web/site');

// One server and one browser for a test file.
async function startSession() {
  const server = await serve(SITE);
  const chromium = await launchChromium();
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    browser: chromium.browser,
    async close() {
      await closeChromium(chromium);
      server.close();
    },
  };
}

// A fresh page at the given viewport, once its first frame is shown. Errors
// on the page fail the test that reads them.
async function openPage(session, { width = 1000, height = 509, ratio = 1 } = {}) {
  const page = await session.browser.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport({ width, height, deviceScaleFactor: ratio });
  await page.goto(session.url);
  await waitFirstFrame(page);
  return page;
}

function waitFirstFrame(page) {
  return page.waitForFunction(() => document.documentElement.dataset.firstFrameMs, { timeout: 20000 });
}

async function click(page, id) {
  const element = await page.$(`#${id}`);
  if (!element) throw new Error(`no element #${id}`);
  const box = await element.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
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

function waitClock(page, text, timeout = 30000) {
  return page.waitForFunction((t) => document.getElementById('ClockBox').value === t, { timeout, polling: 'raf' }, text);
}

function waitEnabled(page, id, timeout = 30000) {
  return page.waitForFunction((i) => !document.getElementById(i).disabled, { timeout, polling: 'raf' }, id);
}

// The end of a run: the start button is enabled again.
const waitRunEnd = (page, timeout = 30000) => waitEnabled(page, 'StartButton', timeout);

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
  return decodePng(await page.screenshot({ type: 'png' }));
}

// Notes the time (performance.now()) at which the clock box first shows each
// text, polled every animation frame; read them with clockTimes.
function watchClock(page) {
  return page.evaluate(() => {
    window.clockTimes = {};
    const box = document.getElementById('ClockBox');
    const poll = () => {
      if (!(box.value in window.clockTimes)) window.clockTimes[box.value] = performance.now();
      requestAnimationFrame(poll);
    };
    poll();
  });
}
const clockTimes = (page) => page.evaluate(() => window.clockTimes);

module.exports = {
  startSession, openPage, waitFirstFrame, click, clockText, isEnabled, isChecked, pictureLeft, pictureTop,
  waitClock, waitEnabled, waitRunEnd, pickSpeed, screenshot, watchClock, clockTimes,
};
