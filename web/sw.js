// Keeps the site's own files, so that the page opens and works offline after its first visit.
// Each version of the site has a cache of its own, filled whole when its worker installs (an
// install that misses any file, or gets one that is not the version listed, as a stale copy from
// a cache on the way, fails, and the version before stays in charge), and the page and
// its engine are served from that one cache only: a page of one version never runs an engine of
// another, even when an update failed part-way. A new version takes over once no page of the old
// one is open (its worker waits), and then drops the other versions' caches. The worker asks
// nothing of any other origin: a request elsewhere is not the page's, and is left to the browser.

// scripts/web puts in the site's version (a hash of its files), the list of its files and the
// SHA-256 of each.
const VERSION = '@SITE_VERSION@';
const SITE_FILES = ['./', /* @SITE_FILES@ */];
const SITE_HASHES = { /* @SITE_HASHES@ */ };

const PREFIX = 'ardentide-site-';
const CACHE = PREFIX + VERSION;
// The one cache of the page before its caches had versions.
const UNVERSIONED = 'ardentide-site';

function sameOrigin(url) {
    return new URL(url, self.location.href).origin === self.location.origin;
}

async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// Every file from the site itself, past the browser's HTTP cache, or none: a file that fails or
// is not the one listed fails the install.
async function fillCache() {
    await caches.delete(CACHE); // what a failed install of this version left
    const cache = await caches.open(CACHE);
    try {
        await Promise.all(SITE_FILES.map(async (file) => {
            const response = await fetch(new Request(file, { cache: 'reload' }));
            if (!response.ok)
                throw new Error(`${file}: ${response.status}`);
            const listed = SITE_HASHES[file === './' ? 'index.html' : file];
            if (listed === undefined || await sha256(await response.clone().arrayBuffer()) !== listed)
                throw new Error(`${file}: not the version listed`);
            await cache.put(file, response);
        }));
    } catch (error) {
        await caches.delete(CACHE);
        throw error;
    }
}

self.addEventListener('install', (event) => {
    event.waitUntil(fillCache());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name === UNVERSIONED || (name.startsWith(PREFIX) && name !== CACHE))
                await caches.delete(name);
        }
    })());
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || !sameOrigin(request.url))
        return;
    event.respondWith((async () => {
        const cache = await caches.open(CACHE);
        const kept = await cache.match(request, { ignoreSearch: true });
        // A file that is not the site's own (nothing of the page asks for one) goes to the site.
        return kept ?? fetch(request);
    })());
});
