// The content tables (*.tsv) as the text checks read them: each table's list
// name, movie template, header and rows (every cell unescaped, with its line).
'use strict';
const fs = require('fs');
const path = require('path');

function unescape(value) {
    return value.replace(/\\(n|t|\\)/g, (_, c) => (c === 'n' ? '\n' : c === 't' ? '\t' : '\\'));
}

function readTable(repo, file) {
    const table =
        {file : path.relative(repo, file), header : null, rows : [], list : '', movie : null};
    fs.readFileSync(file, 'utf8').split('\n').forEach((raw, i) => {
        const line = raw.replace(/\r$/, '');
        const trimmed = line.trim();
        if (trimmed === '' || trimmed.startsWith('#'))
            return;
        if (trimmed.startsWith('!')) {
            const words = trimmed.split(/\s+/);
            if (words[0] === '!list')
                table.list = trimmed.slice(5).trim();
            if (words[0] === '!movie')
                table.movie = words[2];
            return;
        }
        const cells = line.split('\t').map((c) => unescape(c.trim()));
        if (!table.header) {
            table.header = cells;
            return;
        }
        const row = {line : i + 1};
        table.header.forEach((name, k) => (row[name] = cells[k] ?? ''));
        table.rows.push(row);
    });
    return table;
}

function findTables(repo, dir, out = []) {
    for (const entry of fs.readdirSync(dir, {withFileTypes : true})) {
        const full = path.join(dir, entry.name);
        if (entry.isDirectory())
            findTables(repo, full, out);
        else if (entry.name.endsWith('.tsv'))
            out.push(readTable(repo, full));
    }
    return out;
}

// A package of third_party/node_modules, or the end of the check with a word on how to get it.
function need(repo, name) {
    try {
        return require(path.join(repo, 'third_party', 'node_modules', name));
    } catch (e) {
        console.error(`error: ${name} is not installed in third_party (run scripts/setup.sh)`);
        process.exit(1);
    }
}

module.exports = {
    readTable,
    findTables,
    need
};
