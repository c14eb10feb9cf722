// Joins the page's scripts, in the order given, into the one script the page loads: one request
// and one evaluation rather than one of each a file. Each keeps a line that names its source.
//   node web/bundle_scripts.js OUTPUT SCRIPT...
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const [output, ...scripts] = process.argv.slice(2);
const parts = scripts.map((script) => `// ---- ${path.basename(script)}\n` +
    fs.readFileSync(script, 'utf8').trimEnd() + '\n');
fs.writeFileSync(output, parts.join('\n'));
