// The page's quote letter from the WebAssembly core against bagquote-cli --letter: the whole
// HTML for a set of forms in both languages, with and without another currency of a book that
// has rates, on two dates; the report dialog's chart and cheaper order as the letter has them;
// and a letter the core cannot make (a language, a currency or a date it lacks) refused as the
// command line refuses it.
//   node tests/web/letter_matches_cli.js SITE_DIR BAGQUOTE_CLI
'use strict';

const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const [siteDir, cli] = process.argv.slice(2);

// Node 20 has a fetch() that cannot fetch a file path; the core's loader would try it.
delete globalThis.fetch;
const createCore = require(path.resolve(siteDir, 'bagquote-core.js'));

// Forms as command-line options over the start form, and the same as the page's members.
const kForms = [
    { name: 'the start form', options: {} },
    { name: 'a laminated order with invoice',
        options: { quantity: '10000', style: '折叠式钱包袋', fabric: 'laminated', invoice: true } },
    { name: 'an entered quantity between the standard ones', options: { quantity: '2500' } },
    { name: 'a larger order that costs less',
        options: { quantity: '4999', style: '平口袋(打孔无手提无侧面）' } },
    { name: 'full-width digits and a unit', options: { quantity: '３０００', width: '30cm' } },
    { name: 'markup in a field and a style that is none',
        options: { height: '<b>&"40', style: '<i>围裙</i>' } },
    { name: 'no quantity', options: { quantity: '' } },
    { name: 'a negative width: no price above 0 to chart', options: { width: '-1000' } },
    { name: 'a cleared form',
        options: { quantity: '', width: '', height: '', side: '', 'colors-fb': '' } },
];
const kMembers = { quantity: 'quantity', width: 'width', height: 'height', side: 'side',
    'colors-fb': 'printColorsFB', style: 'style' };

function pageForm(core, options) {
    const form = core.initialForm();
    for (const [option, value] of Object.entries(options)) {
        if (option === 'fabric') {
            form.plainFabric = value === 'plain' ? '1' : '0';
            form.laminated = value === 'laminated' ? '1' : '0';
        } else if (option === 'invoice') {
            form.invoice = '1';
        } else {
            form[kMembers[option]] = value;
        }
    }
    return form;
}

function cliArguments(options) {
    return Object.entries(options).map(([option, value]) =>
        (value === true ? `--${option}` : `--${option}=${value}`));
}

function cliLetter(formOptions, settings, bookFile) {
    const run = spawnSync(cli, [...cliArguments(formOptions), '--prices', bookFile, '--letter', '-',
        `--language=${settings.language}`, `--date=${settings.date}`,
        ...(settings.currency ? [`--currency=${settings.currency}`] : [])], { encoding: 'utf8' });
    return { status: run.status, out: run.stdout, err: run.stderr.trim() };
}

// The built-in book with two rates, as a factory adds them.
function bookWithRates(folder) {
    const book = JSON.parse(execFileSync(cli, ['--print-prices'], { encoding: 'utf8' }));
    book.version = '2026-汇率';
    book.exchangeRates = [{ currency: 'USD', perYuan: 0.1382, date: '2026-12-01' },
        { currency: 'EUR', perYuan: 0.1285, date: '2026-12-01' }];
    const file = path.join(folder, 'prices.json');
    fs.writeFileSync(file, JSON.stringify(book, null, 2));
    return file;
}

function wholeLetters(core, quotes, bookFile) {
    const differences = [];
    for (const { name, options } of kForms) {
        for (const language of ['zh', 'en']) {
            for (const currency of ['', 'USD', 'EUR']) {
                for (const date of ['2026-12-13', '2028-02-29']) {
                    const settings = { language, currency, date };
                    const label = `${name}, ${JSON.stringify(settings)}`;
                    const page = quotes.letterHtml(pageForm(core, options), settings);
                    const native = cliLetter(options, settings, bookFile);
                    if (native.status !== 0) {
                        differences.push(`${label}: the command line: ${native.err}`);
                    } else if (page.html !== native.out) {
                        differences.push(`${label}: the letters differ`);
                    }
                }
            }
        }
    }
    return differences;
}

// The dialog shows the Chinese letter's chart and cheaper order, character for character.
function dialogParts(core, quotes, bookFile) {
    const differences = [];
    let charts = 0;
    let cheaper = 0;
    for (const { name, options } of kForms) {
        const answer = JSON.parse(quotes.pressQuote(pageForm(core, options), '2026-12-13').json);
        const letter = cliLetter(options, { language: 'zh', currency: '', date: '2026-12-13' },
            bookFile).out;
        const svg = letter.match(/<svg[\s\S]*?<\/svg>\n/);
        if (answer.chart !== (svg ? svg[0] : '')) differences.push(`${name}: the dialog's chart`);
        const line = letter.match(/<p class="cheaper">(.*)<\/p>/);
        if (answer.cheaperOrder !== (line ? line[1] : '')) {
            differences.push(`${name}: the dialog's cheaper order "${answer.cheaperOrder}"`);
        }
        charts += answer.chart === '' ? 0 : 1;
        cheaper += answer.cheaperOrder === '' ? 0 : 1;
    }
    // The forms show both, and go without each.
    if (charts === 0 || charts === kForms.length) differences.push(`${charts} charts in all`);
    if (cheaper === 0 || cheaper === kForms.length) differences.push(`${cheaper} cheaper orders`);
    return differences;
}

function refusals(core, quotes, bookFile) {
    const differences = [];
    const cases = [{ language: 'zh', currency: 'GBP', date: '2026-12-13' },
        { language: 'en', currency: 'usd', date: '2026-12-13' },
        { language: 'zh', currency: '', date: '2026-02-30' },
        { language: 'zh', currency: '', date: '13.12.2026' }];
    for (const settings of cases) {
        const page = quotes.letterHtml(core.initialForm(), settings);
        const native = cliLetter({}, settings, bookFile);
        if (page.html !== undefined || `bagquote-cli: ${page.error}` !== native.err) {
            differences.push(
                `${JSON.stringify(settings)}: "${page.error}" against "${native.err}"`);
        }
    }
    for (const language of ['fr', '', 'ZH']) {
        const settings = { language, currency: '', date: '2026-12-13' };
        const page = quotes.letterHtml(core.initialForm(), settings);
        if (page.html !== undefined || !page.error) {
            differences.push(`the language "${language}" taken`);
        }
    }
    return differences;
}

async function main() {
    const core = await createCore();
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'bagquote-letter-'));
    const bookFile = bookWithRates(folder);
    const quotes = new core.PageQuotes();
    const refusal = quotes.useBook(fs.readFileSync(bookFile, 'utf8'));
    const differences = refusal ? [`the book with rates refused: ${refusal}`] : [];
    if (JSON.stringify(quotes.currencies()) !== '["USD","EUR"]') {
        differences.push(`the book's currencies: ${JSON.stringify(quotes.currencies())}`);
    }
    const builtIn = new core.PageQuotes();
    if (builtIn.currencies().length !== 0) differences.push('the built-in book has currencies');
    builtIn.delete();
    const languages = JSON.stringify(core.letterLanguages());
    if (languages !== '[{"code":"zh","name":"中文"},{"code":"en","name":"English"}]') {
        differences.push(`the letter's languages: ${languages}`);
    }
    differences.push(...wholeLetters(core, quotes, bookFile),
        ...dialogParts(core, quotes, bookFile), ...refusals(core, quotes, bookFile));
    quotes.delete();
    fs.rmSync(folder, { recursive: true });
    if (differences.length > 0) {
        console.error(`${differences.length} differences:\n` + differences.slice(0, 40).join('\n'));
        process.exit(1);
    }
    console.log(`The page's letters and dialog parts agree with bagquote-cli: ${kForms.length} ` +
        'forms, 2 languages, 3 currencies, 2 dates');
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
