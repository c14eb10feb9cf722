// The form as the page's controls show it. Each member of the form is shown by the control with
// its name as id: a text by the control's value, a choice ("1" or "0") by its mark. The form
// crosses to the core and back as an object with one property a member, so that no text can
// run into another.
//
// An address also names the price book its quote was made with, so that one opened where the
// page quotes with another book says so; an address without it (an older link) is taken as it is.
'use strict';

class PageForm {
    // `start`: the form at start, as the core gives it (written into the page when it is built).
    constructor(start, notice) {
        this.start = start;
        this.names = Object.keys(start);
        this.controls = this.names.map((name) => document.getElementById(name));
        this.notice = notice;
        this.bookVersion = null;  // not known until the page has its price book
        this.told = [[], [], null];
        this.parts = [];
    }

    // Another keeper of members of the address beside the form (the letter's choices): its
    // `names`; `show(parameters)` shows what an address gives and answers the names it could not
    // show (or tells them later through tellUnread); `describe(name)` names one in the notice
    // with what is shown instead; `pairs()` gives its members for a quote's address.
    addPart(part) {
        this.parts.push(part);
    }

    // Members of a part that it could show only once the page had the core and its book.
    tellUnread(names) {
        if (names.length > 0) this.tell([...this.told[0], ...names], this.told[1], this.told[2]);
    }

    // The address's member that names the price book, beside the form's members.
    static get bookMember() {
        return 'prices';
    }

    static isChoice(control) {
        return control.type === 'radio' || control.type === 'checkbox';
    }

    read() {
        const form = {};
        this.controls.forEach((control, index) => {
            form[this.names[index]] = PageForm.isChoice(control)
                ? (control.checked ? '1' : '0') : control.value;
        });
        return form;
    }

    show(form) {
        this.controls.forEach((control, index) => {
            const value = form[this.names[index]];
            if (typeof value !== 'string') return;
            if (PageForm.isChoice(control)) control.checked = value === '1';
            else if (control.value !== value) control.value = value;
        });
    }

    // The form in the address: each member by its name, and the price book's version.
    addressOf(form, bookVersion) {
        return '#' + new URLSearchParams([...this.names.map((name) => [name, form[name]]),
            [PageForm.bookMember, bookVersion], ...this.parts.flatMap((part) => part.pairs())]);
    }

    // The version of the book the page quotes with, which addresses opened are held against.
    useBookVersion(version) {
        this.bookVersion = version;
        this.tell(...this.told);
    }

    // Shows the form an address holds. A member it leaves out shows its start value; so does one
    // its control cannot show as given (a style that is no style, a line break in a field, both
    // fabrics), which the notice names with that start value, as it names the address's names
    // that are no member of the form.
    showAddress(hash) {
        const parameters = new URLSearchParams(hash.slice(1));
        const wanted = { ...this.start };
        for (const name of this.names) {
            const value = parameters.get(name);
            if (value !== null) wanted[name] = value;
        }
        this.show(wanted);
        const shown = this.read();
        const unread = new Set(this.names.filter((name) => shown[name] !== wanted[name]));
        // A radio button goes back to its start with its whole group.
        for (const name of [...unread]) {
            const group = document.getElementById(name).name;
            if (!group) continue;
            this.controls.forEach((control, index) => {
                if (control.type === 'radio' && control.name === group) unread.add(this.names[index]);
            });
        }
        for (const name of unread) wanted[name] = this.start[name];
        if (unread.size > 0) this.show(wanted);
        const partUnread = this.parts.flatMap((part) => part.show(parameters));
        const known = [...this.names, PageForm.bookMember, ...this.parts.flatMap((p) => p.names)];
        const strangers = [...new Set(parameters.keys())].filter((name) => !known.includes(name));
        this.tell([...unread, ...partUnread], strangers, parameters.get(PageForm.bookMember));
    }

    // `addressBook`: the version of the book the address's quote was made with, if it names one.
    tell(unread, strangers, addressBook = null) {
        this.told = [unread, strangers, addressBook];
        const parts = [];
        if (unread.length > 0) {
            const items = unread.map((name) => {
                const part = this.parts.find((keeper) => keeper.names.includes(name));
                if (part) return part.describe(name);
                const control = document.getElementById(name);
                const caption = control.labels && control.labels.length > 0
                    ? control.labels[0].textContent : name;
                const start = PageForm.isChoice(control)
                    ? (this.start[name] === '1' ? '选中' : '不选') : `“${this.start[name]}”`;
                return `${caption} ${start}`;
            });
            parts.push(`链接中有读不出的内容，以下各项已按初始值填写：${items.join('、')}。`);
        }
        if (strangers.length > 0) {
            parts.push(`链接中的 ${strangers.map((name) => `“${name}”`).join('、')} 不是报价单的项目，已略去。`);
        }
        if (addressBook !== null && this.bookVersion !== null && addressBook !== this.bookVersion) {
            parts.push(`此报价链接所用价格表为“${addressBook}”，本页现用“${this.bookVersion}”，单价可能不同。`);
        }
        // Unchanged, the notice is left alone: a page opened without an address writes nothing.
        const text = parts.join('');
        if (this.notice.textContent !== text) this.notice.textContent = text;
        this.notice.hidden = parts.length === 0;
    }
}
