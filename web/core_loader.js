// Brings the engine (bagquote-core.js and its WebAssembly) into the page without holding up its
// first paint: the loader script is added when the page asks for it, and the WebAssembly is
// fetched at the same time and compiled while it downloads. Where streaming compilation is refused
// (a host that sends .wasm with another type) the downloaded bytes are compiled instead; a page
// opened from disk may not fetch at all, so there the bytes come as a script.
'use strict';

function loadBagquoteCore() {
    const addScript = (src) => new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = src;
        script.onload = resolve;
        script.onerror = () => reject(new Error(`${src} could not be loaded`));
        document.head.append(script);
    });

    async function instantiate(answer, imports) {
        if (!answer.ok) throw new Error(`bagquote-core.wasm: ${answer.status}`);
        try {
            return await WebAssembly.instantiateStreaming(answer.clone(), imports);
        } catch (refused) {
            return WebAssembly.instantiate(await answer.arrayBuffer(), imports);
        }
    }

    const fromDisk = location.protocol === 'file:';
    const bytes = fromDisk
        ? addScript('bagquote-core-wasm.js').then(() => Uint8Array.from(
            atob(self.bagquoteCoreWasm), (character) => character.charCodeAt(0)))
        : fetch('bagquote-core.wasm', { credentials: 'same-origin' });
    return new Promise((resolve, reject) => {
        addScript('bagquote-core.js').then(() => createBagquoteCore({
            instantiateWasm(imports, receive) {
                const compiled = fromDisk
                    ? bytes.then((wasm) => WebAssembly.instantiate(wasm, imports))
                    : bytes.then((answer) => instantiate(answer, imports));
                compiled.then((result) => receive(result.instance, result.module), reject);
                return {};
            },
        })).then(resolve, reject);
    });
}

// The engine as it arrives: `core` is null until then. It is fetched once `start` has resolved.
class ArrivingCore {
    constructor(start) {
        this.core = null;
        this.arrival = start.then(loadBagquoteCore).then((core) => {
            this.core = core;
            return core;
        });
    }

    // Runs an action with the core at once when it is there, else when it arrives.
    withCore(action) {
        return this.core ? action(this.core) : this.arrival.then(action);
    }
}
