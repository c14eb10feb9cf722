// Writes the engine's WebAssembly as a script, for a page opened from disk: there a page may load
// a script beside it but not fetch a file. The page loads it only then.
//   node web/wasm_as_script.js CORE_WASM OUTPUT_JS
'use strict';

const fs = require('node:fs');

const [wasm, output] = process.argv.slice(2);
fs.writeFileSync(output, `self.bagquoteCoreWasm = '${fs.readFileSync(wasm).toString('base64')}';\n`);
