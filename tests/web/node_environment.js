// Gives the WebAssembly core tests the environment node was started with.
Module['preRun'] = [function () {
  if (typeof process === 'object' && process.env) Object.assign(ENV, process.env);
}];
