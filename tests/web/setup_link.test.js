// A lesson set up by its link, in every engine: each key of the setup after
// "#" and a bad value of each, read back from the stage as a user sees it;
// the teacher's note for what was left out; a new fragment loads the lesson
// it names; fixed controls stay greyed; and 共有 shows a link that opens the
// same lesson in a fresh page and a QR code that reads as that link.
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');
const { axeViolations } = require('./support/axe');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const BOXES = ['NumberLineBox', 'ValuesBox', 'TableBox', 'GraphBox', 'CurveBox', 'HideBox'];
const SETTINGS = ['ProportionOption', 'InverseOption', 'EastOption', 'WestOption', 'SpeedBox', 'SpeedDrop',
  'DistanceBox', ...BOXES];

// What the stage shows of the settings.
function shown(page) {
  return page.evaluate((boxes, settings) => {
    const element = (id) => document.getElementById(id);
    return {
      lesson: element('InverseOption').checked ? '反比例' : '比例',
      direction: element('WestOption').checked ? '西へ' : '東へ',
      speed: element('SpeedBox').value,
      distance: element('DistanceBox').value,
      ticked: boxes.filter((id) => element(id).checked),
      greyed: settings.filter((id) => element(id).disabled),
    };
  }, BOXES, SETTINGS);
}

const AT_START = { lesson: '比例', direction: '東へ', speed: ' 2', distance: '12', ticked: [], greyed: [] };
const noteText = (page) => page.evaluate(() => document.getElementById('SetupNote')?.textContent ?? '');

// The code as the screen shows it, read by zbar, the reader the tests install.
async function decodedCode(page) {
  const [left, top, width, height] = await page.$eval('#ShareCode', (code) => {
    const box = code.getBoundingClientRect();
    return [box.left, box.top, box.width, box.height].map(Math.round);
  });
  const shot = await d.screenshot(page);
  const header = Buffer.from(`P5\n${width} ${height}\n255\n`);
  const grey = Buffer.alloc(width * height);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) grey[y * width + x] = shot.pixel(left + x, top + y)[0];
  }
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'hirei-code-'));
  const file = path.join(folder, 'code.pgm');
  fs.writeFileSync(file, Buffer.concat([header, grey]));
  try {
    return execFileSync('zbarimg', ['--raw', '-q', '--nodbus', file], { encoding: 'utf8' }).trim();
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

for (const engine of d.ENGINES) describe(`a lesson set up by its link in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  it('sets each key as the stage then shows it, and leaves a bad value as at start with a note that quotes it', async () => {
    const cases = [
      ['lesson=inverse', { ...AT_START, lesson: '反比例', speed: ' 1' }],
      ['lesson=circle', AT_START, '「lesson=circle」'],
      ['direction=west', { ...AT_START, direction: '西へ' }],
      ['direction=south', AT_START, '「direction=south」'],
      ['speed=10', { ...AT_START, speed: '10' }],
      ['speed=0.25', { ...AT_START, speed: '0.25' }],
      ['speed=%3Cb%3E', AT_START, '「speed=<b>」'],
      ['lesson=inverse&distance=-6', { ...AT_START, lesson: '反比例', speed: ' 1', distance: '-6' }],
      ['distance=7', AT_START, '「distance=7」'],
      ['show=line,table,graph', { ...AT_START, ticked: ['NumberLineBox', 'TableBox', 'GraphBox'] }],
      ['show=line,circle', { ...AT_START, ticked: ['NumberLineBox'] }, '「circle」'],
      ['hide', { ...AT_START, ticked: ['HideBox'] }],
      ['hide=1', AT_START, '「hide=1」'],
      ['fix=lesson,speed,distance,direction',
        { ...AT_START, greyed: ['ProportionOption', 'InverseOption', 'EastOption', 'WestOption', 'SpeedBox', 'SpeedDrop', 'DistanceBox'] }],
      ['fix=exit', AT_START, '「exit」'],
    ];
    for (const [fragment, expected, quoted] of cases) {
      const page = await d.openPage(session, { url: `${session.url}#${fragment}` });
      assert.deepEqual(await shown(page), expected, fragment);
      const note = await noteText(page);
      if (quoted) {
        assert.ok(note.includes(quoted), `${fragment}: ${note}`);
        // Text, never markup.
        assert.equal(await page.evaluate(() => document.querySelectorAll('#SetupNote b').length), 0);
      } else {
        assert.equal(note, '', fragment);
      }
      assert.deepEqual(page.errors, [], fragment);
      await page.close();
    }
  });

  it('says what it left out in the console too, and the teacher closes the note', async (t) => {
    if (engine === 'webkit') {
      t.skip('the WebDriver of WebKitGTK hands out no console messages');
      return;
    }
    const page = await session.browser.newPage();
    const warnings = [];
    page.on('console', (message) => { if (message.type() === 'warn' || message.type() === 'warning') warnings.push(message.text()); });
    await page.setViewport({ width: 1000, height: 509 });
    await page.goto(`${session.url}#speed=fast&colour=red&hide`);
    await d.waitFirstFrame(page);
    assert.deepEqual(warnings, [
      'hirei: 授業セットの「speed=fast」は使えません：speed は数で、24 文字までです。',
      'hirei: 授業セットの「colour=red」は使えません：知らない項目です。',
    ]);
    assert.deepEqual((await shown(page)).ticked, ['HideBox']);
    assert.deepEqual(await axeViolations(page), [], 'the note breaks no accessibility rule');
    await d.click(page, 'SetupNoteClose');
    assert.equal(await page.$eval('#SetupNote', (note) => note.hidden), true);
    await page.close();
  });

  it('takes a new fragment as a new lesson', async () => {
    const page = await d.openPage(session);
    const first = await page.evaluate(() => performance.timeOrigin);
    await page.evaluate(() => { location.hash = 'lesson=inverse&distance=24&direction=west'; });
    // Polled from here: the page that asks is replaced by a new one.
    const end = Date.now() + 20000;
    const loaded = (origin) => performance.timeOrigin !== origin && Boolean(document.documentElement.dataset.firstFrameMs);
    while (!(await page.evaluate(loaded, first).catch(() => false))) {
      assert.ok(Date.now() < end, 'the new fragment loaded no new lesson');
      await sleep(100);
    }
    // Westbound, 反比例 writes the speed with its sign.
    assert.deepEqual(await shown(page), { ...AT_START, lesson: '反比例', speed: '-1', distance: '24', direction: '西へ' });
    await page.close();
  });

  it('keeps fixed controls greyed through a run, the speed list shut', async () => {
    const page = await d.openPage(session, { url: `${session.url}#speed=20&show=line&fix=speed,graph,direction` });
    await d.click(page, 'StartButton');
    await d.waitClock(page, ' 4');
    await d.waitRunEnd(page);
    assert.deepEqual((await shown(page)).greyed, ['EastOption', 'WestOption', 'SpeedBox', 'SpeedDrop', 'GraphBox']);
    await d.click(page, 'SpeedDrop');
    assert.equal(await page.$eval('#SpeedList', (list) => list.hidden), true);
    await page.keyboard.press('g');
    assert.equal(await d.isChecked(page, 'GraphBox'), false);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('shares a link that opens the same lesson afresh and a code as large as a projector shows, which reads as the link', async (t) => {
    const page = await d.openPage(session, { width: 1920, height: 1080 });
    await d.click(page, 'InverseOption');
    // Once the lesson has switched, the distance list's next item, by its
    // arrow key.
    await page.waitForFunction(() => !document.getElementById('DistanceBox').hidden
      && document.getElementById('SpeedBox').value === ' 1', { polling: 'raf', timeout: 20000 });
    await page.evaluate(() => document.getElementById('DistanceBox').focus());
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => document.getElementById('DistanceBox').value === '18', { polling: 'raf', timeout: 20000 });
    await d.click(page, 'WestOption');
    await d.click(page, 'TableBox');
    await d.click(page, 'GraphBox');
    await d.click(page, 'HideBox');
    await d.click(page, 'SpeedBox');
    await page.keyboard.press('End');
    for (let i = 0; i < 4; i++) await page.keyboard.press('Backspace');
    await page.keyboard.type('1.5');
    await page.waitForFunction(() => document.getElementById('SpeedBox').value === '1.5');
    const before = await shown(page);
    await d.click(page, 'ShareButton');
    await page.waitForSelector('#ShareView:not([hidden])');
    const link = await page.$eval('#ShareLink', (line) => line.textContent);
    assert.equal(link, `${session.url}#lesson=inverse&direction=west&speed=1.5&distance=18&show=table,graph&hide`);
    assert.equal(await decodedCode(page), link);
    // Modules of whole device pixels, and large: the figure for a projector.
    const module = await page.$eval('#ShareCode', (code) => code.width / code.getBoundingClientRect().width);
    assert.equal(module, 1, 'one canvas pixel a device pixel');
    const side = await page.$eval('#ShareCode', (code) => code.width);
    t.diagnostic(`at 1920 x 1080 the code is ${side} device pixels high`);
    assert.ok(side >= 1000, `code ${side} pixels high`);

    // The lesson's keys do nothing under the view; Esc closes it.
    await page.keyboard.press('F5');
    assert.equal(await d.clockText(page), '');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#ShareView', { hidden: true });

    const fresh = await d.openPage(session, { url: link, width: 1920, height: 1080 });
    // Westbound, 反比例 writes the speed with its sign.
    assert.deepEqual(await shown(fresh), { ...before, speed: '-1.5' });
    assert.deepEqual(page.errors, []);
    assert.deepEqual(fresh.errors, []);
    await page.close();
    await fresh.close();
  });

  it('sets up the one file opened from a folder too, whose 共有 says that no tablet opens its address', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'hirei-one-file-'));
    const file = path.join(folder, 'hirei.html');
    fs.copyFileSync(d.ONE_FILE, file);
    try {
      const page = await d.openPage(session, { url: `${pathToFileURL(file).href}#lesson=inverse&hide` });
      // The curve waits while かくす hides the values.
      assert.deepEqual(await shown(page), { ...AT_START, lesson: '反比例', speed: ' 1', ticked: ['HideBox'], greyed: ['CurveBox'] });
      await d.click(page, 'ShareButton');
      await page.waitForSelector('#ShareView:not([hidden])');
      assert.match(await page.$eval('#ShareLink', (line) => line.textContent), /^file:\/\/.*hirei\.html#lesson=inverse&/);
      assert.match(await page.$eval('#ShareNote', (note) => note.textContent), /^このアドレスはこのパソコンの中のファイルです。/);
      assert.deepEqual(page.errors, []);
      await page.close();
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });

  it('opens 共有 by its key and closes it by its button', async () => {
    const page = await d.openPage(session, { url: `${session.url}#fix=lesson` });
    await page.keyboard.press('s');
    await page.waitForSelector('#ShareView:not([hidden])');
    assert.match(await page.$eval('#ShareLink', (line) => line.textContent), /#lesson=proportion&direction=east&speed=2&distance=12&fix=lesson$/);
    assert.deepEqual(await axeViolations(page), [], 'the 共有 view breaks no accessibility rule');
    await d.click(page, 'ShareClose');
    await page.waitForSelector('#ShareView', { hidden: true });
    await page.close();
  });
});
