// The three engines schools use, from Debian's packages; nothing is
// downloaded. Chromium and Firefox through puppeteer-core (Firefox over
// WebDriver BiDi), WebKitGTK through its WebDriver on Xvfb.
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { launchWebKit } = require('./webdriver');

const CHROMIUM = '/usr/bin/chromium';
const FIREFOX = '/usr/bin/firefox-esr';

// Every engine, or those named in HIREI_WEB_ENGINES (comma-separated).
const ENGINES = (process.env.HIREI_WEB_ENGINES || 'chromium,firefox,webkit').split(',');

function need(file) {
  if (!fs.existsSync(file)) throw new Error(`${file} is missing: run scripts/install-deps --test`);
}

async function launchPuppeteer(name, options) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `hirei-${name}-`));
  const browser = await puppeteer.launch({ headless: true, userDataDir: profile, ...options });
  return {
    name,
    browser,
    processId: browser.process().pid,
    newPage: () => browser.newPage(),
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Resolves to { name, processId, newPage(), close() }; the Chromium one also
// has the puppeteer browser, for what only Chromium offers (touch
// emulation, its process list).
async function launch(name) {
  if (name === 'chromium') {
    need(CHROMIUM);
    const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'];
    // The sandbox refuses to start as root.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    return launchPuppeteer(name, { executablePath: CHROMIUM, args });
  }
  if (name === 'firefox') {
    need(FIREFOX);
    return launchPuppeteer(name, { browser: 'firefox', executablePath: FIREFOX });
  }
  if (name === 'webkit') return launchWebKit();
  throw new Error(`unknown engine ${name}`);
}

module.exports = { ENGINES, launch };
