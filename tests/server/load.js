// The server under a class's load and under abuse, on loopback: every
// client comes from an address of its own in 127.0.0.0/8, as each tablet
// does on a school's network. It starts the server on the page's folder,
// runs each case against a server of its own, prints one line of figures
// per case, and fails on any failed load, on a load of 2 s or more, or on
// the server's memory reaching 100 MB.
//   node load.js SERVER FOLDER [--short]
// SERVER is hirei_serve_page; --short runs the minute of 200 clients for
// 15 s and the endless headers for 10 s.
//
// On a machine of two busy cores the clients share the cores with the
// server, as no class's tablets do: the abusive clients run in a process
// of their own at the lowest priority, so that what is measured is how the
// server treats a new client, not how the test's own flood starves it.
const assert = require('node:assert/strict');
const { fork, spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');

const SLOWEST_MS = 2000;
const MOST_MEMORY_KB = 100 * 1024;

// The n-th client's own address; groups keep the cases' clients apart.
function address(group, n) {
  return `127.${group}.${Math.floor(n / 250)}.${(n % 250) + 1}`;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Connections that open and never send, all at once; resolves once every
// one is open (or refused), to the sockets.
function idleConnections(port, count, addressOf) {
  return Promise.all(Array.from({ length: count }, (_, n) => new Promise((resolve) => {
    const socket = net.connect({ host: '127.0.0.1', port, localAddress: addressOf(n) }, () => resolve(socket));
    socket.on('error', () => { socket.closedByServer = true; resolve(socket); });
    socket.once('close', () => { socket.closedByServer = true; });
  })));
}

// The abusive clients, in a process of their own (see above).
const ATTACKS = {
  // One client that asks for the largest file and reads a kilobyte every
  // tenth of a second, one that sends its headers a line every half
  // second; 1,100 idle connections from as many addresses and 1,100 more
  // from one address. Answers how many of each are still open.
  async idle(port, folder) {
    const files = fs.readdirSync(folder);
    const largest = files.reduce((a, b) => (fs.statSync(path.join(folder, a)).size >= fs.statSync(path.join(folder, b)).size ? a : b));
    const reader = net.connect({ host: '127.0.0.1', port, localAddress: address(20, 0) }, () => {
      reader.write(`GET /${largest} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n`);
    });
    reader.pause();
    setInterval(() => { reader.read(1024); }, 100);
    const sender = net.connect({ host: '127.0.0.1', port, localAddress: address(20, 1) }, () => {
      sender.write('GET / HTTP/1.1\r\n');
    });
    let line = 0;
    setInterval(() => { sender.write(`X-Slow-${line++}: ${'s'.repeat(20)}\r\n`); }, 500);
    for (const socket of [reader, sender]) socket.on('error', () => {});
    const idle = await idleConnections(port, 1100, (n) => address(21, n));
    const crowd = await idleConnections(port, 1100, () => '127.22.0.1');
    const open = (sockets) => sockets.filter((socket) => !socket.closedByServer).length;
    // The server closes the crowd's extra connections right after taking
    // them: the count settles at once.
    await sleep(500);
    process.send({ ready: true });
    process.on('message', () => process.send({ open: open(idle), crowd: open(crowd) }));
  },

  // Clients that send headers without end, each opening anew when the
  // server cuts it off: ready once the server has cut off every one of
  // them (or a minute has passed), then going on for the time given.
  // Answers how often the server cut them off.
  async headers(port, clients, seconds) {
    const line = `X-Endless: ${'e'.repeat(1000)}\r\n`;
    const cuts = new Array(clients).fill(0);
    let end = Infinity;
    const start = () => {
      end = performance.now() + seconds * 1000;
      process.send({ ready: true });
    };
    const waited = setTimeout(start, 60000);
    const client = (n) => new Promise((resolve) => {
      const socket = net.connect({ host: '127.0.0.1', port, localAddress: address(30, n) }, () => {
        socket.write('GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n');
        const pour = () => {
          while (performance.now() < end && socket.write(line));
          if (performance.now() >= end) socket.destroy();
        };
        socket.on('drain', pour);
        pour();
      });
      socket.on('error', () => {});
      socket.on('close', () => {
        if (performance.now() < end) cuts[n] += 1;
        if (end === Infinity && cuts.every((count) => count > 0)) {
          clearTimeout(waited);
          start();
        }
        resolve();
      });
    });
    await Promise.all(Array.from({ length: clients }, async (_, n) => {
      while (performance.now() < end) await client(n);
    }));
    process.send({ cut: cuts.reduce((a, b) => a + b), uncut: cuts.filter((count) => count === 0).length });
  },
};

// Starts the abusive clients; resolves once they are under way.
function attack(kind, ...args) {
  const child = fork(__filename, ['--attack', kind, ...args.map(String)]);
  os.setPriority(child.pid, 19);
  const next = () => new Promise((resolve, reject) => {
    child.once('message', resolve);
    child.once('exit', (code) => reject(new Error(`the ${kind} clients ended with ${code}`)));
  });
  return next().then(() => ({ child, next }));
}

class Page {
  constructor(folder) {
    this.files = fs.readdirSync(folder).filter((name) => fs.statSync(path.join(folder, name)).isFile());
    this.sizes = Object.fromEntries(this.files.map((name) => [name, fs.statSync(path.join(folder, name)).size]));
  }

  get(agent, port, localAddress, name, tags) {
    return new Promise((resolve, reject) => {
      const headers = tags[name] ? { 'If-None-Match': tags[name] } : {};
      const request = http.get({ host: '127.0.0.1', port, path: `/${name}`, agent, localAddress, headers }, (response) => {
        let size = 0;
        response.on('data', (chunk) => { size += chunk.length; });
        response.on('end', () => {
          const ok = tags[name] ? response.statusCode === 304 : response.statusCode === 200 && size === this.sizes[name];
          if (!ok) {
            reject(new Error(`${name}: ${response.statusCode}, ${size} bytes`));
          } else {
            tags[name] = response.headers.etag;
            resolve();
          }
        });
        response.on('error', reject);
      });
      request.on('error', reject);
    });
  }

  // One client opens the page: index.html, then every other file (as a
  // browser that keeps the page offline fetches them, the heaviest load a
  // tablet makes) over the six connections a browser keeps to one server.
  // Tags holds the ETag of each file it has: for those it asks only
  // whether its copy is current, as a reload does, and it keeps the tags of
  // what it got. Resolves to its time in ms.
  async open(port, localAddress, tags = {}) {
    const agent = new http.Agent({ keepAlive: true, maxSockets: 6 });
    const start = performance.now();
    try {
      await this.get(agent, port, localAddress, 'index.html', tags);
      const rest = this.files.filter((name) => name !== 'index.html');
      await Promise.all(rest.map((name) => this.get(agent, port, localAddress, name, tags)));
      return performance.now() - start;
    } finally {
      agent.destroy();
    }
  }
}

function report(name, times, extra = '') {
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  const slowest = times[times.length - 1];
  const figures = times.length === 1 ? `loaded in ${slowest.toFixed(0)} ms`
    : `${times.length} loads, none failed; median ${median.toFixed(0)} ms, slowest ${slowest.toFixed(0)} ms`;
  console.log(`${name}: ${figures}${extra}`);
  assert.ok(slowest < SLOWEST_MS, `${name}: the slowest load took ${slowest.toFixed(0)} ms`);
}

async function atOnce(page, port, clients, group) {
  const times = await Promise.all(Array.from({ length: clients }, (_, n) => page.open(port, address(group, n))));
  report(`${clients} clients opening the page at once`, times);
}

// Each client opens the page, then reloads it every one to three seconds,
// asking whether its copies are current (304) and every other time as a
// fresh load, until the time is up.
async function soak(page, port, clients, seconds, group) {
  const end = performance.now() + seconds * 1000;
  const fresh = [];
  const reloads = [];
  await Promise.all(Array.from({ length: clients }, async (_, n) => {
    let tags = {};
    for (let round = 0; performance.now() < end; round += 1) {
      if (round % 2 === 0) tags = {};
      (round % 2 === 0 ? fresh : reloads).push(await page.open(port, address(group, n), tags));
      await sleep(1000 + Math.random() * 2000);
    }
  }));
  report(`${clients} clients for ${seconds} s, fresh loads`, fresh);
  report(`${clients} clients for ${seconds} s, reloads answered 304`, reloads);
}

async function slowAndIdle(page, port, folder) {
  const { child, next } = await attack('idle', port, folder);
  try {
    const ms = await page.open(port, address(23, 0));
    child.send({});
    const { open, crowd } = await next();
    report('a new client beside one slow reader, one slow sender and 1,100 idle connections', [ms],
      `; ${open} of the 1,100 open, ${crowd} of 1,100 from one address`);
    assert.ok(open >= 1000, `only ${open} of the 1,100 idle connections were open during the load`);
  } finally {
    child.kill();
  }
}

async function endlessHeaders(page, port, pid, clients, seconds) {
  const { child, next } = await attack('headers', port, clients, seconds);
  try {
    const ms = await page.open(port, address(31, 0));
    const { cut, uncut } = await next();
    const { most } = memory(pid);
    report(`a new client beside ${clients} clients sending endless headers for ${seconds} s`, [ms],
      `; the server cut them off ${cut} times; server memory at most ${(most / 1024).toFixed(1)} MB`);
    assert.equal(uncut, 0, `${uncut} of the clients sent headers without end and were never cut off`);
    assert.ok(most < MOST_MEMORY_KB, `the server grew to ${(most / 1024).toFixed(1)} MB`);
  } finally {
    child.kill();
  }
}

// The server's memory in kB: now (VmRSS) and the most so far (VmHWM).
function memory(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  const field = (name) => Number(status.match(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm'))[1]);
  return { now: field('VmRSS'), most: field('VmHWM') };
}

function startServer(program, folder) {
  const child = spawn(program, [folder, '--host', '127.0.0.1', '--port', '0']);
  let out = '';
  let err = '';
  child.stderr.on('data', (chunk) => { err += chunk; });
  return new Promise((resolve, reject) => {
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const found = out.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (found && out.includes('stops')) resolve({ child, port: Number(found[1]), errors: () => err });
    });
    child.once('exit', (code) => reject(new Error(`the server ended with ${code}: ${err}`)));
  });
}

// Runs a case against a server of its own, so that its memory is its own.
async function withServer(program, folder, run) {
  const server = await startServer(program, folder);
  try {
    await run(server);
    const { now, most } = memory(server.child.pid);
    console.log(`  server memory ${(now / 1024).toFixed(1)} MB after, at most ${(most / 1024).toFixed(1)} MB`);
    assert.equal(server.errors(), '', 'the server printed on its standard error');
  } finally {
    server.child.kill();
  }
}

// The clients hold some 2,300 connections at once.
function checkOpenFiles() {
  const limit = fs.readFileSync('/proc/self/limits', 'utf8').match(/^Max open files\s+(\d+|unlimited)/m)[1];
  if (limit !== 'unlimited' && Number(limit) < 4096) {
    throw new Error(`the clients need 4096 open files, and ulimit -n is ${limit}: raise it (ulimit -n 4096)`);
  }
}

async function main() {
  const [program, folder] = process.argv.slice(2, 4);
  checkOpenFiles();
  if (!fs.existsSync(path.join(folder, 'index.html'))) throw new Error(`${folder} holds no page`);
  const short = process.argv.includes('--short');
  const page = new Page(folder);
  const total = Object.values(page.sizes).reduce((a, b) => a + b);
  console.log(`the page: ${page.files.length} files, ${(total / 1024).toFixed(0)} kB; every client loads them all`);
  await withServer(program, folder, async ({ port }) => {
    await atOnce(page, port, 40, 1);
    await atOnce(page, port, 200, 2);
    await soak(page, port, 200, short ? 15 : 60, 3);
  });
  await withServer(program, folder, ({ port }) => slowAndIdle(page, port, folder));
  await withServer(program, folder, ({ port, child }) => endlessHeaders(page, port, child.pid, 100, short ? 10 : 30));
}

if (process.argv[2] === '--attack') {
  const [kind, port, ...args] = process.argv.slice(3);
  ATTACKS[kind](Number(port), ...args.map((arg) => (/^\d+$/.test(arg) ? Number(arg) : arg)));
} else {
  main().catch((error) => {
    console.error(`load: ${error.message}`);
    process.exit(1);
  });
}
