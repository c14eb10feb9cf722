// The report dialog: a press of "点我报价" quotes the form in the core and shows the report, the
// price breaks with their chart and the cheaper order, puts the quote into the address and
// prints its letter. A press before the core and the price book have arrived is carried out
// when they do, on the form as it then stands. "保存报价" keeps the quote shown in the browser
// (saved_quotes.js), and so does printing its letter: each press is saved once.
'use strict';

// Whether a dialog just closed left the focus nowhere: the browser may have given it back already
// (Chromium does, before the close event), and a control focused since must keep it.
function focusLeftBehind() {
    return document.activeElement === null || document.activeElement === document.body;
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

class ReportDialog {
    // `quotesArrival` gives { quotes }: the quotes with the book in use; `savedQuotes` keeps
    // what is saved.
    constructor(form, letter, quotesArrival, savedQuotes) {
        const byId = (id) => document.getElementById(id);
        this.form = form;
        this.letter = letter;
        this.dialog = byId('reportDialog');
        this.pressed = null;  // the form of the quote shown
        this.quotes = null;
        this.answer = null;  // the core's answer to the press shown
        this.saving = null;  // the save of the press shown, once asked for
        this.savedQuotes = savedQuotes;
        this.focusBefore = null;
        let arrived = null;
        let waiting = false;
        quotesArrival.then((both) => { arrived = both; });
        byId('quoteButton').addEventListener('click', () => {
            if (arrived) this.press(arrived);
            else if (!waiting) {
                waiting = true;
                quotesArrival.then((both) => {
                    waiting = false;
                    this.press(both);
                });
            }
        });
        this.dialog.addEventListener('close', () => {
            if (focusLeftBehind() && this.focusBefore && this.focusBefore.isConnected) {
                this.focusBefore.focus();
            }
        });
        // A choice changed in the dialog goes into the address of the quote it shows.
        letter.onChange = () => {
            if (!this.dialog.open) return;
            history.replaceState(null, '', form.addressOf(this.pressed, this.quotes.version()));
        };
        byId('printButton').addEventListener('click', () => this.print());
        byId('saveButton').addEventListener('click', () => this.save(null));
    }

    press({ quotes }) {
        this.quotes = quotes;
        if (this.dialog.open) return;
        const form = this.form;
        this.pressed = form.read();
        const result = quotes.pressQuote(this.pressed, localLetterDate());
        const answer = JSON.parse(result.json);
        if (answer.error) throw new Error(answer.error);
        form.show(result.form);
        this.answer = answer;
        this.saving = null;
        if (!this.savedQuotes.off) document.getElementById('saveStatus').textContent = '';
        // A press before the book was shown: the address's choices are shown now, and the
        // press's own address replaces what the notice would say of them.
        this.letter.useBook(bookCurrencies(quotes));
        this.letter.showRemembered();
        form.tell([], []);
        const address = form.addressOf(this.pressed, quotes.version());
        if (location.hash !== address) history.pushState(null, '', address);
        this.show(answer);
    }

    show(answer) {
        const byId = (id) => document.getElementById(id);
        byId('reportText').textContent = answer.report;
        fillBreaks(byId('priceBreaks'), answer);
        showDialogLetterParts(answer, byId('priceChart'), byId('cheaperOrder'));
        this.focusBefore = document.activeElement;
        this.dialog.showModal();
        // On a phone the dialog is taller than the screen: it opens at its top, where the unit
        // price is, with "确定" focused but not scrolled to.
        byId('okButton').focus({ preventScroll: true });
        this.dialog.scrollTop = 0;
    }

    print() {
        const made = this.quotes.letterHtml(this.pressed, this.letter.settings(localLetterDate()));
        if (made.error) throw new Error(made.error);
        printLetterHtml(made.html, this.dialog);
        this.save(this.letter.settings(localLetterDate()));
    }

    // Keeps the quote shown, as it was pressed and answered, with the book's version and what
    // the list shows of it; `letterSettings` are those of its printed letter, or null.
    save(letterSettings) {
        if (this.saving) return this.saving;
        const record = {
            savedAt: new Date().toISOString(),
            form: this.pressed,
            answer: this.answer,
            summary: JSON.parse(this.quotes.savedSummary(this.pressed)),
            letter: letterSettings,
        };
        this.saving = this.savedQuotes.save(record).then((id) => {
            if (id !== null) {
                document.getElementById('saveStatus').textContent =
                    this.savedQuotes.captions.savedQuote;
            }
            return id;
        });
        return this.saving;
    }
}
