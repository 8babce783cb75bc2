// CPU seconds spent by a process and all its descendants over a stretch of
// time, read from /proc: what a browser costs, whatever its engine splits
// into processes, including processes that start or end meanwhile.
const fs = require('fs');

const TICKS_PER_SECOND = 100;

// The name in parentheses may hold spaces; the fields follow it. ticks are
// the process's own user and system time; reaped, the user and system time
// of its children that have ended and that it has waited for, which the
// kernel adds there as each is reaped.
function parseStat(text) {
  const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
  return {
    name: text.slice(text.indexOf('(') + 1, text.lastIndexOf(')')),
    parent: Number(fields[1]),
    ticks: Number(fields[11]) + Number(fields[12]),
    reaped: Number(fields[13]) + Number(fields[14]),
    started: fields[19],
  };
}

function readStat(file) {
  try {
    return parseStat(fs.readFileSync(file, 'utf8'));
  } catch {
    return null;
  }
}

function allStats() {
  const stats = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const stat = readStat(`/proc/${name}/stat`);
    if (stat) stats.set(Number(name), stat);
  }
  return stats;
}

// The processes of the tree under root, with their stats.
function treeStats(root, stats = allStats()) {
  const inTree = (pid) => {
    for (let p = pid; p > 1 && stats.has(p); p = stats.get(p).parent) if (p === root) return true;
    return false;
  };
  return new Map([...stats].filter(([pid]) => inTree(pid)));
}

// A process is the same one only with the same start time: ids are reused.
const identity = (pid, stat) => `${pid}:${stat.started}`;

// Starts measuring the tree under root. stop() gives the CPU seconds the
// tree took since, and the processes it could not follow: each process's
// own time and what it reaped, summed over the tree at the start and at the
// end. A process that ends is reaped by its parent in the tree, whose
// reaped time then holds what it had taken, so it counts once. A process
// that left the tree (its parent ended first) is still counted while it
// lives; one that ended outside the tree took time that no reading shows,
// and is reported as lost.
function cpuMeter(root) {
  const before = treeStats(root);
  return {
    stop() {
      const stats = allStats();
      const after = treeStats(root, stats);
      const seen = new Set([...after].map(([pid, stat]) => identity(pid, stat)));
      for (const [pid, stat] of before) {
        const now = stats.get(pid);
        if (now && now.started === stat.started && !seen.has(identity(pid, now))) after.set(pid, now);
      }
      const total = (tree) => [...tree.values()].reduce((sum, stat) => sum + stat.ticks + stat.reaped, 0);
      const lost = [...before].filter(([pid, stat]) => {
        if (after.has(pid) && after.get(pid).started === stat.started) return false;
        const parent = after.get(stat.parent);
        return !parent || !before.has(stat.parent) || parent.started !== before.get(stat.parent).started;
      }).map(([pid, stat]) => `${stat.name} ${pid}`);
      return { seconds: (total(after) - total(before)) / TICKS_PER_SECOND, lost };
    },
  };
}

// CPU seconds of a single process so far, its own and what it reaped; null
// once it is gone.
function processCpuSeconds(pid) {
  const stat = readStat(`/proc/${pid}/stat`);
  return stat && (stat.ticks + stat.reaped) / TICKS_PER_SECOND;
}

// The ids of the direct children of parent that run the named program.
function childrenNamed(parent, name) {
  return [...allStats()].filter(([, stat]) => stat.parent === parent && stat.name === name).map(([pid]) => pid);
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
// rasterizers), whatever their ids. Threads that ended are left out.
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

module.exports = { cpuMeter, processCpuSeconds, childrenNamed, treeThreadCpuSeconds, parseStat };
