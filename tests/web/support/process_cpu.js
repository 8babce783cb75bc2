// CPU seconds spent so far by a process and all its descendants, read from
// /proc: what a browser costs, whatever its engine splits into processes.
const fs = require('fs');

const TICKS_PER_SECOND = 100;

// The name in parentheses may hold spaces; the fields follow it.
function parseStat(text) {
  const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
  return {
    name: text.slice(text.indexOf('(') + 1, text.lastIndexOf(')')),
    parent: Number(fields[1]),
    ticks: Number(fields[11]) + Number(fields[12]),
  };
}

function readStat(file) {
  try {
    return parseStat(fs.readFileSync(file, 'utf8'));
  } catch {
    return null;
  }
}

// The processes of the tree under root, with their stats.
function treeStats(root) {
  const stats = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const stat = readStat(`/proc/${name}/stat`);
    if (stat) stats.set(Number(name), stat);
  }
  const inTree = (pid) => {
    for (let p = pid; p > 1 && stats.has(p); p = stats.get(p).parent) if (p === root) return true;
    return false;
  };
  return [...stats].filter(([pid]) => inTree(pid));
}

function treeCpuSeconds(root) {
  return treeStats(root).reduce((sum, [, stat]) => sum + stat.ticks, 0) / TICKS_PER_SECOND;
}

// A process by its name, or for Chromium, whose processes all share one
// name, by its kind (renderer, gpu-process, ...).
function processName(pid, stat) {
  try {
    const kind = /--type=([^\s\0]+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8'));
    return kind ? kind[1] : stat.name;
  } catch {
    return stat.name;
  }
}

// CPU seconds of the tree's threads, summed by "process name/thread name":
// which of the engine's threads does the work (its main thread, compositor,
// rasterizers), whatever their ids.
function treeThreadCpuSeconds(root) {
  const seconds = new Map();
  for (const [pid, owner] of treeStats(root)) {
    let tids = [];
    try {
      tids = fs.readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    for (const tid of tids) {
      const thread = readStat(`/proc/${pid}/task/${tid}/stat`);
      if (!thread) continue;
      const key = `${processName(pid, owner)}/${thread.name}`;
      seconds.set(key, (seconds.get(key) || 0) + thread.ticks / TICKS_PER_SECOND);
    }
  }
  return seconds;
}

module.exports = { treeCpuSeconds, treeThreadCpuSeconds };
