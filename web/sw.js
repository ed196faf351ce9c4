// The page's service worker: its own files come from the cache first, so the page opens
// without the network; a new build (a new version) replaces the cache.
const kVersion = '__VERSION__';
const kFiles = __FILES__;
const kCache = `zolta-${kVersion}`;

self.addEventListener('install', (event) => {
  // Where the browser can, it takes the page's files from the cache itself, without starting
  // this worker first; what the cache lacks goes on to the network.
  if (event.addRoutes)
    event.waitUntil(
      event
        .addRoutes({
          condition: {
            urlPattern: new URLPattern({
              pathname: `${new URL(self.registration.scope).pathname}*`,
              search: '',
            }),
          },
          source: 'cache',
        })
        .catch((error) => console.warn('routes', error)),
    );
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(kFiles))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(keys.filter((key) => key !== kCache).map((key) => caches.delete(key))),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches
      .match(event.request, { ignoreSearch: true })
      .then((cached) => cached || fetch(event.request)),
  );
});
