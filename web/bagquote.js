// The page's wiring: every control's event goes to the core (bagquote-core.js, the quote engine
// and report compiled to WebAssembly), and what the core gives back goes into the controls.
// Nothing here knows a price, a preset or a rule of the fields.
'use strict';

(() => {
    const byId = (id) => document.getElementById(id);

    // The order in which Tab and Enter walk the controls, wrapping round after the last.
    const kFocusOrder = ['quoteButton', 'quantity', 'width', 'height', 'side', 'gsm',
        'printColorsFB', 'printColorsSide', 'clearButton', 'style', 'plainFabric', 'laminated',
        'invoice'].map(byId);

    // The core passes a form as one text: the member values in the order of its member names,
    // each ended by a NUL. Each member is shown by the control with its name as id: a text by
    // the control's value, a choice ("1" or "0") by its mark.
    const splitText = (text) => text.split('\0').slice(0, -1);
    const joinText = (values) => values.map((value) => value + '\0').join('');
    const isChoice = (control) => control.type === 'radio' || control.type === 'checkbox';

    class PageForm {
        constructor(core) {
            this.names = splitText(core.formMemberNames());
            this.controls = this.names.map(byId);
        }

        read() {
            return joinText(this.controls.map((control) => (isChoice(control)
                ? (control.checked ? '1' : '0') : control.value)));
        }

        show(text) {
            splitText(text).forEach((value, index) => {
                const control = this.controls[index];
                if (isChoice(control)) control.checked = value === '1';
                else if (control.value !== value) control.value = value;
            });
        }

        // The form in the address: each member by its name.
        addressOf(text) {
            const values = splitText(text);
            return '#' + new URLSearchParams(this.names.map((name, i) => [name, values[i]]));
        }

        // The form an address holds; members it leaves out keep their values in `base`.
        atAddress(hash, base) {
            const parameters = new URLSearchParams(hash.slice(1));
            const values = splitText(base);
            return joinText(this.names.map((name, index) => parameters.get(name) ?? values[index]));
        }
    }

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

    function wireNumberFields(core) {
        for (const field of document.querySelectorAll('input.number')) {
            const limit = core.fieldLengthLimit(field.id);
            if (limit > 0) field.maxLength = limit;
            // Typed characters are filtered; pasted and dropped text is taken as it is.
            field.addEventListener('beforeinput', (event) => {
                if (event.inputType === 'insertText' && event.data !== null &&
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
                if (beforeComposition && event.data && !core.acceptsTypedText(event.data)) {
                    const [value, start, end] = beforeComposition;
                    field.value = value;
                    field.setSelectionRange(start, end);
                }
                beforeComposition = null;
            });
            field.addEventListener('blur', () => {
                const normalized = core.normalizedNumberText(field.value);
                if (normalized === field.value) return;
                const caret = field.selectionStart;
                field.value = normalized;
                field.setSelectionRange(caret, caret);
            });
        }
    }

    function wireFormActions(core, form) {
        // The presets belong to the press of the pointer: a selection from the keyboard, which
        // also raises a click, sets none.
        const presets = [['plainFabricControl', core.applyPlainFabricPreset],
            ['laminatedControl', core.applyLaminatedPreset]];
        for (const [id, preset] of presets) {
            byId(id).addEventListener('pointerdown', (event) => {
                if (event.button === 0) form.show(preset(form.read()));
            });
        }
        byId('clearButton').addEventListener('click', () => {
            form.show(core.clearFields(form.read()));
        });
    }

    function fillBreaks(table, answer) {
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

    // The order as entered, each member by its control's caption.
    function fillOrder(table, form, pressed) {
        const values = splitText(pressed);
        const rows = [];
        form.controls.forEach((control, index) => {
            if (!control.labels || control.labels.length === 0) return;  // the hidden price
            const row = document.createElement('tr');
            const head = document.createElement('th');
            head.scope = 'row';
            head.textContent = control.labels[0].textContent;
            row.append(head);
            row.insertCell().textContent = isChoice(control)
                ? (values[index] === '1' ? '是' : '否') : values[index];
            rows.push(row);
        });
        table.tBodies[0].replaceChildren(...rows);
    }

    function wireReport(core, form) {
        const dialog = byId('reportDialog');
        let pressed = '';
        let answer = null;
        let focusBefore = null;

        byId('quoteButton').addEventListener('click', () => {
            pressed = form.read();
            answer = JSON.parse(core.pressQuote(pressed));
            form.show(answer.form);
            const address = form.addressOf(pressed);
            if (location.hash !== address) history.pushState(null, '', address);
            byId('reportText').textContent = answer.report;
            fillBreaks(byId('priceBreaks'), answer);
            focusBefore = document.activeElement;
            dialog.showModal();
            byId('okButton').focus();
        });
        dialog.addEventListener('close', () => {
            if (focusBefore && focusBefore.isConnected) focusBefore.focus();
        });
        byId('printButton').addEventListener('click', () => {
            byId('printDate').textContent = new Date().toLocaleDateString('zh-CN');
            fillOrder(byId('printOrder'), form, pressed);
            byId('printReport').textContent = answer.report;
            fillBreaks(byId('printBreaks'), answer);
            window.print();
        });
    }

    function start(core) {
        const form = new PageForm(core);
        // Every pick, also of the style already selected, runs the style pick.
        new StyleList(byId('style'), byId('styleList'), splitText(core.styleNames()),
            () => form.show(core.applyStyleSelection(form.read())));
        const showAddress = () => form.show(form.atAddress(location.hash, core.initialForm()));
        showAddress();
        wireKeyboard();
        wireNumberFields(core);
        wireFormActions(core, form);
        wireReport(core, form);
        window.addEventListener('popstate', showAddress);
        window.addEventListener('hashchange', showAddress);

        const client = byId('client');
        client.inert = false;
        client.removeAttribute('aria-busy');
        // On a phone the page stays at its top.
        byId('quoteButton').focus({ preventScroll: true });
        performance.mark('bagquote-usable');
        document.documentElement.dataset.ready = 'true';
        // For the benchmark and the browser tests, which time and drive the core in the page.
        window.bagquoteCore = core;
        window.bagquoteForm = form;
    }

    createBagquoteCore().then(start);
})();
