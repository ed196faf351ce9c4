// The page's first paint from the local server beside a minimal page that loads a wasm module
// of the same size (a copy of the page's, compiled) and writes one line, in the same run, and
// what the page transfers gzipped. The first paint is the browser's own first-contentful-paint:
// the page's picture of its main window (or, where the last start looked otherwise, the window
// the start fills), and the minimal page's line once its module has compiled. Both mark the
// frame the start's figures are drawn in too (ready, the start of that frame), which is printed
// beside it with the page's steps before it.
// Usage: node first_paint.mjs [RUNS]   (ZOLTA_WEB_DIR: the built page, build-web/ by default)
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, serveWeb, webDir } from './harness.mjs';
import { serve } from './server.mjs';

const runs = Number(process.argv[2] ?? 7);
// The page's marks of its start, in their order (main.ts), each since the navigation began.
const kSteps = ['built', 'module', 'folder', 'started'];

const kMinimalPage = `<!doctype html><html lang="ru"><head><meta charset="utf-8"><title>minimal</title></head>
<body><script type="module">
const module = await WebAssembly.compileStreaming(fetch('module.wasm'));
document.body.append(module ? 'ЗОЛТА' : '');
requestAnimationFrame(() => performance.mark('zolta-ready'));
</script></body></html>`;

async function measure(page) {
  await page.waitForFunction(
    () =>
      performance.getEntriesByName('zolta-ready').length > 0 &&
      performance.getEntriesByName('first-contentful-paint').length > 0,
    null,
    { timeout: 60_000 },
  );
  return page.evaluate((steps) => {
    const at = (name) => performance.getEntriesByName(`zolta-${name}`)[0]?.startTime;
    const [navigation] = performance.getEntriesByType('navigation');
    const resources = performance
      .getEntriesByType('resource')
      .filter((entry) => !entry.name.startsWith('blob:'));
    return {
      paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
      ready: at('ready'),
      steps: Object.fromEntries(steps.map((step) => [step, at(step)])),
      transfer:
        navigation.transferSize + resources.reduce((sum, entry) => sum + entry.transferSize, 0),
    };
  }, kSteps);
}

// A first visit in a fresh profile, then a second one in the same profile.
async function firstPaint(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  const cold = await measure(page);
  // The page's service worker takes over before the second visit; the minimal page has none.
  await page.evaluate(async () =>
    (await navigator.serviceWorker.getRegistration()) ? navigator.serviceWorker.ready : null,
  );
  await page.goto(url);
  const warm = await measure(page);
  await context.close();
  return { cold, warm };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const folder = mkdtempSync(join(tmpdir(), 'zolta-minimal-'));
mkdirSync(folder, { recursive: true });
// The same size and the same compiling as the page's own module: a copy of it.
const core = readFileSync(join(webDir, 'zolta-web.wasm'));
writeFileSync(join(folder, 'module.wasm'), core);
writeFileSync(join(folder, 'index.html'), kMinimalPage);

const browser = await launch();
const page = await serveWeb();
const minimal = await serve(folder);
try {
  const pageRuns = [];
  const minimalRuns = [];
  for (let i = 0; i < runs; ++i) {
    pageRuns.push(await firstPaint(browser, page.url));
    minimalRuns.push(await firstPaint(browser, minimal.url));
  }
  for (const visit of ['cold', 'warm']) {
    const at = (runs, figure) => median(runs.map((run) => run[visit][figure]));
    const beside = (figure, target) => {
      const [ours, theirs] = [at(pageRuns, figure), at(minimalRuns, figure)];
      return `page ${ours.toFixed(1)} ms, minimal ${theirs.toFixed(1)} ms (wasm ${core.length} bytes), ratio ${(ours / theirs).toFixed(2)}${target}`;
    };
    const visited = visit === 'cold' ? 'first visit' : 'second visit';
    console.log(`first paint (${visited}): ${beside('paint', ' (target 1.5)')}`);
    console.log(`ready (${visited}): ${beside('ready', '')}`);
    const steps = kSteps
      .map((step) => [step, median(pageRuns.map((run) => run[visit].steps[step] ?? NaN))])
      .filter(([, at]) => !Number.isNaN(at))
      .map(([step, at]) => `${step} ${at.toFixed(1)}`);
    if (steps.length)
      console.log(`  the page's steps, ms since the navigation: ${steps.join(', ')}`);
  }
  const transfer = median(pageRuns.map((run) => run.cold.transfer));
  console.log(
    `transfer gzip: ${(transfer / 1048576).toFixed(3)} MB (${transfer} bytes, target 1.5 MB)`,
  );
} finally {
  await browser.close();
  page.server.close();
  minimal.server.close();
  rmSync(folder, { recursive: true, force: true });
}
