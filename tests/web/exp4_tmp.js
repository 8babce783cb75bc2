const d = require('./support/page_driver');
const fs = require('fs');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
function threads() {
  const out = {};
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    let comm; try { comm = fs.readFileSync(`/proc/${pid}/comm`, 'utf8').trim(); } catch { continue; }
    if (!/WebKit|MiniBrowser/.test(comm)) continue;
    let tids = []; try { tids = fs.readdirSync(`/proc/${pid}/task`); } catch { continue; }
    for (const tid of tids) {
      try {
        const st = fs.readFileSync(`/proc/${pid}/task/${tid}/stat`, 'utf8');
        const name = st.slice(st.indexOf('(') + 1, st.lastIndexOf(')'));
        const f = st.slice(st.lastIndexOf(')') + 2).split(' ');
        const key = `${comm}/${name.replace(/\d+$/, 'N')}`;
        out[key] = (out[key] || 0) + Number(f[11]) + Number(f[12]);
      } catch {}
    }
  }
  return out;
}
(async () => {
  const s = await d.startSession('webkit');
  try {
    const page = await d.openPage(s);
    for (const id of ['NumberLineBox', 'TableBox', 'ValuesBox']) await d.click(page, id);
    await d.click(page, 'StartButton');
    await sleep(800);
    const a = threads(); await sleep(4000); const b = threads();
    for (const k of Object.keys(b).sort((x, y) => (b[y] - (a[y] || 0)) - (b[x] - (a[x] || 0))).slice(0, 15)) console.log(((b[k] - (a[k] || 0)) / 4).toFixed(0) + '%', k);
  } finally { await s.close(); }
})();
