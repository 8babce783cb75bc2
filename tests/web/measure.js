// Measures the page and prints one "KEY VALUE" figure a line, details on
// "#" lines: the bytes of the one file and of a first visit to the served
// page, the time to the first whole frame; and per engine the CPU of all the
// browser's processes (over wall time) while the page waits for input, what
// a fresh page costs to load and compile, and the runs: 比例 board runs at
// " 2" and "20" with every box ticked and 反比例 runs at 6 km a minute, each
// on a page warmed by a run before it, and each followed by its floor (the
// least any page that moves like the lesson costs in the same browser on the
// same machine: a bare box of the train's size moved one pixel a frame at
// the run's period over a still canvas of the stage's size), sampled three
// times for as long as the run took, the median kept. cpu_over_floor is the
// runs' CPU over the floors', with its goal on a "target" line. Also the
// pace: minute 1 to minute 4 of the 比例 runs (3 s on the window's clock),
// also while a busy script makes the browser's timers late, and the length
// of a 反比例 minute (-2 to 3) at each speed of its list; and, for
// comparison, the bare box alone, over the canvas and moved by the browser
// itself. With --threads, also the CPU of each of the browser's threads
// during the first run at " 2", to see where it goes. WebKitGTK draws on an
// Xvfb of its own, whose CPU is given beside the browser's.
//   node measure.js [--short] [--threads] (HIREI_WEB_ENGINES picks engines)
// --short makes one run of each kind and leaves out the slower speeds and
// the comparisons. Nothing is asserted here: the figures are for reading.
const CPU_OVER_FLOOR_GOAL = 1.15;
const FLOOR_SAMPLES = 3;
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const d = require('./support/page_driver');
const { cpuMeter, processCpuSeconds, childrenNamed, treeThreadCpuSeconds } = require('./support/process_cpu');
const { watchRun, runEnd } = require('./support/run_watch');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const MOVING_BOX = pathToFileURL(path.join(__dirname, 'support/moving_box.html')).href;
const percent = (share) => `${(100 * share).toFixed(1)}%`;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The kinds of run: the lesson, the speed list's item, the frame's period
// in ms, and the minutes timed (from, to) on the clock box; a 反比例 run
// times the whole minutes it shows, which depend on its speed.
const KINDS = [
  { name: '2', inverse: false, item: 1, period: 10, minutes: [' 1', ' 4'] },
  { name: '20', inverse: false, item: 6, period: 1, minutes: [' 1', ' 4'] },
  { name: 'inverse6', inverse: true, item: 5, period: 5 },
];
// The 比例 list's fastest item, whose run warms a page in a second.
const FASTEST_ITEM = 6;
const RUN_TIMEOUT_MS = 60000;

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

// The X server the engine draws on, when the harness started one for it:
// its CPU is the engine's too, though outside the browser's processes.
function serverOf(session) {
  return session.engine === 'webkit' ? childrenNamed(process.pid, 'Xvfb')[0] : undefined;
}

// CPU over wall time of the browser's processes (and of its X server, if
// any) while fn runs, and with threads, of each of their threads that spent
// any.
async function cpuDuring(session, fn, { threads = false } = {}) {
  const root = session.browser.processId;
  const server = serverOf(session);
  const meter = cpuMeter(root);
  const serverBefore = server && processCpuSeconds(server);
  const threadsBefore = threads ? treeThreadCpuSeconds(root) : null;
  const start = Date.now();
  const result = await fn();
  const wall = (Date.now() - start) / 1000;
  const { seconds, lost } = meter.stop();
  const out = { share: seconds / wall, wall, result, lost };
  if (server) out.serverShare = (processCpuSeconds(server) - serverBefore) / wall;
  if (threads) {
    out.threadShares = [...treeThreadCpuSeconds(root)]
      .map(([name, s]) => [name, (s - (threadsBefore.get(name) || 0)) / wall])
      .filter(([, threadShare]) => threadShare > 0)
      .sort((a, b) => b[1] - a[1]);
  }
  return out;
}

// Makes the browser's timers late: the page's own thread is kept busy for
// 4 ms of every 20, as a heavy tab or a slow tablet would.
const BUSY_SCRIPT = () => {
  setInterval(() => {
    const end = performance.now() + 4;
    while (performance.now() < end);
  }, 20);
};

// A run to its end on the page as it is set up; the clock's times.
async function runToEnd(page) {
  await watchRun(page);
  await d.click(page, 'StartButton');
  return runEnd(page, RUN_TIMEOUT_MS);
}

// A page with every box of the kind's board ticked and its speed picked.
async function setUp(session, kind) {
  const page = await d.openPage(session);
  if (kind.inverse) {
    await d.click(page, 'InverseOption');
    await page.waitForFunction(() => !document.getElementById('PointBLabel').hidden);
  }
  for (const id of ['NumberLineBox', 'TableBox', 'ValuesBox']) await d.click(page, id);
  return page;
}

const minuteSeconds = (times, [from, to]) => (times[to] - times[from]) / 1000 / (Number(to) - Number(from));
// A 反比例 minute: from the second whole minute the clock shows to its last.
// The first may come at the run's start rather than on its minute, and the
// clock stops at Ｂ, on a whole minute or between two.
function wholeMinuteSeconds(times) {
  const minutes = Object.keys(times).filter((text) => /^[ -]\d+$/.test(text))
    .sort((a, b) => times[a] - times[b]).slice(1);
  return minutes.length < 2 ? NaN : minuteSeconds(times, [minutes[0], minutes[minutes.length - 1]]);
}
const kindMinuteSeconds = (kind, times) => (kind.inverse ? wholeMinuteSeconds(times) : minuteSeconds(times, kind.minutes));

// One measured run of the kind, on a page warmed by a run before it: the
// WebAssembly's compile and its tiers are done when the measured run
// starts, as the window's benchmark warms up before it measures.
async function warmedRun(session, kind, { threads = false } = {}) {
  const page = await setUp(session, kind);
  await d.pickSpeed(page, kind.inverse ? kind.item : FASTEST_ITEM);
  await runToEnd(page);
  if (!kind.inverse) await d.pickSpeed(page, kind.item);
  await sleep(1000);
  const run = await cpuDuring(session, () => runToEnd(page), { threads });
  await page.close();
  return { ...run, minute: kindMinuteSeconds(kind, run.result) };
}

// The floor at the kind's period for as long as the run took, in samples;
// the median share of them, and the frames the box made against those its
// period asks.
async function floorAfter(session, kind, seconds) {
  const page = await d.openPage(session, { url: `${MOVING_BOX}?canvas&period=${kind.period}` });
  await sleep(500);
  const samples = [];
  const framesBefore = await page.evaluate(() => window.boxFrames);
  const start = Date.now();
  for (let i = 0; i < FLOOR_SAMPLES; i++) {
    samples.push(await cpuDuring(session, () => sleep((1000 * seconds) / FLOOR_SAMPLES)));
  }
  const frames = (await page.evaluate(() => window.boxFrames)) - framesBefore;
  const wall = (Date.now() - start) / 1000;
  await page.close();
  const share = median(samples.map((s) => s.share));
  const serverShare = samples[0].serverShare === undefined ? undefined : median(samples.map((s) => s.serverShare));
  return { share, serverShare, samples, frameRatio: (frames * kind.period) / (1000 * wall) };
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

// What opening a fresh page costs, from the navigation to two seconds after
// its first frame: fetching, compiling and starting the program.
async function pageLoad(session) {
  const { share, wall } = await cpuDuring(session, async () => {
    const page = await d.openPage(session);
    await sleep(2000);
    return page;
  }).then(async (measured) => {
    await measured.result.close();
    return measured;
  });
  return share * wall;
}

function reportLost(prefix, lost) {
  if (lost && lost.length) console.log(`# ${prefix}: processes ended outside the browser's tree, not counted: ${lost.join(', ')}`);
}

async function measureKind(session, engine, kind, runs, threads) {
  const prefix = `web.${engine}.${kind.name}`;
  let runCpu = 0;
  let floorCpu = 0;
  for (let i = 0; i < runs; i++) {
    const run = await warmedRun(session, kind, { threads: threads && i === 0 });
    const floor = await floorAfter(session, kind, run.wall);
    runCpu += run.share * run.wall;
    floorCpu += floor.share * run.wall;
    console.log(`${prefix}.run${i}.cpu_over_wall ${percent(run.share)}`);
    console.log(`${prefix}.run${i}.floor.cpu_over_wall ${percent(floor.share)}`);
    console.log(`# ${prefix}.run${i}: ${run.wall.toFixed(2)} s; floor samples ${floor.samples.map((s) => percent(s.share)).join(', ')}, `
      + `its box made ${floor.frameRatio.toFixed(3)} of the frames its period asks`);
    if (run.serverShare !== undefined) {
      console.log(`${prefix}.run${i}.x_server.cpu_over_wall ${percent(run.serverShare)}`);
      console.log(`${prefix}.run${i}.floor.x_server.cpu_over_wall ${percent(floor.serverShare)}`);
    }
    const minuteKey = kind.inverse ? 'minute_s' : 'minute1_to_4_s';
    const minute = kind.inverse ? run.minute : 3 * run.minute;
    console.log(`${prefix}.run${i}.${minuteKey} ${minute.toFixed(4)}`);
    reportLost(`${prefix}.run${i}`, run.lost);
    for (const [name, threadShare] of run.threadShares || []) {
      console.log(`${prefix}.run${i}.thread ${percent(threadShare)} ${name}`);
    }
  }
  const overFloor = runCpu / floorCpu;
  console.log(`${prefix}.cpu_over_floor ${overFloor.toFixed(3)}`);
  const met = overFloor <= CPU_OVER_FLOOR_GOAL ? 'met' : 'MISSED';
  console.log(`target ${prefix}.cpu_over_floor ${overFloor.toFixed(3)} <= ${CPU_OVER_FLOOR_GOAL} ${met}`);
}

// A 反比例 minute at each slower speed of its list, 12 km from Ａ to Ｂ.
async function inverseMinutes(session, engine) {
  const page = await setUp(session, KINDS[2]);
  for (let item = 0; item < KINDS[2].item; item++) {
    await d.pickSpeed(page, item);
    const times = await runToEnd(page);
    console.log(`web.${engine}.inverse${item + 1}.minute_s ${wholeMinuteSeconds(times).toFixed(4)}`);
  }
  await page.close();
}

async function lateTimers(session, engine) {
  const page = await setUp(session, KINDS[0]);
  await page.evaluate(BUSY_SCRIPT);
  const times = await runToEnd(page);
  await page.close();
  console.log(`web.${engine}.late_timers.minute1_to_4_s ${(3 * minuteSeconds(times, [' 1', ' 4'])).toFixed(4)}`);
}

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
      console.log(`web.${engine}.page_load.cpu_s ${(await pageLoad(session)).toFixed(3)}`);
      for (const kind of KINDS) await measureKind(session, engine, kind, short ? 1 : 3, threads && kind.name === '2');
      if (!short) await inverseMinutes(session, engine);
      await lateTimers(session, engine);
      if (!short) {
        for (const [name, query] of [['moving_box', ''], ['moving_box_over_canvas', '?canvas'], ['css_moved_box', '?css']]) {
          console.log(`web.${engine}.${name}.cpu_over_wall ${percent(await idle(session, MOVING_BOX + query))}`);
        }
      }
    } finally {
      await session.close();
    }
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
