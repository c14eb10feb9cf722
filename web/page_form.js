// The form as the page's controls show it. Each member of the form is shown by the control with
// its name as id: a text by the control's value, a choice ("1" or "0") by its mark. The form
// crosses to the core and back as an object with one property a member, so that no text can
// run into another.
'use strict';

class PageForm {
    // `start`: the form at start, as the core gives it (written into the page when it is built).
    constructor(start, notice) {
        this.start = start;
        this.names = Object.keys(start);
        this.controls = this.names.map((name) => document.getElementById(name));
        this.notice = notice;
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

    // The form in the address: each member by its name.
    addressOf(form) {
        return '#' + new URLSearchParams(this.names.map((name) => [name, form[name]]));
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
        const strangers = [...new Set(parameters.keys())].filter((name) => !this.names.includes(name));
        this.tell([...unread], strangers);
    }

    tell(unread, strangers) {
        const parts = [];
        if (unread.length > 0) {
            const items = unread.map((name) => {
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
        this.notice.textContent = parts.join('');
        this.notice.hidden = parts.length === 0;
    }
}
