// The keys of the page's controls and the typing in its number fields, as in the window: Tab,
// Shift+Tab and Enter walk the window's focus order; typed characters are filtered and a field
// left is tidied by the core's own rules, once the core is there (pasted text never is).
'use strict';

// Tab, Shift+Tab and Enter walk the focus order (written into the page from the window's form
// table), then the page's own controls below the window (`pageControls`: Tab alone, their keys
// are a button's), wrapping round after the last; Enter on a push button presses it (the style
// list's closed box is a button too, but Enter walks on from it); Escape and F1 do nothing.
function wireKeyboard(client, pageControls = []) {
    const windowOrder = client.dataset.focusOrder.split(' ')
        .map((id) => document.getElementById(id));
    const focusOrder = windowOrder.concat(pageControls);
    const moveFocus = (from, step) => {
        const count = focusOrder.length;
        focusOrder[(focusOrder.indexOf(from) + step + count) % count].focus();
    };
    const plainKey = (event) => !event.isComposing && !event.altKey && !event.ctrlKey &&
        !event.metaKey;
    client.addEventListener('keydown', (event) => {
        const control = event.target;
        if (!windowOrder.includes(control) || !plainKey(event)) return;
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
    for (const control of pageControls) {
        control.addEventListener('keydown', (event) => {
            if (event.key !== 'Tab' || !plainKey(event)) return;
            moveFocus(control, event.shiftKey ? -1 : 1);
            event.preventDefault();
        });
    }
}

// A field left is tidied by the core's rule.
function normalizeNumberField(core, field) {
    const normalized = core.normalizedNumberText(field.value);
    if (normalized === field.value) return;
    const caret = field.selectionStart;
    field.value = normalized;
    if (document.activeElement === field) field.setSelectionRange(caret, caret);
}

// `engine` is the ArrivingCore; a field left before the core arrived goes into `leftEarly`.
function wireNumberField(field, engine, leftEarly) {
    // Typed characters are filtered; pasted and dropped text is taken as it is.
    field.addEventListener('beforeinput', (event) => {
        if (engine.core && event.inputType === 'insertText' && event.data !== null &&
            !engine.core.acceptsTypedText(event.data)) {
            event.preventDefault();
        }
    });
    // Characters composed with an input method are typed characters too: a composition that
    // brings others is undone when it ends.
    let beforeComposition = null;
    field.addEventListener('compositionstart', () => {
        beforeComposition = [field.value, field.selectionStart, field.selectionEnd];
    });
    field.addEventListener('compositionend', (event) => {
        if (engine.core && beforeComposition && event.data &&
            !engine.core.acceptsTypedText(event.data)) {
            const [value, start, end] = beforeComposition;
            field.value = value;
            field.setSelectionRange(start, end);
        }
        beforeComposition = null;
    });
    field.addEventListener('blur', () => {
        if (engine.core) normalizeNumberField(engine.core, field);
        else leftEarly.add(field);
    });
}

function wireNumberFields(engine) {
    // Fields left before the core arrived are tidied when it does.
    const leftEarly = new Set();
    engine.arrival.then((core) => leftEarly.forEach((field) => {
        if (field !== document.activeElement) normalizeNumberField(core, field);
    }));
    for (const field of document.querySelectorAll('input.number')) {
        wireNumberField(field, engine, leftEarly);
    }
}
