// Writes the form's start state into the page, from the core itself: each field's start text and
// length limit, the checked choices, the style list's items and its selection, the letter's
// languages, the built-in price book's version and currencies, the report's title and the start
// form as JSON for the page's script. The page so shows a filled-in form at its first paint and
// takes typing before the engine has arrived in the browser.
//   node web/render_start_state.js CORE_JS PAGE_IN PAGE_OUT
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const [coreScript, pageIn, pageOut] = process.argv.slice(2);

const escapeHtml = (text) => text.replace(/[&<>"]/g,
    (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// The page's own template: every id below occurs once, or the build fails here.
function replaceOnce(page, pattern, replacement, what) {
    const matches = page.match(new RegExp(pattern.source, 'g'));
    if (!matches || matches.length !== 1) throw new Error(`index.html: ${what} not found once`);
    return page.replace(pattern, replacement);
}

function render(core, page) {
    const start = core.initialForm();
    for (const name of core.formMemberNames()) {
        if (name === 'style') continue;
        const value = start[name];
        const tag = new RegExp(`<input\\b([^>]*)\\bid="${name}"`);
        const type = (page.match(tag) || [])[1] || '';
        let attributes;
        if (/type="(radio|checkbox)"/.test(type)) {
            attributes = value === '1' ? ' checked' : '';
        } else {
            const limit = core.fieldLengthLimit(name);
            attributes = ` value="${escapeHtml(value)}"` + (limit > 0 ? ` maxlength="${limit}"` : '');
        }
        page = replaceOnce(page, tag, (tagStart) => tagStart + attributes, `the control ${name}`);
    }
    const styles = core.styleNames();
    page = replaceOnce(page, /(<button\b[^>]*\bid="style"[^>]*>)(<\/button>)/,
        (_, open, close) => open + escapeHtml(start.style) + close, 'the style box');
    const items = styles.map((name, index) => `<li id="styleList-${index}" role="option" ` +
        `aria-selected="${name === start.style}">${escapeHtml(name)}</li>`).join('');
    page = replaceOnce(page, /(<ul\b[^>]*\bid="styleList"[^>]*>)(<\/ul>)/,
        (_, open, close) => open + items + close, 'the style list');
    // The letter's languages, and the currencies of the built-in book for the page to offer
    // until it has taken another book.
    const languages = core.letterLanguages().map(({ code, name }) =>
        `<option value="${escapeHtml(code)}">${escapeHtml(name)}</option>`).join('');
    page = replaceOnce(page, /(<select\b[^>]*\bid="letterLanguage"[^>]*>)(<\/select>)/,
        (_, open, close) => open + languages + close, 'the letter\'s languages');
    const quotes = new core.PageQuotes();
    page = replaceOnce(page, /<select\b[^>]*\bid="letterCurrency"/,
        (tag) => `${tag} data-currencies="${escapeHtml(quotes.currencies().join(' '))}"`,
        'the letter\'s currencies');
    // The built-in book's version, shown until the page has taken another book; the report's
    // title over the dialog and the caption of its print button.
    page = replaceOnce(page, /(<div\b[^>]*\bid="versionLabel"[^>]*>)(<\/div>)/,
        (_, open, close) => open + escapeHtml(quotes.version()) + close, 'the version line');
    page = replaceOnce(page, /(<h2\b[^>]*\bid="reportTitle"[^>]*>)(<\/h2>)/,
        (_, open, close) => open + escapeHtml(core.reportTitle()) + close, 'the report\'s title');
    page = replaceOnce(page, /(<button\b[^>]*\bid="printButton"[^>]*>)(<\/button>)/,
        (_, open, close) => open + escapeHtml(core.printLetterCaption()) + close,
        'the letter\'s print button');
    quotes.delete();
    // The saved quotes' captions: into every element that names one, and whole for the script.
    const captions = core.registerCaptions();
    page = page.replace(/(<(\w+)\b[^>]*\bdata-caption="(\w+)"[^>]*>)(<\/\2>)/g,
        (_, open, tag, name, close) => {
            if (!(name in captions)) throw new Error(`index.html: no caption ${name}`);
            return open + escapeHtml(captions[name]) + close;
        });
    page = replaceOnce(page, /<\/body>/, `<script type="application/json" id="registerCaptions">${
        JSON.stringify(captions).replace(/</g, '\\u003c')}</script>\n</body>`, 'the body');
    const json = JSON.stringify(start).replace(/</g, '\\u003c');
    return replaceOnce(page, /<\/body>/,
        `<script type="application/json" id="startForm">${json}</script>\n</body>`, 'the body');
}

// Node's fetch cannot read a file path; the core's loader would try it.
delete globalThis.fetch;
require(path.resolve(coreScript))().then((core) => {
    fs.writeFileSync(pageOut, render(core, fs.readFileSync(pageIn, 'utf8')));
}).catch((error) => {
    console.error(error);
    process.exit(1);
});
