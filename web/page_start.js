// The page's wiring: every control's event goes to the core (bagquote-core.js, the quote engine
// and report compiled to WebAssembly), and what the core gives back goes into the controls.
// Nothing here knows a price, a preset or a rule of the fields.
//
// The page is built with the form's start state written in, so the fields take typing at once;
// what needs the core waits for it to arrive: a press of a button, a preset or a style pick is
// carried out then, on the form as it then stands. Until then typed text is not filtered.
//
// The prices come from the host's prices.json, asked for beside the engine: a press waits for
// both, and a book that cannot be used is told, and the built-in one quotes.
//
// The page's scripts are joined into one (bagquote.js) when the site is put together; this part
// comes last and opens the page.
'use strict';

// A factory's version may be longer than the built-in one the line was laid out for: it is set
// smaller rather than cut off, down to a size still read with ease, as in the window.
function showVersion(version) {
    const kSmallestFontPixels = 9;
    const label = document.getElementById('versionLabel');
    if (label.textContent === version) return;
    label.textContent = version;
    label.style.fontSize = '';
    let size = parseFloat(getComputedStyle(label).fontSize);
    while (label.scrollWidth > label.clientWidth && size > kSmallestFontPixels) {
        size -= 1;
        label.style.fontSize = `${size}px`;
    }
}

// The currencies of the book the page quotes with, or null for the built-in book's, which the
// page was built with.
function bookCurrencies(quotes) {
    return quotes.holdsBuiltInBook() ? null : quotes.currencies();
}

// The page is built with the built-in book's version on its version line and its currencies in
// the letter's choices: a page with the built-in book has nothing to change, and reads no book.
function showBook({ quotes, refusal }, form, letter, builtInVersion) {
    form.tellUnread(letter.useBook(bookCurrencies(quotes)));
    const version = quotes.holdsBuiltInBook() ? builtInVersion : quotes.version();
    showVersion(version);
    if (refusal) {
        const notice = document.getElementById('bookNotice');
        notice.textContent = `价格表 prices.json 无法使用：${refusal}。现按程序内置价格表报价。`;
        notice.hidden = false;
    }
    form.useBookVersion(version);
}

function wireFormActions(form, engine) {
    // The presets belong to the press of the pointer: a selection from the keyboard, which also
    // raises a click, sets none.
    const presets = [['plainFabricControl', 'applyPlainFabricPreset'],
        ['laminatedControl', 'applyLaminatedPreset']];
    for (const [id, preset] of presets) {
        document.getElementById(id).addEventListener('pointerdown', (event) => {
            if (event.button !== 0) return;
            engine.withCore((core) => form.show(core[preset](form.read())));
        });
    }
    document.getElementById('clearButton').addEventListener('click', () => {
        engine.withCore((core) => form.show(core.clearFields(form.read())));
    });
}

// Opened from disk no worker may run; elsewhere it makes the page an app that opens offline.
// Its first install takes the site from what the page loaded: only once the page is loaded and
// quiet.
function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    const whenQuiet = window.requestIdleCallback || ((run) => setTimeout(run, 0));
    const register = () => whenQuiet(async () => {
        try {
            // Each opening asks for a new build, which takes over at a later opening; the first
            // has just fetched the worker.
            const known = await navigator.serviceWorker.getRegistration();
            const registration = await navigator.serviceWorker.register('sw.js',
                { updateViaCache: 'none' });
            if (known) await registration.update();
        } catch (error) {
            console.warn('bagquote: no offline copy', error);
        }
    });
    if (document.readyState === 'complete') register();
    else window.addEventListener('load', register);
}

// Resolves once the page has been painted: the first frame's task has run. What starts from
// then on cannot hold up the first paint.
function afterFirstPaint() {
    return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
}

// The rest of a piece of work in a task of its own, so that no one task holds up the page long.
// Where the browser has scheduler.yield the rest comes before the tasks that queued meanwhile
// (timers, loads), a few milliseconds sooner on a busy processor than a timer's.
function nextTask() {
    if (self.scheduler && scheduler.yield) return scheduler.yield();
    return new Promise((resolve) => setTimeout(resolve, 0));
}

// The focus goes to the quote button once the page is painted: focusing earlier would make the
// script lay out the whole page itself, in one long task with its own work. On a phone the page
// stays at its top; a control the visitor focused before keeps the focus.
function focusQuoteButton() {
    if (document.activeElement === document.body) {
        document.getElementById('quoteButton').focus({ preventScroll: true });
    }
}

// Once the core and the book are there (and the page painted): the book shown, the page ready.
function whenQuotesArrive(quotesArrival, form, letter, builtInVersion) {
    quotesArrival.then((arrived) => {
        showBook(arrived, form, letter, builtInVersion);
        registerServiceWorker();
        performance.mark('bagquote-ready');
        document.documentElement.dataset.ready = 'true';
        // For the benchmark, which times the core in the page.
        window.bagquoteQuotes = arrived.quotes;
        window.bagquoteForm = form;
    }, (error) => {
        // Without the engine nothing can be quoted: say so where the address notice goes.
        console.error('bagquote: the engine could not be loaded', error);
        const notice = document.getElementById('addressNotice');
        notice.textContent = '报价程序未能载入，请检查网络后重新打开本页。';
        notice.hidden = false;
    });
}

// The fields wired, before the first paint: a few milliseconds of listeners that need no layout,
// where waiting for the paint and then a task cost the visitor the next frame and more. The
// engine's start follows the paint, each step of it a task of its own. On a busy processor a task
// waits for it long past its own work, and Lighthouse counts each beyond 50 ms at four times its
// length: many short tasks block less than few long.
function startPage(engine, bookText) {
    const byId = (id) => document.getElementById(id);
    const builtInVersion = byId('versionLabel').textContent;
    // The quotes with the book in use, and why the host's book was refused ('' when it was not).
    const quotesArrival = Promise.all([engine.arrival, bookText])
        .then(async ([core, text]) => {
            await nextTask();
            const quotes = new core.PageQuotes();
            const refusal = text === null ? '' : quotes.useBook(text);
            await nextTask();
            return { quotes, refusal };
        });
    const form = new PageForm(JSON.parse(byId('startForm').textContent), byId('addressNotice'));
    const letter = new LetterChoices(
        { language: byId('letterLanguage'), currency: byId('letterCurrency') },
        byId('letterCurrencyChoice'));
    form.addPart(letter);
    // Every pick, also of the style already selected, runs the style pick.
    new StyleList(byId('style'), byId('styleList'),
        () => engine.withCore((core) => form.show(core.applyStyleSelection(form.read()))));
    const showAddress = () => form.showAddress(location.hash);
    showAddress();
    wireKeyboard(byId('client'), [byId('myQuotesButton')]);
    wireNumberFields(engine);
    wireFormActions(form, engine);
    const savedQuotes = new SavedQuotes(new SavedQuoteStore(window.indexedDB),
        JSON.parse(byId('registerCaptions').textContent), quotesArrival);
    new ReportDialog(form, letter, quotesArrival, savedQuotes);
    window.addEventListener('popstate', showAddress);
    window.addEventListener('hashchange', showAddress);
    performance.mark('bagquote-usable');
    whenQuotesArrive(quotesArrival, form, letter, builtInVersion);
}

// Before the first paint the page's script asks the host for the book (the browser already
// fetches the engine, as the page's HTML asks), so that the engine does not wait for the host's
// answer once it is there, and wires the fields: the page is painted as soon as its static copy
// would be, ready for typing and presses. Then the engine starts, its WebAssembly compiling away
// from the page's thread, and the focus comes in the same task.
function openPage() {
    const bookText = fetchPriceBookText();
    const painted = afterFirstPaint();
    startPage(new ArrivingCore(painted), bookText);
    painted.then(focusQuoteButton);
}

openPage();
