// The page at a viewport's size, in its own window or, where the browser's
// window cannot be made that small (WebKitGTK's MiniBrowser keeps its
// window at least 447 pixels wide), in a frame of that size over the page.
// Its calls run in whichever document shows the lesson.
const d = require('./page_driver');
const { AXE, AXE_RULES } = require('./axe');

async function openSized(session, width, height) {
  const page = await d.openPage(session, { width, height });
  const fits = await page.evaluate((w, h) => innerWidth === w && innerHeight === h, width, height);
  if (!fits) {
    await page.evaluate((w, h) => new Promise((resolve) => {
      const frame = document.createElement('iframe');
      frame.style.cssText = `position: fixed; left: 0; top: 0; width: ${w}px; height: ${h}px; border: 0; z-index: 9`;
      frame.src = location.href;
      document.body.append(frame);
      const poll = () => (frame.contentDocument?.documentElement.dataset.firstFrameMs ? resolve() : setTimeout(poll, 20));
      poll();
    }), width, height);
  }
  const frame = !fits;
  // fn(doc, ...args) in the lesson's document.
  const run = (fn, ...args) => page.evaluate((inFrame, source, list) => {
    const doc = inFrame ? document.querySelector('iframe').contentDocument : document;
    return (0, eval)(`(${source})`)(doc, ...list);
  }, frame, fn.toString(), args);
  const wait = (fn, ...args) => page.waitForFunction((inFrame, source, list) => {
    const doc = inFrame ? document.querySelector('iframe').contentDocument : document;
    return (0, eval)(`(${source})`)(doc, ...list);
  }, { polling: 'raf' }, frame, fn.toString(), args);
  // A real click at an element's middle.
  const click = async (id) => {
    const [x, y] = await run((doc, i) => {
      const box = doc.getElementById(i).getBoundingClientRect();
      return [box.left + box.width / 2, box.top + box.height / 2];
    }, id);
    await page.mouse.click(x, y);
  };
  // axe-core's violations in the lesson's document, as axeViolations gives
  // them for a page.
  const axe = () => run((doc, source, tags) => {
    const view = doc.defaultView;
    if (!view.axe) view.eval(source);
    return view.axe.run(doc, { runOnly: { type: 'tag', values: tags } })
      .then((result) => result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  }, AXE, AXE_RULES);
  return { page, frame, run, wait, click, axe };
}

module.exports = { openSized };
