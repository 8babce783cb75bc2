// axe-core's WCAG 2.1 A/AA and best-practice rules, run on a page.
const fs = require('fs');

const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const AXE_RULES = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'];

// axe-core's violations on the page as "rule: element, element" lines.
async function axeViolations(page) {
  await page.evaluate((source) => { if (!window.axe) (0, eval)(source); }, AXE);
  return page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } })
    .then((result) => result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)),
  AXE_RULES);
}

module.exports = { AXE, AXE_RULES, axeViolations };
