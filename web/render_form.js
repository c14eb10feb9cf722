// Writes the window's form into the page from the form table (as form_layout_json exports it):
// the controls' markup into index.html, and each control's place, font and colour into
// bagquote.css. The page's own parts (the phone's column, the dialog, the printed quote) stay in
// the two files; the generated parts go where their markers stand.
//   node web/render_form.js FORM_JSON PAGE_IN PAGE_OUT STYLE_IN STYLE_OUT
'use strict';

const fs = require('node:fs');

const [layoutFile, pageIn, pageOut, styleIn, styleOut] = process.argv.slice(2);

const escapeHtml = (text) => text.replace(/[&<>"]/g,
    (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// A page has no program to end; the dividers draw nothing.
const kLeftOut = new Set(['exitButton']);
const kLeftOutKinds = new Set(['divider']);
// The style list's closed box takes the name of the form member it shows, as every field does.
const kElementIds = { styleList: 'style' };
const kHeading = 'titleLabel';
const kRadioGroup = 'fabric';
const kPicture = { file: 'bag_picture.jpg', doubleDensity: 'bag_picture@2x.jpg' };

class PageForm {
    constructor(layout) {
        this.layout = layout;
        this.controls = layout.controls.filter((c) => !kLeftOut.has(c.id) &&
            !kLeftOutKinds.has(c.kind));
        this.names = new Map(layout.accessibleNames.map((row) => [row.control, row]));
        this.links = new Map(layout.links.map((row) => [row.control, row]));
        this.faces = new Map(layout.faces.map((face) => [face.name, face]));
        // A label that a link lies over, with the link: its runs of blanks make room for it.
        this.underLinks = new Map();
        for (const link of layout.links) {
            const box = layout.controls.find((c) => c.id === link.control);
            const under = layout.controls.find((c) => c.kind === 'label' && c.wordWrap &&
                contains(c, box));
            if (under) this.underLinks.set(under.id, box.id);
        }
    }

    // The element that takes a control's id on the page, and the one its box is.
    static elementId(control) {
        return kElementIds[control.id] || control.id;
    }

    static boxId(control) {
        return ['radioButton', 'checkBox'].includes(control.kind) ? `${control.id}Control`
            : PageForm.elementId(control);
    }

    captionOf(controlId) {
        return this.layout.controls.find((c) => this.names.get(c.id)?.captionLabel === controlId);
    }

    shown(control) {
        return control.text === '' && this.links.has(control.id)
            ? this.links.get(control.id).target : control.text;
    }
}

const contains = (outer, inner) => inner.left >= outer.left && inner.top >= outer.top &&
    inner.left + inner.width <= outer.left + outer.width &&
    inner.top + inner.height <= outer.top + outer.height;

// The markup of a label's text: runs of blanks that make room for the link over the label are
// spans of their own (a phone hides them), and what follows the last of them is drawn after the
// link.
function labelText(form, control) {
    const text = control.text.replace(/\r\n/g, '\n');
    if (!form.underLinks.has(control.id)) return escapeHtml(text);
    const parts = text.split(/( {2,})/);
    const closing = parts.pop();
    return parts.map((part, index) => (index % 2
        ? `<span class="blanks">${part}</span>` : escapeHtml(part))).join('') +
        `<span class="closing">${escapeHtml(closing)}</span>`;
}

function labelMarkup(form, control) {
    const text = labelText(form, control);
    const field = form.captionOf(control.id);
    if (field) {
        return `<label class="label caption" id="${control.id}" for="${PageForm.elementId(field)}">` +
            `${text}</label>`;
    }
    if (control.id === kHeading) return `<h1 class="label" id="${control.id}">${text}</h1>`;
    const note = control.wordWrap && control.text.includes('\n') ? ' note' : '';
    return `<div class="label${note}" id="${control.id}">${text}</div>`;
}

function linkMarkup(form, control) {
    const { target } = form.links.get(control.id);
    const newTab = /^https?:/.test(target) ? ' target="_blank" rel="noopener"' : '';
    return `<a class="link" id="${control.id}"${newTab} href="${escapeHtml(target)}">` +
        `${escapeHtml(form.shown(control))}</a>`;
}

function styleListMarkup(form, control) {
    const name = escapeHtml(form.names.get(control.id).name);
    const id = PageForm.elementId(control);
    return `<label class="hidden-caption" for="${id}">${name}</label>\n` +
        `<button type="button" class="drop-down" id="${id}" role="combobox" ` +
        `aria-haspopup="listbox" aria-expanded="false" aria-controls="${control.id}"></button>\n` +
        `<ul class="drop-down-list" id="${control.id}" role="listbox" aria-label="${name}" hidden>` +
        '</ul>';
}

function pictureMarkup(form, control) {
    const { name, description } = form.names.get(control.id);
    const [width, height] = form.layout.pictureSize;
    return `<div class="picture" id="${control.id}"><img src="${kPicture.file}" ` +
        `fetchpriority="high" srcset="${kPicture.file} 1x, ${kPicture.doubleDensity} 2x" ` +
        `width="${width}" height="${height}" alt="${escapeHtml(name)}" ` +
        `title="${escapeHtml(description)}"></div>`;
}

function controlMarkup(form, control) {
    const { id } = control;
    const text = escapeHtml(control.text);
    switch (control.kind) {
        case 'groupBox': return `<div class="frame" id="${id}"></div>`;
        case 'label': return control.visible ? labelMarkup(form, control) : '';
        case 'hyperlink': return linkMarkup(form, control);
        case 'radioButton':
            return `<label class="choice" id="${PageForm.boxId(control)}"><input type="radio" ` +
                `name="${kRadioGroup}" id="${id}">${text}</label>`;
        case 'checkBox':
            return `<label class="choice" id="${PageForm.boxId(control)}">` +
                `<input type="checkbox" id="${id}">${text}</label>`;
        case 'dropDownList': return styleListMarkup(form, control);
        case 'numberField':
            return control.visible
                ? `<input class="number" id="${id}" inputmode="decimal" autocomplete="off">`
                : `<input type="hidden" id="${id}">`;
        case 'pushButton': return `<button type="button" class="push" id="${id}">${text}</button>`;
        case 'pictureBox': return pictureMarkup(form, control);
        default: throw new Error(`form table: no markup for the kind ${control.kind} of ${id}`);
    }
}

// The faces as custom properties: on a phone, which has none of the Windows faces, only the
// faces that stand in for them (looking up missing faces costs a phone more than the layout).
const cssName = (face) => face.name.replace(/^@/, '');
const faceVariable = (form, name) => (name === form.layout.defaultFace
    ? 'var(--default-face)' : `var(--face-${cssName(form.faces.get(name))})`);

function faceRules(form, onPhone) {
    const used = new Set(form.controls.filter((c) => c.font && c.visible).map((c) => c.font.face));
    return form.layout.faces.filter((face) => used.has(face.name)).map((face) => {
        const [english, ...twins] = face.otherNames;
        const names = onPhone ? face.substitutes
            : [english, cssName(face), ...twins, ...face.substitutes].filter(Boolean);
        return `--face-${cssName(face)}: ${names.map((n) => `"${n}"`).join(', ')}, ` +
            `${face.lastResort};`;
    }).concat(onPhone ? [] : [`--default-face: ` +
        `var(--face-${cssName(form.faces.get(form.layout.defaultFace))});`]);
}

// The looks of each control, without weight of their own (:where), so that the page's own rules
// (a phone's larger fields, a darker red) win over them.
function lookRules(form) {
    const rules = [];
    for (const control of form.controls) {
        if (!control.font || !control.visible) continue;
        const link = form.links.get(control.id);
        const font = control.font;
        const selector = [PageForm.boxId(control)]
            .concat(control.kind === 'dropDownList' ? [control.id] : [])
            .map((id) => `#${id}`).join(', ');
        const weight = font.bold ? 'bold' : 'normal';
        const centred = control.alignment === 'centred' ? ' text-align: center;' : '';
        rules.push(`:where(${selector}) { font-family: ${faceVariable(form, font.face)}; ` +
            `font-size: ${font.pixelSize}px; font-weight: ${weight}; ` +
            `color: ${link ? link.normal : control.colour};${centred} }`);
        if (link) {
            rules.push(`:where(#${control.id}:visited) { color: ${link.visited}; }`,
                `:where(#${control.id}:hover) { color: ${link.hovered}; }`);
        }
    }
    for (const [labelId, linkId] of form.underLinks) {
        const label = form.layout.controls.find((c) => c.id === labelId);
        const closing = label.text.split(/ {2,}/).pop();
        const { face, pixelSize, bold } = label.font;
        rules.push(`:where(#${linkId})::after { content: "${closing}" / ""; ` +
            `color: ${label.colour}; font: ${bold ? 'bold ' : ''}${pixelSize}px ` +
            `${faceVariable(form, face)}; }`);
    }
    return rules;
}

// Every control at its place in the window's client area.
function placeRules(form) {
    return form.controls.filter((c) => c.visible).map((c) => `:where(#${PageForm.boxId(c)}) ` +
        `{ left: ${c.left}px; top: ${c.top}px; width: ${c.width}px; height: ${c.height}px; }`);
}

// Tab and Enter walk these elements, as the window's focus order walks its controls.
function focusOrder(form) {
    return form.layout.focusOrder.map((id) => form.controls.find((c) => c.id === id))
        .filter((control) => control && control.visible).map(PageForm.elementId);
}

// Each marker occurs once, or the build fails here. Lines take the marker's indentation.
function replaceMarker(text, marker, lines, file) {
    const parts = text.split(marker);
    if (parts.length !== 2) throw new Error(`${file}: the marker ${marker} not found once`);
    const indent = parts[0].slice(parts[0].lastIndexOf('\n') + 1);
    return parts[0] + lines.join(`\n${indent}`) + parts[1];
}

function renderPage(form, page) {
    page = replaceMarker(page, '<!-- form: controls -->',
        form.controls.map((c) => controlMarkup(form, c)).filter(Boolean), pageIn);
    return replaceMarker(page, 'data-focus-order=""',
        [`data-focus-order="${focusOrder(form).join(' ')}"`], pageIn);
}

function renderStyle(form, style) {
    style = replaceMarker(style, '/* form: faces */', faceRules(form, false), styleIn);
    style = replaceMarker(style, '/* form: faces on phones */', faceRules(form, true), styleIn);
    style = replaceMarker(style, '/* form: looks */', lookRules(form), styleIn);
    return replaceMarker(style, '/* form: places */', placeRules(form), styleIn);
}

try {
    const form = new PageForm(JSON.parse(fs.readFileSync(layoutFile, 'utf8')));
    fs.writeFileSync(pageOut, renderPage(form, fs.readFileSync(pageIn, 'utf8')));
    fs.writeFileSync(styleOut, renderStyle(form, fs.readFileSync(styleIn, 'utf8')));
} catch (error) {
    console.error(`render_form: ${error.message}`);
    process.exit(1);
}
