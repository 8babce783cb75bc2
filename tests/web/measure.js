// Measures the page and prints one "KEY VALUE" figure a line: the bytes of
// the one file and of a first visit to the served page, the time to the
// first whole frame, and per engine the CPU of all the browser's processes
// (over wall time) while the page waits for input and during a board run at
// " 2", with the run's pace from minute 1 to minute 4, also while a busy
// script makes the browser's timers late; and, for comparison, the CPU of a
// bare page that only moves a box as the train moves, the same over a still
// canvas of the stage's size, and a box the browser moves itself; and the
// page's CPU during its runs over that of the box over a still canvas (the
// floor: the least any page that moves like the lesson costs in the same
// browser on the same machine), measured after each run for as long as it
// took (cpu_over_floor, with its goal on a "target" line). With
// --threads, also the CPU of each of the browser's threads during the first
// run, to see where it goes.
//   node measure.js [--short] [--threads] (HIREI_WEB_ENGINES picks engines)
// Nothing is asserted here: the figures are for reading.
const CPU_OVER_FLOOR_GOAL = 1.15;
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const d = require('./support/page_driver');
const { treeCpuSeconds, treeThreadCpuSeconds } = require('./support/process_cpu');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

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

// CPU over wall time of the browser's processes while fn runs, and with
// threads, of each of their threads that spent any.
async function cpuDuring(session, fn, { threads = false } = {}) {
  const root = session.browser.processId;
  const before = treeCpuSeconds(root);
  const threadsBefore = threads ? treeThreadCpuSeconds(root) : null;
  const start = Date.now();
  const result = await fn();
  const wall = (Date.now() - start) / 1000;
  const share = (treeCpuSeconds(root) - before) / wall;
  if (!threads) return { share, wall, result };
  const threadShares = [...treeThreadCpuSeconds(root)]
    .map(([name, seconds]) => [name, (seconds - (threadsBefore.get(name) || 0)) / wall])
    .filter(([, threadShare]) => threadShare > 0)
    .sort((a, b) => b[1] - a[1]);
  return { share, wall, threadShares, result };
}

// Makes the browser's timers late: the page's own thread is kept busy for
// 4 ms of every 20, as a heavy tab or a slow tablet would.
const BUSY_SCRIPT = () => {
  setInterval(() => {
    const end = performance.now() + 4;
    while (performance.now() < end);
  }, 20);
};

async function boardRun(session, { busy = false, threads = false } = {}) {
  const page = await d.openPage(session);
  for (const id of ['NumberLineBox', 'TableBox', 'ValuesBox']) await d.click(page, id);
  if (busy) await page.evaluate(BUSY_SCRIPT);
  await d.watchClock(page);
  await sleep(500);
  const { share, wall, threadShares } = await cpuDuring(session, async () => {
    await d.click(page, 'StartButton');
    await d.waitClock(page, ' 0', 40000);
    await d.waitRunEnd(page, 40000);
  }, { threads });
  const times = await d.clockTimes(page);
  await page.close();
  return { share, wall, threadShares, oneToFour: (times[' 4'] - times[' 1']) / 1000 };
}

// The page waiting for input, or another page left running for a while
// (3 s unless told).
async function idle(session, url = session.url, ms = 3000) {
  const page = await d.openPage(session, { url });
  await sleep(500);
  const { share } = await cpuDuring(session, () => sleep(ms));
  await page.close();
  return share;
}
const MOVING_BOX = pathToFileURL(path.join(__dirname, 'support/moving_box.html')).href;

const percent = (share) => `${(100 * share).toFixed(1)}%`;

(async () => {
  const short = process.argv.includes('--short');
  const threads = process.argv.includes('--threads');
  console.log(`web.one_file.bytes ${fs.statSync(d.ONE_FILE).size}`);
  for (const engine of d.ENGINES) {
    const session = await d.startSession(engine);
    try {
      if (engine === 'chromium') {
        const visits = [];
        for (let i = 0; i < 3; i++) visits.push(await firstVisit(session));
        console.log(`web.transfer.bytes ${visits[0].bytes}`);
        console.log(`web.transfer.files ${visits[0].files}`);
        const frames = visits.map((v) => v.firstFrameMs).sort((a, b) => a - b);
        console.log(`web.first_frame.median_ms ${frames[1].toFixed(1)}`);
      }
      console.log(`web.${engine}.idle.cpu_over_wall ${percent(await idle(session))}`);
      const runs = short ? 1 : 3;
      // Each run is followed by the floor, the bare box over a still
      // canvas, for as long as the run took, so that both meet the same
      // load on the machine.
      let runCpu = 0;
      let floorCpu = 0;
      for (let i = 0; i < runs; i++) {
        const run = await boardRun(session, { threads: threads && i === 0 });
        const floor = await idle(session, MOVING_BOX + '?canvas', run.wall * 1000);
        runCpu += run.share * run.wall;
        floorCpu += floor * run.wall;
        console.log(`web.${engine}.run${i}.cpu_over_wall ${percent(run.share)}`);
        console.log(`web.${engine}.run${i}.floor.cpu_over_wall ${percent(floor)}`);
        console.log(`web.${engine}.run${i}.minute1_to_4_s ${run.oneToFour.toFixed(3)}`);
        for (const [name, threadShare] of run.threadShares || []) {
          console.log(`web.${engine}.run${i}.thread ${percent(threadShare)} ${name}`);
        }
      }
      const late = await boardRun(session, { busy: true });
      console.log(`web.${engine}.late_timers.minute1_to_4_s ${late.oneToFour.toFixed(3)}`);
      for (const [name, query] of [['moving_box', ''], ['moving_box_over_canvas', '?canvas'], ['css_moved_box', '?css']]) {
        console.log(`web.${engine}.${name}.cpu_over_wall ${percent(await idle(session, MOVING_BOX + query))}`);
      }
      const overFloor = runCpu / floorCpu;
      console.log(`web.${engine}.cpu_over_floor ${overFloor.toFixed(3)}`);
      const met = overFloor <= CPU_OVER_FLOOR_GOAL ? 'met' : 'MISSED';
      console.log(`target web.${engine}.cpu_over_floor ${overFloor.toFixed(3)} <= ${CPU_OVER_FLOOR_GOAL} ${met}`);
    } finally {
      await session.close();
    }
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
