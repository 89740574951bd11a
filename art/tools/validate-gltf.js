// Checks .glb files with the Khronos glTF validator: node art/tools/validate-gltf.js FILE...
// The validator is an npm package (gltf-validator); NODE_PATH names the node_modules folder that holds it.
// Exits 1 when a file has errors; prints one summary line per file.
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

async function check(file) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
        uri: path.basename(file),
        maxIssues: 50,
    });
    const { numErrors, numWarnings, numInfos } = report.issues;
    console.log(`${file}: ${numErrors} errors, ${numWarnings} warnings, ${numInfos} infos`);
    for (const m of report.issues.messages)
        if (m.severity <= 1) console.log(`  ${m.severity === 0 ? 'error' : 'warning'} ${m.code} ${m.pointer || ''}: ${m.message}`);
    return numErrors;
}

(async () => {
    let errors = 0;
    for (const file of process.argv.slice(2)) errors += await check(file);
    process.exit(errors ? 1 : 0);
})();
