// The quotes a visitor saves, kept in this browser's IndexedDB and nowhere else: nothing of them
// is ever sent. The database is opened at its first use, not at the page's start. A browser may
// refuse it (no IndexedDB, a private window, storage blocked): then every use fails with the
// browser's reason, and the page quotes on without saving.
'use strict';

class SavedQuoteStore {
    // `factory`: the browser's indexedDB, or undefined where it has none.
    constructor(factory) {
        this.factory = factory;
        this.opening = null;
    }

    static get databaseName() { return 'bagquote-saved-quotes'; }
    static get storeName() { return 'quotes'; }

    // Whether the browser offers storage at all; it may still refuse it at the first use.
    offered() {
        return Boolean(this.factory);
    }

    open() {
        if (!this.opening) {
            this.opening = new Promise((resolve, reject) => {
                if (!this.factory) {
                    reject(new Error('IndexedDB is not offered'));
                    return;
                }
                const request = this.factory.open(SavedQuoteStore.databaseName, 1);
                request.onupgradeneeded = () => {
                    request.result.createObjectStore(SavedQuoteStore.storeName,
                        { keyPath: 'id', autoIncrement: true });
                };
                request.onsuccess = () => resolve(request.result);
                request.onerror = () => reject(request.error);
                request.onblocked = () => reject(new Error('IndexedDB is blocked'));
            });
        }
        return this.opening;
    }

    // One request in a transaction of its own; resolves with its result once the transaction
    // has committed, so that a save that resolved is kept.
    async run(mode, makeRequest) {
        const database = await this.open();
        return new Promise((resolve, reject) => {
            const transaction = database.transaction(SavedQuoteStore.storeName, mode);
            const request = makeRequest(transaction.objectStore(SavedQuoteStore.storeName));
            transaction.oncomplete = () => resolve(request.result);
            transaction.onerror = () => reject(transaction.error);
            transaction.onabort = () => reject(transaction.error || new Error('aborted'));
        });
    }

    // Resolves with the new quote's id.
    add(record) {
        return this.run('readwrite', (store) => store.add(record));
    }

    // Every saved quote, the newest first (by its time, then the later saved).
    async all() {
        const records = await this.run('readonly', (store) => store.getAll());
        return records.sort((a, b) => (a.savedAt === b.savedAt ? b.id - a.id
            : (a.savedAt < b.savedAt ? 1 : -1)));
    }

    remove(id) {
        return this.run('readwrite', (store) => store.delete(id));
    }
}
