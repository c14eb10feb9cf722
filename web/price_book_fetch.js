// Asks for the factory's price book, prices.json beside the page, beside the engine's download
// and after the page's own files (low priority).
// The host is asked each time whether the file changed, so that a new book is quoted with at the
// next opening. No file there (or a page opened from disk, which may not fetch) is no book: the
// page then quotes with the one built in.
'use strict';

function fetchPriceBookText() {
    const request = { cache: 'no-cache', credentials: 'same-origin', priority: 'low' };
    return fetch('prices.json', request)
        .then((answer) => (answer.ok ? answer.text() : null))
        .catch(() => null);
}
