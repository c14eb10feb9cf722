// The style list as the window has it: a closed box that shows the selected style, and a list
// that drops below it. A browser's own <select> tells nothing when the item that is already
// selected is picked again, yet the window runs its style pick on every pick; so the page draws
// its list itself.
//
// What counts as a pick: a click on an item of the opened list and Enter on its highlighted item,
// both also when that item is the selected one; on the closed box, as in the window, an arrow key,
// Home or End that changes the selection. Space, a click on the box, Alt+Down, Alt+Up and F4 open
// and close the list; Escape, Tab and a press elsewhere close it without a pick. Enter on the
// closed box is the page's: it moves the focus on, as on every control that is not a button.
'use strict';

class StyleList {
    // `box` is the closed box (a button, so that a label names it), `list` the element that drops
    // down, with the items (role "option", the selected one aria-selected) as the page was built
    // with them; `onPick` runs after each pick, with the new selection already in place.
    constructor(box, list, onPick) {
        this.box = box;
        this.list = list;
        this.onPick = onPick;
        this.options = [...list.querySelectorAll('[role=option]')];
        this.selected = this.options.findIndex((o) => o.getAttribute('aria-selected') === 'true');
        this.highlighted = -1;
        // The box's value is the selected style's text, as a <select>'s is: the form reads and
        // writes it there. A text that names no style leaves nothing selected.
        Object.defineProperty(box, 'value', {
            get: () => (this.selected < 0 ? '' : this.options[this.selected].textContent),
            set: (text) => this.select(this.options.findIndex((o) => o.textContent === text)),
        });
        this.wire();
    }

    wire() {
        this.box.addEventListener('click', () => (this.isOpen() ? this.close() : this.open()));
        this.box.addEventListener('keydown', (event) => this.handleKey(event));
        this.box.addEventListener('blur', () => this.close());
        // A press on the list leaves the focus on the box.
        this.list.addEventListener('mousedown', (event) => event.preventDefault());
        this.list.addEventListener('pointermove', (event) => {
            const index = this.options.indexOf(event.target.closest('[role=option]'));
            if (index >= 0) this.highlight(index);
        });
        this.list.addEventListener('click', (event) => {
            const index = this.options.indexOf(event.target.closest('[role=option]'));
            if (index >= 0) this.pick(index);
        });
        document.addEventListener('pointerdown', (event) => {
            if (!this.box.contains(event.target) && !this.list.contains(event.target)) {
                this.close();
            }
        });
        // The list stands where the box was when it opened.
        window.addEventListener('resize', () => this.close());
    }

    isOpen() {
        return !this.list.hidden;
    }

    // Below the box, at least as wide as it, in the box's own layout (the window's or the phone's).
    open() {
        const style = this.list.style;
        style.left = `${this.box.offsetLeft}px`;
        style.top = `${this.box.offsetTop + this.box.offsetHeight}px`;
        style.minWidth = `${this.box.offsetWidth}px`;
        this.list.hidden = false;
        this.box.setAttribute('aria-expanded', 'true');
        this.highlight(Math.max(this.selected, 0));
    }

    close() {
        if (!this.isOpen()) return;
        this.list.hidden = true;
        this.box.setAttribute('aria-expanded', 'false');
        this.box.removeAttribute('aria-activedescendant');
    }

    select(index) {
        this.selected = index;
        this.options.forEach((option, i) => option.setAttribute('aria-selected', String(i === index)));
        this.box.textContent = index < 0 ? '' : this.options[index].textContent;
    }

    highlight(index) {
        this.highlighted = index;
        this.options.forEach((option, i) => option.classList.toggle('highlighted', i === index));
        this.box.setAttribute('aria-activedescendant', this.options[index].id);
        this.options[index].scrollIntoView({ block: 'nearest' });
    }

    pick(index) {
        this.close();
        this.select(index);
        this.onPick();
    }

    // The item an arrow key, Home or End leads to from `index`, or undefined for another key.
    stepTo(index, key) {
        const last = this.options.length - 1;
        const targets = { ArrowUp: Math.max(index - 1, 0), ArrowDown: Math.min(index + 1, last),
            Home: 0, End: last };
        return targets[key];
    }

    handleKey(event) {
        if (event.ctrlKey || event.metaKey || event.isComposing) return;
        const open = this.isOpen();
        const arrow = event.key === 'ArrowDown' || event.key === 'ArrowUp';
        const target = this.stepTo(open ? this.highlighted : this.selected, event.key);
        if (event.key === 'F4' || (event.altKey && arrow)) {
            if (open) this.close();
            else this.open();
        } else if (event.altKey || event.shiftKey) {
            return;
        } else if (open && event.key === 'Enter') {
            this.pick(this.highlighted);
        } else if (open && event.key === 'Escape') {
            this.close();
        } else if (target !== undefined) {
            if (open) this.highlight(target);
            else if (target !== this.selected) this.pick(target);
        } else {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
    }
}
