// Writes the page in one file: node one_file.js SITE_FOLDER OUT.html
// The site's index.html with its style sheet, script and WebAssembly
// inlined, the icon and every picture as data: addresses, and without the
// manifest and the service worker, which a page opened from a file cannot use.
const fs = require('fs');
const path = require('path');

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node one_file.js SITE_FOLDER OUT.html');
  process.exit(2);
}
const read = (name) => fs.readFileSync(path.join(site, name));
const dataAddress = (name, type) => `data:${type};base64,${read(name).toString('base64')}`;

// Replaces exactly one occurrence, so that a changed index.html fails the
// build instead of leaving a reference to a file outside.
function replaceOnce(html, find, replacement) {
  const at = html.indexOf(find);
  if (at < 0 || html.indexOf(find, at + 1) >= 0) throw new Error(`index.html must hold ${find} once`);
  return html.slice(0, at) + replacement + html.slice(at + find.length);
}

// A script's text inside <script> must not close the element early.
const scriptText = (text) => text.replace(/<\/script/gi, '<\\/script');

const pictures = {};
for (const name of fs.readdirSync(site).filter((f) => f.endsWith('.jpg')).sort()) {
  pictures[name] = dataAddress(name, 'image/jpeg');
}
// Into the Module that start_check.js began.
const setup = 'Object.assign(Module, {\n'
  + `  wasmBinary: Uint8Array.from(atob("${read('hirei.wasm').toString('base64')}"), (c) => c.charCodeAt(0)),\n`
  + `  pictureFiles: ${JSON.stringify(pictures)},\n`
  + '});\n';

let html = read('index.html').toString();
html = replaceOnce(html, '<link rel="icon" href="icon_32.png">',
  `<link rel="icon" href="${dataAddress('icon_32.png', 'image/png')}">`);
html = replaceOnce(html, '<link rel="apple-touch-icon" href="icon_192.png">',
  `<link rel="apple-touch-icon" href="${dataAddress('icon_192.png', 'image/png')}">`);
html = replaceOnce(html, '<link rel="manifest" href="manifest.webmanifest">\n', '');
html = replaceOnce(html, '<link rel="stylesheet" href="stage.css">', `<style>\n${read('stage.css')}</style>`);
html = replaceOnce(html, '<script src="offline.js"></script>\n', '');
html = replaceOnce(html, '<script src="start_check.js"></script>', `<script>\n${scriptText(read('start_check.js').toString())}</script>`);
html = replaceOnce(html, '<script src="hirei.js"></script>',
  `<script>\n${scriptText(setup)}</script>\n<script>\n${scriptText(read('hirei.js').toString())}</script>`);
if (/\b(src|href)="(?!data:)/.test(html)) throw new Error('the one file still names a file outside it');
fs.writeFileSync(out, html);
