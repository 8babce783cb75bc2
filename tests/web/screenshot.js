// Takes a screenshot of the page after an eastbound board run with every box
// ticked, stopped at 2 minutes and stepped on to 4, as a user would leave it:
//   node screenshot.js OUT.png [WIDTHxHEIGHT[xRATIO]]
const d = require('./support/page_driver');

(async () => {
  const args = process.argv.slice(2);
  const graph = args.includes('--graph');
  const [out, size = '1000x509x1'] = args.filter((a) => a !== '--graph');
  if (!out) throw new Error('usage: node screenshot.js OUT.png [WIDTHxHEIGHT[xRATIO]] [--graph]');
  const [width, height, ratio = 1] = size.split('x').map(Number);
  const session = await d.startSession();
  try {
    const page = await d.openPage(session, { width, height, ratio });
    for (const id of ['NumberLineBox', 'TableBox', 'ValuesBox', ...(graph ? ['GraphBox'] : [])]) await d.click(page, id);
    await d.pickSpeed(page, 6);
    await d.click(page, 'StartButton');
    await d.waitClock(page, ' 2');
    await d.click(page, 'StopButton');
    await d.waitEnabled(page, 'ForwardButton');
    for (let i = 0; i < 2; i++) {
      await d.click(page, 'ForwardButton');
      await page.waitForFunction(() => document.getElementById('ForwardButton').disabled, { polling: 'raf' });
      await d.waitEnabled(page, 'ForwardButton');
    }
    await page.mouse.move(0, height - 1);
    await page.screenshot({ path: out });
  } finally {
    await session.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
