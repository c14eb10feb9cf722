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
// yuan (offered only where the book has rates). Until the core and its book have arrived the
// page cannot know what it offers, so what the address or storage wants waits until then.
class LetterChoices {
    // `boxes`: the <select> of each member ("language", "currency"); `currencyChoice`: what
    // holds the currency's box and its caption, hidden when the book has no rates.
    constructor(boxes, currencyChoice) {
        this.boxes = boxes;
        this.currencyChoice = currencyChoice;
        this.names = Object.keys(boxes);
        this.offered = false;
        this.wanted = {};
        this.fromAddress = new Set();
        for (const name of this.names) {
            this.wanted[name] = LetterChoices.remembered(name);
            this.boxes[name].addEventListener('change', () => {
                LetterChoices.remember(name, this.boxes[name].value);
                this.onChange();
            });
        }
        this.onChange = () => {};
    }

    // The core's languages and the book's currencies, offered from now on, the first of each
    // (Chinese, yuan alone) at the start. Answers the address's members it could not show.
    offer(core, quotes) {
        if (this.offered) return [];
        this.offered = true;
        const option = (value, text) => new Option(text, value);
        this.boxes.language.replaceChildren(
            ...core.letterLanguages().map(({ code, name }) => option(code, name)));
        const currencies = quotes.currencies();
        this.boxes.currency.replaceChildren(option('', '仅人民币'),
            ...currencies.map((code) => option(code, `人民币 + ${code}`)));
        this.currencyChoice.hidden = currencies.length === 0;
        return this.showWanted();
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
        }
        return this.offered ? this.showWanted() : [];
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
