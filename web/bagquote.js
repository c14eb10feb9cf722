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
'use strict';

(() => {
    const byId = (id) => document.getElementById(id);

    let core = null;
    const coreArrival = loadBagquoteCore().then((arrived) => {
        core = arrived;
        return arrived;
    });
    // Runs at once when the core is there, else when it arrives.
    const withCore = (action) => (core ? action(core) : coreArrival.then(action));

    // The quotes with the book in use, and why the host's book was refused ('' when it was not).
    const quotesArrival = Promise.all([coreArrival, fetchPriceBookText()])
        .then(([arrived, bookText]) => {
            const quotes = new arrived.PageQuotes();
            return { quotes, refusal: bookText === null ? '' : quotes.useBook(bookText) };
        });

    // A factory's version may be longer than the built-in one the line was laid out for: it is
    // set smaller rather than cut off, down to a size still read with ease, as in the window.
    function showVersion(version) {
        const kSmallestFontPixels = 9;
        const label = byId('versionLabel');
        if (label.textContent === version) return;
        label.textContent = version;
        label.style.fontSize = '';
        let size = parseFloat(getComputedStyle(label).fontSize);
        while (label.scrollWidth > label.clientWidth && size > kSmallestFontPixels) {
            size -= 1;
            label.style.fontSize = `${size}px`;
        }
    }

    function showBook({ quotes, refusal }, form, letter) {
        form.tellUnread(letter.offer(core, quotes));
        showVersion(quotes.version());
        const notice = byId('bookNotice');
        notice.textContent = refusal ? `价格表 prices.json 无法使用：${refusal}。现按程序内置价格表报价。` : '';
        notice.hidden = !refusal;
        form.useBookVersion(quotes.version());
    }

    // The order in which Tab and Enter walk the controls, wrapping round after the last: the
    // window's, written into the page from its form table.
    const kFocusOrder = byId('client').dataset.focusOrder.split(' ').map(byId);

    function moveFocus(from, step) {
        const count = kFocusOrder.length;
        kFocusOrder[(kFocusOrder.indexOf(from) + step + count) % count].focus();
    }

    // Tab, Shift+Tab and Enter walk the focus order; Enter on a push button presses it (the
    // style list's closed box is a button too, but Enter walks on from it); Escape and F1 do
    // nothing.
    function wireKeyboard() {
        byId('client').addEventListener('keydown', (event) => {
            const control = event.target;
            if (!kFocusOrder.includes(control) || event.isComposing || event.altKey ||
                event.ctrlKey || event.metaKey) {
                return;
            }
            if (event.key === 'Tab') {
                moveFocus(control, event.shiftKey ? -1 : 1);
            } else if (event.key === 'Enter') {
                if (control.classList.contains('push')) control.click();
                else moveFocus(control, 1);
            } else if (event.key !== 'Escape' && event.key !== 'F1') {
                return;
            }
            event.preventDefault();
        });
    }

    // A field left is tidied by the core's rule.
    function normalize(field) {
        const normalized = core.normalizedNumberText(field.value);
        if (normalized === field.value) return;
        const caret = field.selectionStart;
        field.value = normalized;
        if (document.activeElement === field) field.setSelectionRange(caret, caret);
    }

    function wireNumberFields() {
        // Fields left before the core arrived are tidied when it does.
        const leftEarly = new Set();
        coreArrival.then(() => leftEarly.forEach((field) => {
            if (field !== document.activeElement) normalize(field);
        }));
        for (const field of document.querySelectorAll('input.number')) {
            // Typed characters are filtered; pasted and dropped text is taken as it is.
            field.addEventListener('beforeinput', (event) => {
                if (core && event.inputType === 'insertText' && event.data !== null &&
                    !core.acceptsTypedText(event.data)) {
                    event.preventDefault();
                }
            });
            // Characters composed with an input method are typed characters too: a composition
            // that brings others is undone when it ends.
            let beforeComposition = null;
            field.addEventListener('compositionstart', () => {
                beforeComposition = [field.value, field.selectionStart, field.selectionEnd];
            });
            field.addEventListener('compositionend', (event) => {
                if (core && beforeComposition && event.data &&
                    !core.acceptsTypedText(event.data)) {
                    const [value, start, end] = beforeComposition;
                    field.value = value;
                    field.setSelectionRange(start, end);
                }
                beforeComposition = null;
            });
            field.addEventListener('blur', () => {
                if (core) normalize(field);
                else leftEarly.add(field);
            });
        }
    }

    function wireFormActions(form) {
        // The presets belong to the press of the pointer: a selection from the keyboard, which
        // also raises a click, sets none.
        const presets = [['plainFabricControl', 'applyPlainFabricPreset'],
            ['laminatedControl', 'applyLaminatedPreset']];
        for (const [id, preset] of presets) {
            byId(id).addEventListener('pointerdown', (event) => {
                if (event.button === 0) withCore((c) => form.show(c[preset](form.read())));
            });
        }
        byId('clearButton').addEventListener('click', () => {
            withCore((c) => form.show(c.clearFields(form.read())));
        });
    }

    function fillBreaks(table, answer) {
        table.caption.textContent = answer.breaksHeading;
        table.tHead.rows[0].replaceChildren(...answer.breakColumns.map(({ text }) => {
            const heading = document.createElement('th');
            heading.scope = 'col';
            heading.textContent = text;
            return heading;
        }));
        table.tBodies[0].replaceChildren(...answer.breaks.map((priceBreak, index) => {
            const row = document.createElement('tr');
            if (index === answer.enteredBreak) row.className = 'entered';
            for (const text of [priceBreak.quantity, priceBreak.unitPriceText,
                priceBreak.orderTotal]) {
                row.insertCell().textContent = text;
            }
            return row;
        }));
    }

    function wireReport(form, letter) {
        const dialog = byId('reportDialog');
        let pressed = null;
        let focusBefore = null;
        let waiting = false;

        let quotes = null;
        const press = (arrived) => {
            waiting = false;
            quotes = arrived.quotes;
            if (dialog.open) return;
            pressed = form.read();
            const result = quotes.pressQuote(pressed, localLetterDate());
            const answer = JSON.parse(result.json);
            if (answer.error) throw new Error(answer.error);
            form.show(result.form);
            // A press before the book was shown: the address's choices are shown now, and the
            // press's own address replaces what the notice would say of them.
            letter.offer(core, quotes);
            form.tell([], []);
            const address = form.addressOf(pressed, quotes.version());
            if (location.hash !== address) history.pushState(null, '', address);
            byId('reportText').textContent = answer.report;
            fillBreaks(byId('priceBreaks'), answer);
            showDialogLetterParts(answer, byId('priceChart'), byId('cheaperOrder'));
            focusBefore = document.activeElement;
            dialog.showModal();
            byId('okButton').focus();
        };
        let arrived = null;
        quotesArrival.then((both) => { arrived = both; });
        byId('quoteButton').addEventListener('click', () => {
            if (arrived) press(arrived);
            else if (!waiting) {
                waiting = true;
                quotesArrival.then(press);
            }
        });
        dialog.addEventListener('close', () => {
            if (focusBefore && focusBefore.isConnected) focusBefore.focus();
        });
        // A choice changed in the dialog goes into the address of the quote it shows.
        letter.onChange = () => {
            if (!dialog.open) return;
            history.replaceState(null, '', form.addressOf(pressed, quotes.version()));
        };
        byId('printButton').addEventListener('click', () => {
            const made = quotes.letterHtml(pressed, letter.settings(localLetterDate()));
            if (made.error) throw new Error(made.error);
            printLetterHtml(made.html, dialog);
        });
    }

    // Opened from disk no worker may run; elsewhere it makes the page an app that opens offline.
    // Its first install downloads the whole site: only once the page is loaded and quiet.
    function registerServiceWorker() {
        if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
        const whenQuiet = window.requestIdleCallback || ((run) => setTimeout(run, 0));
        const register = () => whenQuiet(() => {
            // Each opening asks for a new build, which takes over at a later opening.
            navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
                .then((registration) => registration.update())
                .catch((error) => console.warn('bagquote: no offline copy', error));
        });
        if (document.readyState === 'complete') register();
        else window.addEventListener('load', register);
    }

    function start() {
        const form = new PageForm(JSON.parse(byId('startForm').textContent), byId('addressNotice'));
        const letter = new LetterChoices(
            { language: byId('letterLanguage'), currency: byId('letterCurrency') },
            byId('letterCurrencyChoice'));
        form.addPart(letter);
        // Every pick, also of the style already selected, runs the style pick.
        new StyleList(byId('style'), byId('styleList'),
            () => withCore((c) => form.show(c.applyStyleSelection(form.read()))));
        const showAddress = () => form.showAddress(location.hash);
        showAddress();
        wireKeyboard();
        wireNumberFields();
        wireFormActions(form);
        wireReport(form, letter);
        window.addEventListener('popstate', showAddress);
        window.addEventListener('hashchange', showAddress);
        performance.mark('bagquote-usable');
        // The focus goes to the quote button once the page is painted: focusing earlier would
        // make the script lay out the whole page itself, in one long task with its own work.
        // On a phone the page stays at its top.
        const focused = new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => {
            if (document.activeElement === document.body) {
                byId('quoteButton').focus({ preventScroll: true });
            }
            resolve();
        })));

        Promise.all([quotesArrival, focused]).then(([arrived]) => {
            showBook(arrived, form, letter);
            registerServiceWorker();
            performance.mark('bagquote-ready');
            document.documentElement.dataset.ready = 'true';
            // For the benchmark, which times the core in the page.
            window.bagquoteQuotes = arrived.quotes;
            window.bagquoteForm = form;
        }, (error) => {
            // Without the engine nothing can be quoted: say so where the address notice goes.
            console.error('bagquote: the engine could not be loaded', error);
            const notice = byId('addressNotice');
            notice.textContent = '报价程序未能载入，请检查网络后重新打开本页。';
            notice.hidden = false;
        });
    }

    start();
})();
