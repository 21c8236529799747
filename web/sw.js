// Keeps the site's own files, so that the page opens and works offline after its first visit.
// It answers from what it keeps at once and refreshes what it keeps from the site behind it
// (the page's next visit shows a new version). It asks nothing of any other origin: a request
// elsewhere is not the page's, and is left to the browser as it is.

const CACHE = 'ardentide-site';
const SITE_FILES = [
    './',
    'index.html',
    'app.js',
    'places.js',
    'style.css',
    'engine.js',
    'ardentide-engine.js',
    'ardentide-engine.wasm',
    'manifest.webmanifest',
    'lang/languages.json',
    'lang/de.json',
    'lang/fr.json',
    'lang/es.json',
    'lang/ja.json',
    'icons/app.svg',
    'icons/app-32.png',
    'icons/app-128.png',
    'icons/app-256.png',
    ...['Default', 'Cless', 'Mint', 'Arche', 'Chester', 'Rambard', 'Klarth', 'Lia'].map(
        (name) => `portraits/img${name}.bmp`),
];

function sameOrigin(url) {
    return new URL(url, self.location.href).origin === self.location.origin;
}

// Each file on its own: a file the site does not have leaves the others kept.
async function keep(urls) {
    const cache = await caches.open(CACHE);
    await Promise.all(urls.filter(sameOrigin).map((url) => cache.add(url).catch(() => undefined)));
}

self.addEventListener('install', (event) => {
    event.waitUntil(keep(SITE_FILES).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

// The page names the files it loaded before this worker was there (its first visit).
self.addEventListener('message', (event) => {
    if (event.data?.type === 'keep' && Array.isArray(event.data.urls))
        event.waitUntil(keep(event.data.urls));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || !sameOrigin(request.url))
        return;
    event.respondWith((async () => {
        const cache = await caches.open(CACHE);
        const kept = await cache.match(request, { ignoreSearch: true });
        const fresh = fetch(request).then((response) => {
            if (response.ok && response.type === 'basic')
                cache.put(request, response.clone());
            return response;
        });
        if (kept) {
            event.waitUntil(fresh.catch(() => undefined));
            return kept;
        }
        return fresh;
    })());
});
