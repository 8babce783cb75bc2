// A web server as a school might run one, for the page's tests of what a
// school's network does to it: it tells a file's changes by date alone
// (Last-Modified and If-Modified-Since, no ETag), can send a content
// security policy, leave files out, keep every request waiting as a hung
// server does, and collects the policy's violation reports.
const fs = require('fs');
const http = require('http');
const path = require('path');

const { TYPES } = require('./static_server');

// Resolves to the server on 127.0.0.1, with:
//   policy        the Content-Security-Policy header's value, or null
//   missing       names of files answered with 404
//   rewrite(html) what index.html is served as
//   hung          while true, requests get no answer and wait
//   reports       the policy violations the browser reported
//   url           the site's address
function serveSchool(root, { policy = null, missing = [], rewrite = (html) => html } = {}) {
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const wanted = new URL(request.url, 'http://localhost').pathname;
    if (request.method === 'POST' && wanted === '/csp-report') {
      let body = '';
      request.on('data', (chunk) => { body += chunk; });
      request.on('end', () => {
        server.reports.push(body);
        response.writeHead(204).end();
      });
      return;
    }
    if (server.hung) return;
    const name = wanted.endsWith('/') ? `${wanted}index.html` : wanted;
    const file = path.join(root, decodeURIComponent(name));
    if (!file.startsWith(root + path.sep) || missing.includes(path.basename(file)) || !fs.existsSync(file)
        || !fs.statSync(file).isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const modified = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Last-Modified': modified.toUTCString() };
    if (policy) headers['Content-Security-Policy'] = policy;
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (!Number.isNaN(since) && modified.getTime() <= since) {
      response.writeHead(304, headers).end();
      return;
    }
    let body = fs.readFileSync(file);
    if (path.basename(file) === 'index.html') body = Buffer.from(rewrite(body.toString()));
    response.writeHead(200, headers).end(body);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  server.hung = false;
  server.reports = [];
  // Ends the waiting requests too.
  server.stop = () => {
    for (const socket of sockets) socket.destroy();
    server.close();
  };
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      server.url = `http://127.0.0.1:${server.address().port}/`;
      resolve(server);
    });
  });
}

module.exports = { serveSchool };
