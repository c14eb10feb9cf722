// Writes the site's service worker (sw.js) with the build's name and the files it caches. The
// name is a digest of those files' contents, so that any change to any of them makes a new build
// which browsers install, and an unchanged site keeps its name from build to build.
//   node web/write_service_worker.js TEMPLATE SITE_DIR
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const [template, siteDir] = process.argv.slice(2);

// Not cached: the worker itself, the compressed copies (the host's business), the engine for
// pages opened from disk (where no worker runs) and the price file (asked for at the network).
const kNotCached = /^(sw\.js|.*\.(gz|br)|bagquote-core-wasm\.js|prices\.json)$/;

const files = fs.readdirSync(siteDir).filter((name) => !kNotCached.test(name) &&
    fs.statSync(path.join(siteDir, name)).isFile()).sort();
const digest = crypto.createHash('sha256');
for (const name of files) {
    digest.update(name).update('\0').update(fs.readFileSync(path.join(siteDir, name)));
}
const build = digest.digest('hex').slice(0, 16);
const worker = fs.readFileSync(template, 'utf8')
    .replace("'@BUILD@'", JSON.stringify(build))
    .replace("'@FILES@'", JSON.stringify(files));
fs.writeFileSync(path.join(siteDir, 'sw.js'), worker);
