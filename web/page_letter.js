// The quote letter of the report dialog. "打印报价单" prints the core's own letter (the same HTML
// that bagquote-cli --letter writes) for the form as pressed, on the page's local date, in the
// language and with the other currency chosen beside the button; the page adds nothing to it.
// The choices are remembered by the browser where it keeps storage, and a quote's address holds
// them beside the form: an address's choice that the page cannot offer is told, never guessed.
'use strict';

// Today in the browser's time zone as YYYY-MM-DD, the date a letter is made on.
function localLetterDate(now = new Date()) {
    const twoDigits = (number) => String(number).padStart(2, '0');
    return `${now.getFullYear()}-${twoDigits(now.getMonth() + 1)}-${twoDigits(now.getDate())}`;
}

// The dialog's part of the letter: its chart (the core's SVG) and the larger order that costs
// less, where the core found one.
function showDialogLetterParts(answer, chartBox, cheaperLine) {
    chartBox.innerHTML = answer.chart;
    chartBox.hidden = answer.chart === '';
    cheaperLine.textContent = answer.cheaperOrder;
    cheaperLine.hidden = answer.cheaperOrder === '';
}

// Prints a letter's HTML as it is, from a frame of its own inside `holder` that stays until the
// next letter (the browser may still be reading it for its print preview).
function printLetterHtml(html, holder) {
    const previous = document.getElementById('letterFrame');
    if (previous) previous.remove();
    const frame = document.createElement('iframe');
    frame.id = 'letterFrame';
    frame.className = 'letter-frame';
    frame.tabIndex = -1;
    frame.setAttribute('aria-hidden', 'true');
    frame.addEventListener('load', () => {
        frame.title = frame.contentDocument.title;
        frame.contentWindow.print();
    }, { once: true });
    frame.srcdoc = html;
    holder.append(frame);
}

// The letter's two choices: its language and a currency of the price book to show beside the
// yuan (offered only where the book has rates). The page is built with the languages and the
// built-in book's currencies; until the page knows the book it quotes with, no currency is offered
// and what an address wants waits. What the browser remembers is read at the first quote, not at the opening: opening the
// browser's storage may hold up the page.
class LetterChoices {
    // `boxes`: the <select> of each member ("language", "currency"), the currency's holding the
    // built-in book's codes (data-currencies); `currencyChoice`: what holds the currency's box
    // and its caption, hidden when the book has no rates.
    constructor(boxes, currencyChoice) {
        this.boxes = boxes;
        this.currencyChoice = currencyChoice;
        this.names = Object.keys(boxes);
        this.bookKnown = false;
        this.rememberedShown = false;
        this.wanted = {};
        this.fromAddress = new Set();
        // Members an address has given: what the browser remembers no longer applies to them.
        this.givenByAddress = new Set();
        for (const name of this.names) {
            this.wanted[name] = null;
            this.boxes[name].addEventListener('change', () => {
                LetterChoices.remember(name, this.boxes[name].value);
                this.onChange();
            });
        }
        this.onChange = () => {};
    }

    // The currencies of a book, yuan alone first.
    offerCurrencies(codes) {
        const option = (value, text) => new Option(text, value);
        this.boxes.currency.replaceChildren(option('', '仅人民币'),
            ...codes.map((code) => option(code, `人民币 + ${code}`)));
        this.currencyChoice.hidden = codes.length === 0;
    }

    // The book the page quotes with is known: `currencies` are its currencies, or null for the
    // built-in book's. Answers the address's members it could not show.
    useBook(currencies) {
        if (this.bookKnown) return [];
        this.bookKnown = true;
        this.offerCurrencies(currencies ||
            this.boxes.currency.dataset.currencies.split(' ').filter(Boolean));
        return this.showWanted();
    }

    // Before the first quote: the choices the browser remembers, where no address gave one.
    showRemembered() {
        if (this.rememberedShown) return;
        this.rememberedShown = true;
        for (const name of this.names) {
            if (this.givenByAddress.has(name)) continue;
            const value = LetterChoices.remembered(name);
            const box = this.boxes[name];
            if ([...box.options].some((item) => item.value === value)) box.value = value;
        }
    }

    showWanted() {
        const unread = [];
        for (const name of this.names) {
            const wanted = this.wanted[name];
            const box = this.boxes[name];
            if (wanted === null) continue;
            if ([...box.options].some((item) => item.value === wanted)) {
                box.value = wanted;
            } else {
                box.selectedIndex = 0;
                if (this.fromAddress.has(name)) unread.push(name);
            }
            this.wanted[name] = null;
        }
        this.fromAddress.clear();
        return unread;
    }

    // What an address gives for the choices; a member it leaves out keeps the choice shown.
    // Answers the members it could not show, once it can tell (else later, from offer()).
    show(parameters) {
        for (const name of this.names) {
            const value = parameters.get(name);
            if (value === null) continue;
            this.wanted[name] = value;
            this.fromAddress.add(name);
            this.givenByAddress.add(name);
        }
        return this.bookKnown ? this.showWanted() : [];
    }

    // The choices as a quote's address holds them.
    pairs() {
        return this.names.map((name) => [name, this.boxes[name].value]);
    }

    // How a notice names a choice and what it shows instead of the address's value.
    describe(name) {
        const box = this.boxes[name];
        const legend = box.closest('fieldset').querySelector('legend').textContent;
        return `${legend}${box.labels[0].textContent.trim()} “${box.options[0].textContent}”`;
    }

    // Storage the browser may refuse (a private window, cookies blocked): then nothing is
    // remembered and the choices start afresh at each opening.
    static storageKey(name) {
        return `bagquote.letter.${name}`;
    }

    static remembered(name) {
        try {
            return window.localStorage.getItem(LetterChoices.storageKey(name));
        } catch (refused) {
            return null;
        }
    }

    static remember(name, value) {
        try {
            window.localStorage.setItem(LetterChoices.storageKey(name), value);
        } catch (refused) {
            // Not remembered; the choice holds for this opening.
        }
    }

    settings(date) {
        return { language: this.boxes.language.value, currency: this.boxes.currency.value, date };
    }
}
