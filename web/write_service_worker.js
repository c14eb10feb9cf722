// Writes the site's service worker (sw.js) with the build's name and the files it caches, each
// with its digest. The name is a digest of those files' contents, so that any change to any of
// them makes a new build which browsers install, and an unchanged site keeps its name from build
// to build.
//   node web/write_service_worker.js TEMPLATE SITE_DIR
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const [template, siteDir] = process.argv.slice(2);

// Not cached: the worker itself, the compressed copies (the host's business), the engine for
// pages opened from disk (where no worker runs) and the price file (asked for at the network).
const kNotCached = /^(sw\.js|.*\.(gz|br)|bagquote-core-wasm\.js|prices\.json)$/;
// Kept only where the page or the browser loaded them: pictures and icons.
const kKeptWhenLoaded = /\.(jpg|png)$/;
// A picture's double-density copy: NAME@2x.EXT beside NAME.EXT.
const kDoubleDensity = /^(.*)@2x(\.[^.]+)$/;

const files = fs.readdirSync(siteDir).filter((name) => !kNotCached.test(name) &&
    fs.statSync(path.join(siteDir, name)).isFile()).sort();
const build = crypto.createHash('sha256');
const integrity = {};
for (const name of files) {
    const bytes = fs.readFileSync(path.join(siteDir, name));
    build.update(name).update('\0').update(bytes);
    integrity[name] = `sha256-${crypto.createHash('sha256').update(bytes).digest('base64')}`;
}
const standIns = {};
for (const name of files) {
    const match = name.match(kDoubleDensity);
    if (match && files.includes(match[1] + match[2])) {
        standIns[name] = match[1] + match[2];
        standIns[match[1] + match[2]] = name;
    }
}
const worker = fs.readFileSync(template, 'utf8')
    .replace("'@BUILD@'", JSON.stringify(build.digest('hex').slice(0, 16)))
    .replace("'@FILES@'", JSON.stringify(integrity))
    .replace("'@KEPT_WHEN_LOADED@'", JSON.stringify(files.filter((name) => kKeptWhenLoaded.test(name))))
    .replace("'@STAND_INS@'", JSON.stringify(standIns));
fs.writeFileSync(path.join(siteDir, 'sw.js'), worker);
