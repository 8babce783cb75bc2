// Debian's chromium, headless, driven by puppeteer-core; nothing is downloaded.
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const CHROMIUM = '/usr/bin/chromium';

async function launchChromium() {
  if (!fs.existsSync(CHROMIUM)) throw new Error(`${CHROMIUM} is missing: run scripts/install-deps --test`);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hirei-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  // The sandbox refuses to start as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
  return { browser, profile };
}

// Closes the browser, then removes its fresh profile once it has exited.
async function closeChromium({ browser, profile }) {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

module.exports = { launchChromium, closeChromium };
