// The page as an app that opens without a network. Every file of one build is cached under that
// build's name when the worker installs, and the pages it controls get every file from there, so
// a page never mixes files of two builds. A new build's worker installs beside the old one and
// takes over once no page of the old build is open: at the next opening of the app.
//
// A first visit fetches each file once: the worker installs after the page has loaded, and takes
// from the browser's HTTP cache what the page (or the browser, for the app's icons) loaded, where
// it is this build's file by its digest; only the rest comes from the host. The pictures and icons
// it keeps are those loaded: the picture in the density the screen shows. A new build takes from
// the host what its HTTP cache holds of the last one, and keeps every file the last one kept.
//
// prices.json, when the host has one, is asked for at the network first and the last good answer
// kept, in a cache of its own that outlives builds, for when there is no network.
'use strict';

// The build's name, its files with their digests (as a page's subresource integrity), the files
// kept only where loaded and the pictures that stand in for each other, written in when the site
// is put together.
const kBuild = '@BUILD@';
const kFiles = '@FILES@';
const kKeptWhenLoaded = '@KEPT_WHEN_LOADED@';
const kStandIns = '@STAND_INS@';

const kCache = `bagquote-${kBuild}`;
const kPricesCache = 'bagquote-prices';
const kPrices = new URL('prices.json', self.registration.scope).href;
const kPage = new URL('index.html', self.registration.scope).href;

// A file of this build as the HTTP cache holds it, or null.
function cachedCopy(name) {
    return fetch(name, { cache: 'only-if-cached', mode: 'same-origin', integrity: kFiles[name] })
        .catch(() => null);
}

// A file of this build from the host, past the HTTP cache; fails where the host has another.
function hostCopy(name) {
    return fetch(name, { cache: 'reload', integrity: kFiles[name] });
}

// The files that the caches of earlier builds hold.
async function filesKeptBefore() {
    const kept = new Set();
    for (const name of await caches.keys()) {
        if (!name.startsWith('bagquote-') || name === kCache || name === kPricesCache) continue;
        for (const request of await (await caches.open(name)).keys()) {
            kept.add(new URL(request.url).pathname.split('/').pop());
        }
    }
    return kept;
}

async function fillCache() {
    const cache = await caches.open(kCache);
    const keptBefore = await filesKeptBefore();
    await Promise.all(Object.keys(kFiles).map(async (name) => {
        let answer = await cachedCopy(name);
        if (!answer && (!kKeptWhenLoaded.includes(name) || keptBefore.has(name))) {
            answer = await hostCopy(name);
        }
        if (answer) await cache.put(name, answer);
    }));
}

self.addEventListener('install', (event) => {
    event.waitUntil(fillCache());
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys().then((names) => Promise.all(names
        .filter((name) => name.startsWith('bagquote-') && name !== kCache && name !== kPricesCache)
        .map((name) => caches.delete(name)))));
});

async function pricesAnswer(request) {
    const cache = await caches.open(kPricesCache);
    try {
        const answer = await fetch(request, { cache: 'no-cache' });
        if (answer.ok) {
            await cache.put(kPrices, answer.clone());
            return answer;
        }
        return (await cache.match(kPrices)) || answer;
    } catch (offline) {
        const kept = await cache.match(kPrices);
        if (kept) return kept;
        throw offline;
    }
}

// A picture or icon not kept yet is kept when first asked for; without a network a picture's
// other density stands in for it.
async function notKeptAnswer(cache, name, request) {
    try {
        const answer = (await cachedCopy(name)) || await hostCopy(name);
        await cache.put(name, answer.clone());
        return answer;
    } catch (failed) {
        const standIn = kStandIns[name] && await cache.match(kStandIns[name]);
        return standIn || fetch(request);
    }
}

async function siteAnswer(request) {
    const cache = await caches.open(kCache);
    // The app's start address, the folder, is the page.
    const url = request.mode === 'navigate' && request.url.split(/[?#]/)[0] ===
        self.registration.scope ? kPage : request;
    const kept = await cache.match(url, { ignoreSearch: request.mode === 'navigate' });
    if (kept) return kept;
    const name = request.url.split(/[?#]/)[0].slice(self.registration.scope.length);
    return kKeptWhenLoaded.includes(name) ? notKeptAnswer(cache, name, request) : fetch(request);
}

self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
    const url = request.url.split(/[?#]/)[0];
    event.respondWith(url === kPrices ? pricesAnswer(request) : siteAnswer(request));
});
