// The English story lists' tables (activities/english/stories/) against a
// dictionary (an-array-of-english-words) and their own rules:
//  - every English word of the stories, dialogues and games is a word of the
//    dictionary (contractions by their stem; capitalised names only when the
//    table names them on a "# names: A, B" line; single letters for the
//    letter games), and a word with a gap ("c _ t") is a word once the
//    round's answer fills it;
//  - the counts: at least 12 stories, 12 dialogues and 8 games;
//  - each story has a picture and at least three pages with pictures and text;
//    each dialogue two speakers and at least four lines, every line with its
//    Chinese meaning; each game a question with its meaning and a pool of at
//    least five rounds with three answers to choose from.
// Usage: node check_english_texts.js <repo>. Prints every problem; exits 1 on any.
'use strict';
const fs = require('fs');
const path = require('path');
const {findTables, need} = require('./content_tables.js');

const repo = path.resolve(process.argv[2] || '.');
const dictionary = new Set(need(repo, 'an-array-of-english-words'));

const problems = [];
const problem = (where, text) => problems.push(`${where}: ${text}`);

const folder = path.join(repo, 'activities', 'english', 'stories');
const tables = fs.existsSync(folder) ? findTables(repo, folder) : [];

// The names a table allows, from its "# names: A, B" comment lines.
function namesOf(table) {
    const names = new Set();
    for (const line of fs.readFileSync(path.join(repo, table.file), 'utf8').split('\n')) {
        const m = /^#\s*names:(.*)$/.exec(line.trim());
        if (m)
            m[1].split(',').map((n) => n.trim()).filter((n) => n).forEach((n) => names.add(n));
    }
    return names;
}

const irregular = {
    "can't" : 'can',
    "won't" : 'will',
    "shan't" : 'shall'
};

function isWord(token, names) {
    const word = token.replace(/’/g, "'");
    const lower = word.toLowerCase();
    if (/^[a-z]$/i.test(word) || dictionary.has(lower) || names.has(word))
        return true;
    if (irregular[lower])
        return true;
    const negative = /^(.+)n't$/.exec(lower);
    if (negative)
        return dictionary.has(negative[1]);
    const short = /^(.+)'(s|m|re|ve|ll|d)$/.exec(word);
    if (short)
        return isWord(short[1], names);
    return false;
}

function checkWords(where, text, names) {
    for (const token of text.match(/[A-Za-z]+(?:['’][A-Za-z]+)*/g) || [])
        if (!isWord(token, names))
            problem(where, `"${token}" is not in the dictionary`);
}

const hasChinese = (text) => /[\u4e00-\u9fff]/.test(text);

// "prompt=answer;..." as [prompt, answer] pairs; "e:<code>|words" keeps its words.
function poolOf(text) {
    return text.split(';').filter((item) => item.trim() !== '').map((item) => {
        const at = item.lastIndexOf('=');
        return at < 0 ? [ item.trim(), '' ]
                      : [ item.slice(0, at).trim(), item.slice(at + 1).trim() ];
    });
}
// The words of a prompt or an answer, without its picture codes.
const wordsOf = (part) => (part.startsWith('e:') ? (part.split('|')[1] || '') : part);

function checkStories(table, names) {
    for (const row of table.rows) {
        const where = `${table.file}:${row.line}`;
        checkWords(where, row.ChineseName, names);
        const pages = [ 1, 2, 3, 4, 5 ].filter((k) => (row['@s' + k] || '').trim() !== '');
        if (pages.length < 3 || !row['@picture'])
            problem(where, `"${row.ChineseName}" needs a picture and at least three pages`);
        for (const k of pages) {
            if (!row['@e' + k])
                problem(where, `page ${k} of "${row.ChineseName}" has no picture`);
            checkWords(where, row['@s' + k], names);
        }
    }
    if (table.rows.length < 12)
        problem(table.list, `${table.rows.length} stories, at least 12`);
}

function checkDialogues(table, names) {
    for (const row of table.rows) {
        const where = `${table.file}:${row.line}`;
        checkWords(where, row.ChineseName, names);
        if (!hasChinese(row['@topic'] || ''))
            problem(where, `"${row.ChineseName}" needs its meaning in Chinese`);
        if ((row['@who'] || '').split(' ').filter((c) => c).length !== 2)
            problem(where, `"${row.ChineseName}" needs two speakers`);
        let lines = 0;
        for (let k = 1; `@l${k}` in row; ++k) {
            const line = row['@l' + k].trim();
            const meaning = (row['@z' + k] || '').trim();
            if (line === '' && meaning === '')
                continue;
            ++lines;
            if (line === '' || !hasChinese(meaning))
                problem(
                    where,
                    `line ${k} of "${row.ChineseName}" needs its words and their Chinese meaning`);
            checkWords(where, line, names);
        }
        if (lines < 4)
            problem(where, `"${row.ChineseName}" has ${lines} lines, at least 4`);
    }
    if (table.rows.length < 12)
        problem(table.list, `${table.rows.length} dialogues, at least 12`);
}

function checkGames(table, names) {
    for (const row of table.rows) {
        const where = `${table.file}:${row.line}`;
        checkWords(where, row.ChineseName + ' ' + row['@ask'], names);
        if (!hasChinese(row['@hint'] || ''))
            problem(where, `"${row.ChineseName}" needs the question's meaning in Chinese`);
        const pool = poolOf(row['@pool'] || '');
        const fixed = (row['@choices'] || '').split(/\s+/).filter((c) => c);
        const answers = new Set(pool.map(([, answer ]) => answer));
        if (pool.length < 5 || pool.some(([ prompt, answer ]) => !prompt || !answer))
            problem(where, `"${row.ChineseName}" needs at least five rounds, each prompt=answer`);
        if ((fixed.length > 0 ? fixed.length : answers.size) < 3)
            problem(where, `"${row.ChineseName}" needs at least three answers to choose from`);
        for (const answer of answers)
            if (fixed.length > 0 && !fixed.includes(answer))
                problem(where, `"${answer}" is not one of the choices`);
        for (const [prompt, answer] of pool) {
            checkWords(where, wordsOf(prompt) + ' ' + wordsOf(answer) + ' ' + fixed.join(' '),
                       names);
            const gap = wordsOf(prompt);
            if (gap.includes('_')) {
                const filled = gap.replace(/\s+/g, '').replace('_', answer);
                if (!dictionary.has(filled.toLowerCase()))
                    problem(where, `"${gap}" with "${answer}" makes "${filled}", not a word`);
            }
        }
    }
    if (table.rows.length < 8)
        problem(table.list, `${table.rows.length} games, at least 8`);
}

for (const [list, check] of [[ '英语故事', checkStories ], [ '轻松说口语', checkDialogues ],
                             [ '趣味游戏', checkGames ]]) {
    const table = tables.find((t) => t.list === list);
    if (table)
        check(table, namesOf(table));
    else
        problem(list, 'no table makes this list');
}

for (const p of problems)
    console.log('error: ' + p);
console.log(`checked ${tables.length} tables: ${problems.length} problems`);
process.exit(problems.length === 0 ? 0 : 1);
