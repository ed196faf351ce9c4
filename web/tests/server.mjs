// A static file server for the built page, on localhost only: each file with its type, gzipped
// for a browser that takes it, as a plain web server would serve build-web/.
// Usage: node server.mjs ROOT [PORT]   (prints the address)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.kom': 'application/octet-stream',
};

const kPortTries = 20;

// Starts serving ROOT; resolves with the server and its address.
export function serve(root, port = 0) {
  const base = resolve(root);
  const zipped = new Map();
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url ?? '/', 'http://localhost');
      let path = normalize(join(base, decodeURIComponent(url.pathname)));
      if (path !== base && !path.startsWith(base + sep)) throw new Error('outside');
      const info = await stat(path);
      if (info.isDirectory()) path = join(path, 'index.html');
      const bytes = await readFile(path);
      const headers = {
        'Content-Type': kTypes[extname(path)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
      };
      let body = bytes;
      if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        const key = `${path}:${info.mtimeMs}`;
        if (!zipped.has(key)) zipped.set(key, gzipSync(bytes, { level: 9 }));
        body = zipped.get(key);
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  // A port in use passes on to the next few, so that a second server still starts.
  return new Promise((done, fail) => {
    let tries = 0;
    server.on('error', (error) => {
      if (error.code !== 'EADDRINUSE' || port === 0 || ++tries > kPortTries) return fail(error);
      server.listen(port + tries, '127.0.0.1');
    });
    server.on('listening', () => {
      const { port: bound } = server.address();
      done({ server, url: `http://127.0.0.1:${bound}/` });
    });
    server.listen(port, '127.0.0.1');
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node server.mjs ROOT [PORT]');
    process.exit(2);
  }
  const { url } = await serve(root, Number(port ?? 8080));
  console.log(`Serving ${resolve(root)} at ${url}`);
}
