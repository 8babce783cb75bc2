// The centres of the graph's large dots in the pane at its place on a
// screenshot (scale 1): where a 5 x 5 square is all pure red, which a trail
// of small points or a curve is too thin to hold, taken together when close;
// left to right.
function dotCentres(shot, pane) {
  const red = (x, y) => {
    const [r, g, b] = shot.pixel(pane.x + x, pane.y + y);
    return r === 255 && g === 0 && b === 0;
  };
  const blobs = [];
  for (let y = 2; y < pane.height - 2; y++) {
    for (let x = 2; x < pane.width - 2; x++) {
      let all = true;
      for (let dy = -2; dy <= 2 && all; dy++) for (let dx = -2; dx <= 2 && all; dx++) all = red(x + dx, y + dy);
      if (!all) continue;
      let near = blobs.find((b) => Math.hypot(b.x / b.n - x, b.y / b.n - y) < 8);
      if (!near) blobs.push(near = { x: 0, y: 0, n: 0 });
      near.x += x;
      near.y += y;
      near.n += 1;
    }
  }
  return blobs.map((b) => ({ x: b.x / b.n, y: b.y / b.n })).sort((a, b) => a.x - b.x);
}

module.exports = { dotCentres };
