// Every control a finger's target, measured as the browser finds what a tap
// hits: on a phone held upright (390 x 844) each control takes a tap anywhere
// in a square of 44 CSS pixels round its middle, on a tablet (1024 x 768,
// the graph pane shown, the smallest the stage gets there) one of 24, and so
// do the speed list's items once it is open. WebKitGTK's window cannot be
// that narrow: there the phone's page is measured in a frame of its size.
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');
const { openSized } = require('./support/sized_page');

// Every control of the 反比例 lesson, which shows them all: where a tap must
// land, by id, as the page names them.
const CONTROLS = ['SpeedBox', 'SpeedDrop', 'DistanceBox', 'ClockBox', 'ResetButton', 'EastOption', 'WestOption',
  'StartButton', 'NumberLineBox', 'TableBox', 'ValuesBox', 'HideBox', 'StopButton', 'BackButton', 'ForwardButton',
  'ProportionOption', 'InverseOption', 'GraphBox', 'CurveBox', 'FullScreenButton', 'ExitButton'];
const ITEMS = ['SpeedItem0', 'SpeedItem1', 'SpeedItem2', 'SpeedItem3', 'SpeedItem4', 'SpeedItem5'];

// Runs in the document: for each id, the middle of what shows it (a box or
// an option with the label that carries its text) and which points round it
// a tap hits it at, one a CSS pixel, asked of the browser's own hit test.
// Gives the run of hitting points through the middle across and down, and
// the side of the largest square of them about the middle.
function targetsOf(doc, ids) {
  const reach = 64;
  const found = {};
  for (const id of ids) {
    const element = doc.getElementById(id);
    // The full-screen button shows only where the browser has full screen.
    if (id === 'FullScreenButton' && element.hidden) continue;
    const target = element.parentElement.classList.contains('choice') ? element.parentElement : element;
    const box = target.getBoundingClientRect();
    const cx = Math.round(box.left + box.width / 2);
    const cy = Math.round(box.top + box.height / 2);
    const side = 2 * reach + 1;
    const hit = new Uint8Array(side * side);
    for (let j = 0; j < side; j++) {
      for (let i = 0; i < side; i++) {
        const under = doc.elementFromPoint(cx - reach + i + 0.5, cy - reach + j + 0.5);
        hit[j * side + i] = under !== null && (under === target || target.contains(under)) ? 1 : 0;
      }
    }
    const at = (i, j) => hit[j * side + i];
    let left = reach;
    while (left > 0 && at(left - 1, reach)) left--;
    let right = reach;
    while (right < side - 1 && at(right + 1, reach)) right++;
    let top = reach;
    while (top > 0 && at(reach, top - 1)) top--;
    let bottom = reach;
    while (bottom < side - 1 && at(reach, bottom + 1)) bottom++;
    // Sums of the hits above and left of each point, for the squares.
    const sums = new Uint32Array((side + 1) * (side + 1));
    for (let j = 0; j < side; j++) {
      for (let i = 0; i < side; i++) {
        sums[(j + 1) * (side + 1) + i + 1] = at(i, j) + sums[j * (side + 1) + i + 1] + sums[(j + 1) * (side + 1) + i]
          - sums[j * (side + 1) + i];
      }
    }
    const sum = (i, j, n) => sums[(j + n) * (side + 1) + i + n] - sums[j * (side + 1) + i + n]
      - sums[(j + n) * (side + 1) + i] + sums[j * (side + 1) + i];
    let square = 0;
    for (let n = 1; n <= side; n++) {
      let fits = false;
      for (let j = Math.max(0, reach - n + 1); j <= reach && j + n <= side && !fits; j++) {
        for (let i = Math.max(0, reach - n + 1); i <= reach && i + n <= side && !fits; i++) fits = sum(i, j, n) === n * n;
      }
      if (!fits) break;
      square = n;
    }
    found[id] = { across: right - left + 1, down: bottom - top + 1, square };
  }
  return found;
}

function assertTargets(found, least, where) {
  const small = Object.entries(found).filter(([, t]) => t.square < least)
    .map(([id, t]) => `${id} ${t.across} x ${t.down}, square ${t.square}`);
  assert.deepEqual(small, [], `smaller than ${least} x ${least} ${where}`);
}

for (const engine of d.ENGINES) describe(`touch targets in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  for (const { width, height, least, graph } of [
    { width: 390, height: 844, least: 44, graph: false },
    { width: 390, height: 844, least: 44, graph: true },
    { width: 1024, height: 768, least: 24, graph: true },
  ]) {
    it(`takes a finger on every control and list item in ${least} x ${least} at ${width} x ${height}${graph ? ' with the graph' : ''}`, async (t) => {
      const { page, run, wait, click } = await openSized(session, width, height);
      await click('InverseOption');
      await wait((doc) => !doc.getElementById('DistanceBox').closest('[hidden]'));
      if (graph) {
        await click('GraphBox');
        await wait((doc) => !doc.getElementById('GraphPane').hidden);
      }
      const controls = await run(targetsOf, CONTROLS);
      t.diagnostic(JSON.stringify(controls));
      assertTargets(controls, least, `at ${width} x ${height}`);
      await click('SpeedDrop');
      await wait((doc) => !doc.getElementById('SpeedList').hidden);
      const items = await run(targetsOf, ITEMS);
      t.diagnostic(JSON.stringify(items));
      assertTargets(items, least, `in the open list at ${width} x ${height}`);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});
