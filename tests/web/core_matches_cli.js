// The WebAssembly core of the web page against the native command line: the worked examples and
// thousands of generated forms, quoted by both, must agree in every figure (as exact doubles),
// every field text and every byte of the report; price breaks in every unit price and total.
// The page's core gives a press's report and breaks; the figures, the quote's JSON and the
// breaks' JSON come from the tests' own module (TEST_CORE_DIR/bagquote-test-core.js), built from
// the same engine, report and form crossing.
//   node tests/web/core_matches_cli.js SITE_DIR TEST_CORE_DIR BAGQUOTE_CLI [FORM_COUNT]
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const [siteDir, testCoreDir, cli, formCountArgument] = process.argv.slice(2);
const kFormCount = Number(formCountArgument ?? 2400);
// The page's date, which a press's price breaks do not depend on.
const kLetterDate = '2026-12-13';

// Node 20 has a fetch() that cannot fetch a file path; the core's loader would try it.
delete globalThis.fetch;
const createCore = require(path.resolve(siteDir, 'bagquote-core.js'));
const createTestCore = require(path.resolve(testCoreDir, 'bagquote-test-core.js'));

const kStyles = ['普通带手提带侧面', '普通带手提不带侧面', '普通打孔带侧面', '平口袋(打孔无手提无侧面）',
    '折叠式钱包袋', '面粉袋', '围裙'];
const kFields = ['quantity', 'width', 'height', 'side', 'gsm', 'clothPrice', 'printColorsFB',
    'printColorsSide'];
const kOptionOf = {
    quantity: 'quantity', width: 'width', height: 'height', side: 'side', gsm: 'gsm',
    clothPrice: 'cloth-price', printColorsFB: 'colors-fb', printColorsSide: 'colors-side',
};
const kFabrics = {
    plain: ['1', '0'], laminated: ['0', '1'], none: ['0', '0'],
};

// Texts a field may hold: everyday numbers, empty, zero, huge, negative, full-width, hostile.
const kTexts = {
    everyday: ['2000', '30', '40', '8', '80', '12', '1', '0', '5', '10000', '3000', '12.5', '0.5',
        '1.5', '45', '33.3', '2', '4', '6', '100', '11.1', '25', '35', '50'],
    edges: ['', '0', '000', '-', '.', '-0', '0.0000001', '1e308', '1e400', '-1e400', '99999999999999',
        '18446744073709551616', '4999.99999999', '5000.0000001', '-5', '-2000', '1e-320', '.5',
        '2000.', '1.2.3', '12-3', '7e2', '1E3', '1d2', '  42', '\t7'],
    fullWidth: ['２０００', '３０', '１．５', '－５', '８０', '　１２', '１２ａｂｃ', '５０００'],
    hostile: ['abc', '12abc', '30cm', '1,000', '+5', '0x10', 'NaN', 'inf', 'Infinity', '--5',
        '"quoted"', 'a,b', '\'', '\\', '<b>', '数量', '😀', '１２😀', '\u00a0', '\u200b3',
        '9'.repeat(400), '1'.repeat(40) + '.' + '5'.repeat(40)],
};
const kPools = Object.values(kTexts);

// A small deterministic generator, so that a failure can be reproduced.
function generator(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function generatedForms(count) {
    const random = generator(20261212);
    const pick = (list) => list[Math.floor(random() * list.length)];
    const forms = [];
    for (let index = 0; index < count; ++index) {
        const form = { texts: {}, style: kStyles[index % kStyles.length],
            fabric: Object.keys(kFabrics)[Math.floor(index / kStyles.length) % 3],
            invoice: index % 2 === 1 };
        for (const field of kFields) {
            // Mostly everyday texts, so that most quotes are ordinary ones; every pool often.
            form.texts[field] = pick(random() < 0.6 ? kTexts.everyday : pick(kPools));
        }
        if (index % 97 === 0) form.style = pick(['xx', '面粉', '围裙 ', '普通带手提带侧面\u3000']);
        forms.push(form);
    }
    return forms;
}

// The worked examples: the initial form, the cleared form, quantity 0 with and without the
// invoice, a flour bag, a laminated order, full-width digits.
function workedExamples() {
    const initial = { quantity: '2000', width: '30', height: '40', side: '8', gsm: '80',
        clothPrice: '12', printColorsFB: '1', printColorsSide: '0' };
    const example = (changes, style = kStyles[0], fabric = 'plain', invoice = false) => (
        { texts: { ...initial, ...changes }, style, fabric, invoice });
    return [
        example({}),
        example({ quantity: '', width: '', height: '', side: '', printColorsFB: '' }),
        example({ quantity: '', width: '', height: '', side: '', printColorsFB: '' }, kStyles[0],
            'plain', true),
        example({ quantity: '0' }),
        example({ quantity: '0' }, kStyles[0], 'plain', true),
        example({}, '面粉袋'),
        example({ quantity: '10000', printColorsFB: '5', printColorsSide: '5' }, kStyles[0],
            'laminated'),
        example({ quantity: '５０００', width: '３０' }, '平口袋(打孔无手提无侧面）', 'laminated', true),
        example({ side: '' }),
        example({ height: '33.3' }),
    ];
}

// The form as the page hands it to the core: one property a member.
function coreForm(form) {
    const [plainFabric, laminated] = kFabrics[form.fabric];
    return { ...form.texts, style: form.style, plainFabric, laminated,
        invoice: form.invoice ? '1' : '0' };
}

function cliOptions(form) {
    const options = kFields.map((field) => `--${kOptionOf[field]}=${form.texts[field]}`);
    options.push(`--style=${form.style}`, `--fabric=${form.fabric}`);
    if (form.invoice) options.push('--invoice');
    return options;
}

function csvCell(text) {
    return '"' + text.replaceAll('"', '""') + '"';
}

function batchCsv(forms) {
    const header = [...kFields.map((field) => kOptionOf[field]), 'style', 'fabric', 'invoice'];
    const rows = forms.map((form) => [...kFields.map((field) => form.texts[field]), form.style,
        form.fabric, form.invoice ? 'yes' : 'no'].map(csvCell).join(','));
    return [header.join(','), ...rows].join('\r\n') + '\r\n';
}

// The command line's standard output; its warnings about suspect cells go unread.
function runCli(args, input) {
    return execFileSync(cli, args, { input, maxBuffer: 1 << 30, stdio: ['pipe', 'pipe', 'ignore'] })
        .toString('utf8');
}

// Figures as exact doubles: JSON reads the shortest round-trip text back to the same double;
// "Infinity", "-Infinity" and "NaN" are strings.
function sameFigure(a, b) {
    return typeof a === typeof b && (typeof a === 'string' ? a === b : Object.is(a, b));
}

function differencesOf(label, native, wasm) {
    const found = [];
    if (Buffer.compare(Buffer.from(native.report), Buffer.from(wasm.report)) !== 0) {
        found.push(`${label}: report\n  native ${JSON.stringify(native.report)}\n  wasm   ${JSON.stringify(wasm.report)}`);
    }
    for (const key of ['title', 'unitPriceText']) {
        if (native[key] !== wasm[key]) found.push(`${label}: ${key} ${native[key]} / ${wasm[key]}`);
    }
    if (JSON.stringify(native.priceBook) !== JSON.stringify(wasm.priceBook)) {
        found.push(`${label}: priceBook ${JSON.stringify(native.priceBook)} / ` +
            JSON.stringify(wasm.priceBook));
    }
    const names = new Set([...Object.keys(native.figures), ...Object.keys(wasm.figures)]);
    for (const name of names) {
        if (!sameFigure(native.figures[name], wasm.figures[name])) {
            found.push(`${label}: figure ${name} ${native.figures[name]} / ${wasm.figures[name]}`);
        }
    }
    assert.equal(Object.keys(native.figures).length, 25, 'every figure of a quote is compared');
    for (const name of new Set([...Object.keys(native.fields), ...Object.keys(wasm.fields)])) {
        if (native.fields[name] !== wasm.fields[name]) {
            found.push(`${label}: field ${name} ${JSON.stringify(native.fields[name])} / ` +
                JSON.stringify(wasm.fields[name]));
        }
    }
    return found;
}

function breakQuantityTable(quotes) {
    // The entered quantity goes into its place among the standard ones, once; a quantity that is
    // not a whole number of bags from 1 to 1e9 is not added.
    const cases = [
        ['2000', ['1000', '2000', '3000', '5000', '10000', '20000'], 1],
        ['2500', ['1000', '2000', '2500', '3000', '5000', '10000', '20000'], 2],
        ['500', ['500', '1000', '2000', '3000', '5000', '10000', '20000'], 0],
        ['50000', ['1000', '2000', '3000', '5000', '10000', '20000', '50000'], 6],
        ['２５００', ['1000', '2000', '2500', '3000', '5000', '10000', '20000'], 2],
        ['1e9', ['1000', '2000', '3000', '5000', '10000', '20000', '1000000000'], 6],
        ['2500.5', ['1000', '2000', '3000', '5000', '10000', '20000'], -1],
        ['', ['1000', '2000', '3000', '5000', '10000', '20000'], -1],
        ['0', ['1000', '2000', '3000', '5000', '10000', '20000'], -1],
        ['-2000', ['1000', '2000', '3000', '5000', '10000', '20000'], -1],
        ['1e10', ['1000', '2000', '3000', '5000', '10000', '20000'], -1],
    ];
    const failures = [];
    for (const [quantity, expected, enteredIndex] of cases) {
        const form = workedExamples()[0];
        form.texts.quantity = quantity;
        const answer = JSON.parse(quotes.pressQuote(coreForm(form), kLetterDate).json);
        const quantities = answer.breaks.map((row) => row.quantity);
        if (JSON.stringify(quantities) !== JSON.stringify(expected) ||
            answer.enteredBreak !== enteredIndex) {
            failures.push(`price breaks for quantity ${JSON.stringify(quantity)}: ` +
                `${quantities} (entered at ${answer.enteredBreak})`);
        }
    }
    return failures;
}

// What the page shows of a press against the same form's breaks in --json --breaks form: every
// unit price and order total of the breaks' rows.
function breakDifferences(label, pressed, breaksJson) {
    const found = [];
    JSON.parse(breaksJson).forEach((row, at) => {
        const shown = pressed.breaks[at];
        if (row.unitPriceText !== shown.unitPriceText || row.orderTotal !== shown.orderTotal) {
            found.push(`${label}: price break ${row.quantity} ${row.unitPriceText}/` +
                `${row.orderTotal} shown as ${shown.unitPriceText}/${shown.orderTotal}`);
        }
    });
    return found;
}

// A book of the factory's own, taken by the page's core as by bagquote-cli --prices, quotes the
// same; a book either refuses leaves the core with the book it had.
function anotherBook(core, testCore, forms) {
    const book = JSON.parse(runCli(['--print-prices']));
    book.version = 'another book';
    book.areaChargePerSquareMetre += 0.25;
    book.printing.otherRate += 0.01;
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'bagquote-book-'));
    const file = path.join(folder, 'prices.json');
    fs.writeFileSync(file, JSON.stringify(book, null, 2));
    const quotes = new core.PageQuotes();
    const testQuotes = new testCore.TestQuotes();
    const found = [];
    const refusal = quotes.useBook(fs.readFileSync(file, 'utf8'));
    if (refusal !== '' || quotes.version() !== book.version ||
        testQuotes.useBook(fs.readFileSync(file, 'utf8')) !== '') {
        found.push(`another book not taken: ${refusal}`);
    }
    forms.forEach((form, index) => {
        const label = `another book, single ${index}`;
        const native = JSON.parse(runCli(['--prices', file, ...cliOptions(form), '--json']));
        found.push(...differencesOf(label, native,
            JSON.parse(testQuotes.quoteJson(coreForm(form)))));
        const pressed = JSON.parse(quotes.pressQuote(coreForm(form), kLetterDate).json);
        if (pressed.report !== native.report) found.push(`${label}: the press's report`);
    });
    const refused = quotes.useBook('{"version": "no prices"}');
    if (refused === '' || quotes.version() !== book.version) {
        found.push(`a bad book: "${refused}", then the version ${quotes.version()}`);
    }
    fs.rmSync(folder, { recursive: true });
    quotes.delete();
    testQuotes.delete();
    return found;
}

// Generated forms through one batch run of the command line, one JSON line a form, each quoted
// as the window would quote it (--as-typed). A batch line holds the quote's members between its
// own (line first, then fabric, invoice, orderTotal and the input columns). The page's press of
// each form gives the same report, and the breaks its letter quotes.
function generatedFormDifferences(quotes, testQuotes, forms) {
    const differences = [];
    const lines = runCli(['--batch', '-', '--json', '--as-typed'], batchCsv(forms))
        .trimEnd().split('\n');
    assert.equal(lines.length, forms.length, 'the command line quotes every generated form');
    forms.forEach((form, index) => {
        const label = `form ${index} ${JSON.stringify(form)}`;
        const wasm = testQuotes.quoteJson(coreForm(form));
        const quoteMembers = wasm.slice(1, -1);
        const native = JSON.parse(lines[index]);
        if (!lines[index].startsWith(`{"line":${index + 2},${quoteMembers},`)) {
            const found = differencesOf(label, native, JSON.parse(wasm));
            differences.push(...(found.length > 0 ? found : [`form ${index}: JSON text differs`]));
        }
        const pressed = JSON.parse(quotes.pressQuote(coreForm(form), kLetterDate).json);
        if (pressed.report !== native.report) differences.push(`${label}: the press's report`);
        const quantities = pressed.breaks.map((row) => row.quantity).join(',');
        differences.push(...breakDifferences(label, pressed,
            testQuotes.priceBreaksJson(coreForm(form), quantities)));
    });
    return differences;
}

// The worked examples and some generated forms, one command line each, with their price breaks,
// through the page's own press of the quote button and through the tests' module.
function singleDifferences(quotes, testQuotes, singles) {
    const differences = [];
    singles.forEach((form, index) => {
        const label = `single ${index} ${JSON.stringify(form)}`;
        const native = JSON.parse(runCli([...cliOptions(form), '--json']));
        differences.push(...differencesOf(label, native,
            JSON.parse(testQuotes.quoteJson(coreForm(form)))));

        const pressed = JSON.parse(quotes.pressQuote(coreForm(form), kLetterDate).json);
        if (pressed.report !== native.report) differences.push(`${label}: the press's report`);
        const quantities = pressed.breaks.map((row) => row.quantity).join(',');
        // --breaks sets the quantity itself.
        const options = cliOptions(form).filter((option) => !option.startsWith('--quantity='));
        const nativeBreaks = runCli([...options, '--json', `--breaks=${quantities}`]);
        if (nativeBreaks.trimEnd() !== testQuotes.priceBreaksJson(coreForm(form), quantities)) {
            differences.push(`${label}: price breaks JSON`);
        }
        differences.push(...breakDifferences(label, pressed, nativeBreaks));
    });
    return differences;
}

async function main() {
    const [core, testCore] = await Promise.all([createCore(), createTestCore()]);
    const quotes = new core.PageQuotes();
    const testQuotes = new testCore.TestQuotes();
    const forms = generatedForms(kFormCount);
    const singles = [...workedExamples(), ...forms.filter((form, index) => index % 40 === 0)];
    const differences = [
        ...generatedFormDifferences(quotes, testQuotes, forms),
        ...singleDifferences(quotes, testQuotes, singles),
        ...breakQuantityTable(quotes),
        ...anotherBook(core, testCore, singles),
    ];

    if (differences.length > 0) {
        console.error(`${differences.length} differences:\n` + differences.slice(0, 40).join('\n'));
        process.exit(1);
    }
    console.log(`WebAssembly core and bagquote-cli agree: ${forms.length} generated forms, each ` +
        `also pressed with its price breaks, ${singles.length} single quotes with their price ` +
        'breaks, no differences');
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
