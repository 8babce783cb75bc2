// A finger beside a card lifts it: on a phone held upright (390 x 844) the
// board shows a card about 10 CSS pixels wide, on a tablet beside the graph
// pane (1024 x 768) about 20, and in both a card takes a tap within 22 CSS
// pixels of its middle, the nearest card winning, one card a tap. Real
// clicks on the page in every engine; WebKitGTK's phone page is in a frame
// of its size (sized_page.js).
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const d = require('./support/page_driver');
const { openSized } = require('./support/sized_page');

// Runs in the document: the cards down in the table's y row, left to right,
// in viewport pixels, read from the board's canvas.
function cardsOf(doc) {
  const board = doc.getElementById('Board');
  const box = board.getBoundingClientRect();
  const f = board.width / box.width;
  const context = board.getContext('2d');
  const isCard = (data, i) => data[i] === 255 && data[i + 1] === 192 && data[i + 2] === 112;
  const row = Math.round((373 * board.height) / 509);
  const across = context.getImageData(0, row, board.width, 1).data;
  // The card's sign breaks the row: runs closer than a fifth of a column
  // belong to one card.
  const gap = (20 * board.width) / 1000;
  const runs = [];
  for (let x = 0; x < board.width; x++) {
    if (!isCard(across, 4 * x)) continue;
    const last = runs[runs.length - 1];
    if (last && x - last.right <= gap) last.right = x;
    else runs.push({ left: x, right: x });
  }
  return runs.map(({ left, right }) => {
    // Down the card's first column, clear of the sign.
    const down = context.getImageData(left, 0, 1, board.height).data;
    let top = row;
    while (top > 0 && isCard(down, 4 * (top - 1))) top--;
    let bottom = row;
    while (bottom + 1 < board.height && isCard(down, 4 * (bottom + 1))) bottom++;
    return {
      left: box.left + left / f, right: box.left + (right + 1) / f, top: box.top + top / f, bottom: box.top + (bottom + 1) / f,
    };
  });
}

// Runs in the document: which of the cards still show any orange; given
// what is expected, whether they are so.
function downOf(doc, cards, expected) {
  const board = doc.getElementById('Board');
  const box = board.getBoundingClientRect();
  const f = board.width / box.width;
  const down = cards.map((c) => {
    const x = Math.floor((c.left - box.left) * f);
    const y = Math.floor((c.top - box.top) * f);
    const data = board.getContext('2d')
      .getImageData(x, y, Math.ceil((c.right - c.left) * f), Math.ceil((c.bottom - c.top) * f)).data;
    for (let i = 0; i < data.length; i += 4) if (data[i] === 255 && data[i + 1] === 192 && data[i + 2] === 112) return true;
    return false;
  });
  return expected ? down.every((v, i) => v === expected[i]) : down;
}

const middleX = (c) => (c.left + c.right) / 2;
const middleY = (c) => (c.top + c.bottom) / 2;

for (const engine of d.ENGINES) describe(`cards by a finger in ${engine}`, () => {
  let session;
  before(async () => { session = await d.startSession(engine); });
  after(async () => { await session.close(); });

  for (const { width, height, graph } of [
    { width: 390, height: 844, graph: false },
    { width: 1024, height: 768, graph: true },
  ]) {
    it(`lifts the nearest card within 22 CSS pixels of a tap, one a tap, at ${width} x ${height}`, async (t) => {
      const { page, run, wait, click } = await openSized(session, width, height);
      for (const id of ['TableBox', 'HideBox', ...(graph ? ['GraphBox'] : [])]) await click(id);
      await wait((doc) => doc.getElementById('HideBox').checked && doc.getElementById('TableBox').checked);
      await click('StartButton');
      await wait((doc) => doc.getElementById('StartButton').disabled);
      await wait((doc) => !doc.getElementById('StartButton').disabled);
      const cards = await run(cardsOf);
      assert.equal(cards.length, 5, JSON.stringify(cards));
      t.diagnostic(`cards ${cards.map((c) => `${(c.right - c.left).toFixed(1)} x ${(c.bottom - c.top).toFixed(1)}`).join(', ')} CSS px`);
      const tapThen = async (x, y, down) => {
        await page.mouse.click(x, y);
        await wait(downOf, cards, down);
      };

      // 24 right of the last card's middle: beyond reach, nothing lifts...
      await page.mouse.click(middleX(cards[4]) + 24, middleY(cards[4]));
      // ...as the next tap, 3 pixels left of the first card, shows: it
      // lifts that card alone.
      await tapThen(cards[0].left - 3, middleY(cards[0]), [false, true, true, true, true]);
      // 20 under the middle card's middle.
      await tapThen(middleX(cards[2]), middleY(cards[2]) + 20, [false, true, false, true, true]);
      // Right of the fourth card, towards the fifth: 2 pixels nearer the
      // fourth than the gap's middle, where on the phone both reach, or 20
      // from the fourth's middle where they do not. The fourth alone lifts.
      const between = Math.min((cards[3].right + cards[4].left) / 2 - 2, middleX(cards[3]) + 20);
      await tapThen(between, middleY(cards[3]), [false, true, false, false, true]);
      // 20 right of the last card's middle.
      await tapThen(middleX(cards[4]) + 20, middleY(cards[4]), [false, true, false, false, false]);
      assert.deepEqual(await run(downOf, cards), [false, true, false, false, false]);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});
