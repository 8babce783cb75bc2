// Times a run on the page without costing it a frame: no loop of the
// harness runs while it goes. The clock box's texts are noted as the program
// writes them (a setter on the box itself), and the run's end as the start
// button is enabled again (an observer of that one attribute); the harness
// then waits on a single promise.

// Runs in the page before the run starts.
const WATCH = () => {
  const box = document.getElementById('ClockBox');
  const start = document.getElementById('StartButton');
  const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
  const times = {};
  Object.defineProperty(box, 'value', {
    configurable: true,
    get() { return value.get.call(this); },
    set(text) {
      if (!(text in times)) times[text] = performance.now();
      value.set.call(this, text);
    },
  });
  let started = start.disabled;
  window.hireiRun = {
    times,
    end: new Promise((resolve) => {
      new MutationObserver((changes, observer) => {
        if (start.disabled) {
          started = true;
        } else if (started) {
          observer.disconnect();
          resolve(performance.now());
        }
      }).observe(start, { attributes: true, attributeFilter: ['disabled'] });
    }),
  };
};

function watchRun(page) {
  return page.evaluate(WATCH);
}

// Waits for the end of the run; resolves to the times (performance.now())
// at which the clock box first showed each text. WebKitGTK's driver ends a
// script after its script timeout, so it is set to the run's own bound.
async function runEnd(page, timeout) {
  if (page.session) await page.session.command('POST', '/timeouts', { script: timeout });
  return page.evaluate(async () => {
    await window.hireiRun.end;
    return window.hireiRun.times;
  });
}

module.exports = { watchRun, runEnd };
