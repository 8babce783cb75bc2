// How long a test waits for a condition before it fails: long enough for a
// loaded machine of two cores, where a run at the slowest list speed takes
// several times its usual length. Tests wait for what they check and never
// time it; the figures are measure.js's.
const PATIENCE = 180000;

module.exports = { PATIENCE };
