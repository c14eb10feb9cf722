// The page as an app that opens without a network. Every file of one build is cached under that
// build's name when the worker installs, and the pages it controls get every file from there, so
// a page never mixes files of two builds. A new build's worker installs beside the old one and
// takes over once no page of the old build is open: at the next opening of the app.
//
// prices.json, when the host has one, is asked for at the network first and the last good answer
// kept, in a cache of its own that outlives builds, for when there is no network.
'use strict';

// The build's name and its files, written in when the site is put together.
const kBuild = '@BUILD@';
const kFiles = '@FILES@';

const kCache = `bagquote-${kBuild}`;
const kPricesCache = 'bagquote-prices';
const kPrices = new URL('prices.json', self.registration.scope).href;
const kPage = new URL('index.html', self.registration.scope).href;

self.addEventListener('install', (event) => {
    // Straight from the host: an HTTP cache could still hold a file of the last build.
    event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(
        kFiles.map((file) => new Request(file, { cache: 'reload' })))));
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

async function siteAnswer(request) {
    const cache = await caches.open(kCache);
    // The app's start address, the folder, is the page.
    const url = request.mode === 'navigate' && request.url.split(/[?#]/)[0] ===
        self.registration.scope ? kPage : request;
    return (await cache.match(url, { ignoreSearch: request.mode === 'navigate' })) ||
        fetch(request);
}

self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
    const url = request.url.split(/[?#]/)[0];
    event.respondWith(url === kPrices ? pricesAnswer(request) : siteAnswer(request));
});
