// Measures the page in headless chromium and prints one "KEY VALUE" figure a
// line: the bytes a first visit transfers, the time from navigation to the
// first whole frame, the pace of a board run at " 2" and the browser's CPU
// time over wall time while the page waits for input and during that run,
// from the browser's own process list.
// Nothing is asserted here: the figures are for reading.
const d = require('./support/page_driver');

async function cpuSecondsByType(browser) {
  const session = await browser.target().createCDPSession();
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  await session.detach();
  const byType = {};
  for (const { type, cpuTime } of processInfo) byType[type] = (byType[type] || 0) + cpuTime;
  return byType;
}

async function firstVisit(session) {
  const page = await session.browser.newPage();
  await page.setViewport({ width: 1000, height: 509, deviceScaleFactor: 1 });
  await page.setCacheEnabled(false);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  let bytes = 0;
  let files = 0;
  cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; files += 1; });
  await page.goto(session.url);
  await d.waitFirstFrame(page);
  const firstFrameMs = Number(await page.evaluate(() => document.documentElement.dataset.firstFrameMs));
  await page.close();
  return { bytes, files, firstFrameMs };
}

async function idle(session) {
  const page = await d.openPage(session);
  const before = await cpuSecondsByType(session.browser);
  const start = Date.now();
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const wall = (Date.now() - start) / 1000;
  const after = await cpuSecondsByType(session.browser);
  await page.close();
  return (after.renderer - (before.renderer || 0)) / wall;
}

async function boardRun(session) {
  const page = await d.openPage(session);
  for (const id of ['NumberLineBox', 'TableBox', 'ValuesBox']) await d.click(page, id);
  await d.watchClock(page);
  const before = await cpuSecondsByType(session.browser);
  const start = Date.now();
  await d.click(page, 'StartButton');
  await d.waitClock(page, ' 0', 40000);
  await d.waitRunEnd(page, 40000);
  const wall = (Date.now() - start) / 1000;
  const after = await cpuSecondsByType(session.browser);
  const times = await d.clockTimes(page);
  await page.close();
  const cpu = {};
  for (const type of Object.keys(after)) cpu[type] = (after[type] - (before[type] || 0)) / wall;
  return { wall, oneToFour: (times[' 4'] - times[' 1']) / 1000, minute: (times[' 6'] - times[' 1']) / 5000, cpu };
}

(async () => {
  const session = await d.startSession();
  try {
    const visits = [];
    for (let i = 0; i < 3; i++) visits.push(await firstVisit(session));
    const { bytes, files } = visits[0];
    console.log(`web.transfer.bytes ${bytes}`);
    console.log(`web.transfer.files ${files}`);
    const frames = visits.map((v) => v.firstFrameMs).sort((a, b) => a - b);
    console.log(`web.first_frame.median_ms ${frames[1].toFixed(1)}`);
    console.log(`web.first_frame.max_ms ${frames[2].toFixed(1)}`);
    console.log(`web.idle.cpu_over_wall.renderer ${(100 * (await idle(session))).toFixed(1)}%`);
    const runs = process.argv.includes('--short') ? 1 : 3;
    for (let i = 0; i < runs; i++) {
      const run = await boardRun(session);
      console.log(`web.run${i}.minute1_to_4_s ${run.oneToFour.toFixed(3)}`);
      console.log(`web.run${i}.ms_per_minute ${(1000 * run.minute).toFixed(1)}`);
      for (const [type, share] of Object.entries(run.cpu)) {
        console.log(`web.run${i}.cpu_over_wall.${type} ${(100 * share).toFixed(1)}%`);
      }
    }
  } finally {
    await session.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
