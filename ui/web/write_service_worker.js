// Writes the service worker with the digest of every file of the site:
//   node write_service_worker.js TEMPLATE SITE_FOLDER OUT FILE...
// "./" is the site's index.html, as a server answers for the folder.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [template, site, out, ...files] = process.argv.slice(2);
if (!template || !site || !out || files.length === 0) {
  console.error('usage: node write_service_worker.js TEMPLATE SITE_FOLDER OUT FILE...');
  process.exit(2);
}
const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');
const digests = { './': sha256(fs.readFileSync(path.join(site, 'index.html'))) };
for (const name of files) digests[name] = sha256(fs.readFileSync(path.join(site, name)));
const list = JSON.stringify(digests, null, 2);

// Exactly one of each, so that a changed template fails the build.
let text = fs.readFileSync(template, 'utf8');
for (const [mark, value] of [['@HIREI_SITE_DIGESTS@', list], ['@HIREI_BUILD_DIGEST@', sha256(list)]]) {
  if (text.split(mark).length !== 2) throw new Error(`${template} must hold ${mark} once`);
  text = text.replace(mark, () => value);
}
fs.writeFileSync(out, text);
