const d = require('./support/page_driver');
const { treeCpuSeconds } = require('./support/process_cpu');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
(async () => {
  for (const engine of (process.env.E || 'webkit').split(',')) {
    const s = await d.startSession(engine);
    try {
      for (const [name, css] of [['warm', ''], ['normal', ''], ['no will-change', '#EastTrain,#WestTrain{will-change:auto!important}'], ['normal', '']]) {
        const page = await d.openPage(s);
        for (const id of ['NumberLineBox', 'TableBox', 'ValuesBox']) await d.click(page, id);
        await page.evaluate((c) => { const st = document.createElement('style'); st.textContent = c; document.head.append(st); }, css);
        await sleep(300);
        await d.click(page, 'StartButton');
        await sleep(800);
        const b = treeCpuSeconds(s.browser.processId); const t0 = Date.now();
        await sleep(4000);
        console.log(engine, name, ((treeCpuSeconds(s.browser.processId) - b) / ((Date.now() - t0) / 1000) * 100).toFixed(1) + '%');
        await page.close();
      }
    } finally { await s.close(); }
  }
})();
