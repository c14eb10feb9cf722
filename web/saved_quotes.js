// "我的报价": the quotes the visitor saved from the report dialog ("保存报价", or by printing its
// letter), newest first, each reopened as it was saved (its report, price breaks and book
// version) with a note where the book in use today prices it differently, and each deleted on
// request. Where the browser refuses storage the page says saving is off and quotes as before.
'use strict';

// A saved time as the visitor's clock shows it: YYYY-MM-DD HH:MM.
function localSavedTime(isoTime) {
    const time = new Date(isoTime);
    const twoDigits = (number) => String(number).padStart(2, '0');
    return `${localLetterDate(time)} ${twoDigits(time.getHours())}:${twoDigits(time.getMinutes())}`;
}

class SavedQuotes {
    // `store`: a SavedQuoteStore; `captions`: the core's texts by name (registerCaptions);
    // `quotesArrival`: as the report dialog's, for today's price of a reopened quote.
    constructor(store, captions, quotesArrival) {
        const byId = (id) => document.getElementById(id);
        this.store = store;
        this.captions = captions;
        this.quotesArrival = quotesArrival;
        this.dialog = byId('savedQuotesDialog');
        this.rows = byId('savedQuotesTable').tBodies[0];
        this.focusBefore = null;
        this.off = false;
        if (!store.offered()) this.turnOff();
        byId('myQuotesButton').addEventListener('click', () => this.showList());
        this.dialog.addEventListener('close', () => {
            if (focusLeftBehind() && this.focusBefore && this.focusBefore.isConnected) {
                this.focusBefore.focus();
            }
        });
    }

    // Storage refused: said above the form and in the report dialog, whose save is then off.
    turnOff(reason) {
        if (reason) console.warn('bagquote: saving is off', reason);
        this.off = true;
        const notice = document.getElementById('savingNotice');
        notice.textContent = this.captions.savingOff;
        notice.hidden = false;
        document.getElementById('saveButton').disabled = true;
        document.getElementById('saveStatus').textContent = this.captions.savingOff;
    }

    // Saves a quote: resolves with its id, or null where storage is refused.
    async save(record) {
        if (this.off) return null;
        try {
            return await this.store.add(record);
        } catch (refused) {
            this.turnOff(refused);
            return null;
        }
    }

    async showList() {
        if (!this.dialog.open) {
            this.focusBefore = document.activeElement;
            this.dialog.showModal();
        }
        document.getElementById('savedQuoteView').hidden = true;
        // Nothing of an earlier look is shown while the list is read.
        this.rows.replaceChildren();
        document.getElementById('savedQuotesEmpty').hidden = true;
        let records = [];
        if (!this.off) {
            try {
                records = await this.store.all();
            } catch (refused) {
                this.turnOff(refused);
            }
        }
        this.fillRows(records);
        const first = this.rows.querySelector('button');
        (first || document.getElementById('savedQuotesClose')).focus();
    }

    fillRows(records) {
        const empty = document.getElementById('savedQuotesEmpty');
        empty.textContent = this.off ? this.captions.savingOff : this.captions.noSavedQuotes;
        empty.hidden = records.length > 0;
        document.getElementById('savedQuotesTable').hidden = records.length === 0;
        this.rows.replaceChildren(...records.map((record) => this.rowOf(record)));
    }

    rowOf(record) {
        const row = document.createElement('tr');
        row.dataset.id = String(record.id);
        const timeCell = row.insertCell();
        timeCell.id = `savedQuote-${record.id}`;
        timeCell.textContent = localSavedTime(record.savedAt);
        // Each cell names its column too, for a phone, where the head row is not shown.
        const { summary } = record;
        for (const [text, heading] of [[summary.styleAndSize, ''],
            [summary.quantity, this.captions.quantity],
            [summary.unitPrice, this.captions.unitPrice]]) {
            const cell = row.insertCell();
            cell.textContent = text;
            if (heading) cell.dataset.heading = heading;
        }
        const actions = row.insertCell();
        actions.className = 'saved-quote-actions';
        const button = (caption, act) => {
            const made = document.createElement('button');
            made.type = 'button';
            made.textContent = caption;
            made.setAttribute('aria-describedby', timeCell.id);
            made.addEventListener('click', act);
            actions.append(made);
        };
        button(this.captions.open, () => this.reopen(record));
        button(this.captions.delete, () => this.remove(record, row));
        return row;
    }

    // The quote as it was saved; beside it, today's unit price where the book in use prices the
    // same form otherwise.
    async reopen(record) {
        const byId = (id) => document.getElementById(id);
        const answer = record.answer;
        byId('savedQuoteTitle').textContent = localSavedTime(record.savedAt);
        byId('savedQuoteBook').textContent =
            `${this.captions.priceBook}：${record.summary.version}`;
        byId('savedQuoteReport').textContent = answer.report;
        fillBreaks(byId('savedQuoteBreaks'), answer);
        showDialogLetterParts(answer, byId('savedQuoteChart'), byId('savedQuoteCheaper'));
        const repriced = byId('savedQuoteRepriced');
        repriced.hidden = true;
        const view = byId('savedQuoteView');
        view.dataset.id = String(record.id);
        view.hidden = false;
        view.scrollIntoView({ block: 'start' });
        const { quotes } = await this.quotesArrival;
        const today = JSON.parse(quotes.savedSummary(record.form));
        if (today.unitPrice !== record.summary.unitPrice) {
            const { repricedStart, repricedMiddle, repricedEnd } = this.captions;
            repriced.textContent =
                `${repricedStart} ${today.version}${repricedMiddle} ${today.unitPrice}${repricedEnd}`;
            repriced.hidden = false;
        }
    }

    async remove(record, row) {
        const next = row.nextElementSibling || row.previousElementSibling;
        try {
            await this.store.remove(record.id);
        } catch (refused) {
            this.turnOff(refused);
            return;
        }
        row.remove();
        const view = document.getElementById('savedQuoteView');
        if (view.dataset.id === String(record.id)) view.hidden = true;
        if (next) {
            next.querySelector('button').focus();
        } else {
            this.fillRows([]);
            document.getElementById('savedQuotesClose').focus();
        }
    }
}
