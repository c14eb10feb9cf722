// Brings the engine (bagquote-core.js and its WebAssembly) into the page without holding up its
// first paint. The page's HTML has the browser fetch both files beside the page's own (preload
// links, which cost the page's thread nothing); once the page has been painted the WebAssembly is
// compiled, away from the page's thread, while it downloads, and the loader runs and starts the
// engine. Where streaming compilation is refused (a host that sends .wasm with another type) the
// downloaded bytes are compiled instead; a page opened from disk may not fetch at all, so there
// the bytes come as a script.
'use strict';

function addScript(src) {
    return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = src;
        script.onload = resolve;
        script.onerror = () => reject(new Error(`${src} could not be loaded`));
        document.head.append(script);
    });
}

async function compileCore(answer) {
    if (!answer.ok) throw new Error(`bagquote-core.wasm: ${answer.status}`);
    try {
        return await WebAssembly.compileStreaming(answer.clone());
    } catch (refused) {
        return WebAssembly.compile(await answer.arrayBuffer());
    }
}

// `start`: a promise after which the engine starts (the page's first paint).
function loadBagquoteCore(start) {
    const module = start.then(() => (location.protocol === 'file:'
        ? addScript('bagquote-core-wasm.js').then(() => WebAssembly.compile(Uint8Array.from(
            atob(self.bagquoteCoreWasm), (character) => character.charCodeAt(0))))
        : fetch('bagquote-core.wasm', { credentials: 'same-origin' }).then(compileCore)));
    return start.then(() => addScript('bagquote-core.js')).then(() => new Promise(
        (resolve, reject) => createBagquoteCore({
            instantiateWasm(imports, receive) {
                module.then((compiled) => WebAssembly.instantiate(compiled, imports)
                    .then((instance) => receive(instance, compiled))).catch(reject);
                return {};
            },
        }).then(resolve, reject)));
}

// The engine as it arrives: `core` is null until then. It starts once `start` has resolved.
class ArrivingCore {
    constructor(start) {
        this.core = null;
        this.arrival = loadBagquoteCore(start).then((core) => {
            this.core = core;
            return core;
        });
    }

    // Runs an action with the core at once when it is there, else when it arrives.
    withCore(action) {
        return this.core ? action(this.core) : this.arrival.then(action);
    }
}
