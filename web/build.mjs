// Builds the page into a folder of static files: the bundled script, the wasm core, the icons
// drawn from the desktop's, and a service worker versioned by a hash of everything else.
// Usage: node build.mjs OUT_DIR WASM_BUILD_DIR
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import {
  copyFileSync,
  mkdirSync,
  readFileSync,
  readdirSync,
  rmSync,
  statSync,
  writeFileSync,
} from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { build } from 'esbuild';
import { parseHTML } from 'linkedom';

const here = dirname(fileURLToPath(import.meta.url));
const [out, wasmBuild] = process.argv.slice(2);
if (!out || !wasmBuild) {
  console.error('usage: node build.mjs OUT_DIR WASM_BUILD_DIR');
  process.exit(2);
}

// The page's own files, not what the tests leave beside them.
for (const entry of ['main.js', 'icons', 'sw.js'])
  rmSync(join(out, entry), { recursive: true, force: true });
mkdirSync(join(out, 'icons'), { recursive: true });

// The core's windows before its start (its answers to `layout` and `state`), asked of the
// module itself under Node, so that the page builds them while the module is still compiling;
// and its start's answer in an empty folder, which is a first visit's: the page's picture of
// its main window shows that.
async function shell() {
  const glue = resolve(wasmBuild, 'src/web/zolta-web.js');
  globalThis.require = createRequire(import.meta.url);
  globalThis.__dirname = dirname(glue);
  const { default: createZolta } = await import(pathToFileURL(glue).href);
  const core = await createZolta({
    wasmBinary: readFileSync(join(wasmBuild, 'src/web/zolta-web.wasm')),
  });
  const act = (op, request = {}) => {
    const answer = JSON.parse(
      core.ccall('zolta_act', 'string', ['string'], [JSON.stringify({ op, ...request })]),
    );
    if (!answer.ok) throw new Error(`the core refused ${op}: ${answer.error}`);
    return answer;
  };
  const layout = act('layout').layout;
  const state = act('state');
  core.FS.mkdir(kFolder);
  return { shell: { layout, state }, firstStart: act('start', { folder: kFolder }) };
}

// The page's folder (web/src/early_types.ts).
const kFolder = '/zolta';

const built = await shell();
const bundled = {
  bundle: true,
  target: 'es2022',
  minify: true,
  logLevel: 'warning',
};
await build({
  ...bundled,
  entryPoints: [join(here, 'src/main.ts')],
  format: 'esm',
  // The core's module is loaded beside the page, not bundled.
  external: ['./zolta-web.js'],
  define: { ZOLTA_SHELL: JSON.stringify(built.shell) },
  outfile: join(out, 'main.js'),
});
// The main window as a first visit's start shows it, drawn by the page's own code in a document
// of the build's: the page shows it as soon as it is read (web/src/prerender.ts).
async function picture(started) {
  const script = await build({
    ...bundled,
    entryPoints: [join(here, 'src/prerender.ts')],
    format: 'esm',
    write: false,
  });
  const { window } = parseHTML('<!doctype html><html><head></head><body></body></html>');
  globalThis.window = window;
  globalThis.document = window.document;
  const code = Buffer.from(script.outputFiles[0].text).toString('base64');
  const { prerender } = await import(`data:text/javascript;base64,${code}`);
  return prerender(built.shell, started);
}
const drawn = await picture(built.firstStart);

// The start's first steps go inline into the page, so that they begin as it is read.
const early = await build({
  ...bundled,
  entryPoints: [join(here, 'src/early.ts')],
  format: 'iife',
  define: { ZOLTA_LOOK: JSON.stringify(drawn.look) },
  write: false,
});
const page = readFileSync(join(here, 'index.html'), 'utf8')
  .replace(
    '<script data-inline="early.js"></script>',
    () => `<script>${early.outputFiles[0].text.trim()}</script>`,
  )
  .replace(
    /(<div id="picture"[^>]*>)(<\/div>)/,
    (_, open, close) => `${open}${drawn.markup}${close}`,
  );
writeFileSync(join(out, 'index.html'), page);

for (const file of ['style.css', 'manifest.webmanifest'])
  copyFileSync(join(here, file), join(out, file));
for (const file of ['zolta-web.js', 'zolta-web.wasm'])
  copyFileSync(join(wasmBuild, 'src/web', file), join(out, file));

// The desktop's icon, drawn at the sizes the manifest names, as its packaging draws them.
const icon = join(here, '../packaging/zolta-tickets.svg');
copyFileSync(icon, join(out, 'icons/zolta-tickets.svg'));
for (const size of [32, 48, 128, 256])
  execFileSync('rsvg-convert', [
    `--width=${size}`,
    `--height=${size}`,
    `--output=${join(out, `icons/${size}.png`)}`,
    icon,
  ]);

// Every file the page needs offline, and a version that changes with any of them.
const files = [];
const walk = (folder) => {
  for (const name of readdirSync(folder).sort()) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) {
      if (name !== 'test-artifacts') walk(path);
    } else if (name !== 'sw.js') files.push(relative(out, path));
  }
};
walk(out);
const hash = createHash('sha256');
for (const file of files) hash.update(file).update(readFileSync(join(out, file)));
const version = hash.digest('hex').slice(0, 16);
const cached = ['./', ...files.map((file) => `./${file}`)];
const worker = readFileSync(join(here, 'sw.js'), 'utf8')
  .replace('__VERSION__', version)
  .replace('__FILES__', JSON.stringify(cached));
writeFileSync(join(out, 'sw.js'), worker);
console.log(`build-web: ${files.length + 1} files, version ${version}`);
