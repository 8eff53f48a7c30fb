// The Chinese texts of the content tables against independent sources:
//  - every pinyin column against the pinyin-pro library (context readings;
//    a neutral tone where the library has a full one, or another reading the
//    library knows for a polyphonic character, is accepted);
//  - the poems against the chinese-poetry collection (converted from
//    traditional characters with opencc-js), and the poem practice answers
//    against the poems;
//  - the Three Character Classic against the same collection, page by page;
//  - the lesson counts, the pinyin topic order, the character groups and
//    their stroke data, the idioms' parts and the tongue twisters' lines.
// Usage: node check_chinese_texts.js <repo>. Prints every problem; exits 1 on any.
'use strict';
const fs = require('fs');
const path = require('path');

const repo = path.resolve(process.argv[2] || '.');
const modules = path.join(repo, 'third_party', 'node_modules');
const {findTables, need : needIn} = require('./content_tables.js');
const need = (name) => needIn(repo, name);
const {pinyin} = need('pinyin-pro');
const OpenCC = need('opencc-js');

const problems = [];
const problem = (where, text) => problems.push(`${where}: ${text}`);

// ---- tables -------------------------------------------------------------

// ---- pinyin -------------------------------------------------------------

const marks = {
    ā : 'a1',
    á : 'a2',
    ǎ : 'a3',
    à : 'a4',
    ē : 'e1',
    é : 'e2',
    ě : 'e3',
    è : 'e4',
    ī : 'i1',
    í : 'i2',
    ǐ : 'i3',
    ì : 'i4',
    ō : 'o1',
    ó : 'o2',
    ǒ : 'o3',
    ò : 'o4',
    ū : 'u1',
    ú : 'u2',
    ǔ : 'u3',
    ù : 'u4',
    ǖ : 'v1',
    ǘ : 'v2',
    ǚ : 'v3',
    ǜ : 'v4',
    ü : 'v0',
};
// A syllable as its bare letters and its tone (0: neutral).
function bare(syllable) {
    let letters = '';
    let tone = 0;
    for (const ch of syllable.toLowerCase()) {
        const m = marks[ch];
        if (m) {
            letters += m[0];
            tone = Math.max(tone, Number(m[1]));
        } else if (/[a-z]/.test(ch)) {
            letters += ch;
        }
    }
    return {letters, tone};
}
const isHan = (ch) => /\p{Script=Han}/u.test(ch);

// Readings the library gets wrong in these contexts, checked by hand:
// [context, position of the character in it, its reading].
const readingsInContext = [
    [ '种进', 0, 'zhòng' ],
    [ '长出', 0, 'zhǎng' ],
    [ '长高', 0, 'zhǎng' ],
    [ '长得', 0, 'zhǎng' ],
    [ '长大', 0, 'zhǎng' ],
    [ '文件夹', 2, 'jiā' ],
    [ '飞快地', 2, 'de' ],
    [ '溜溜地', 2, 'de' ],
    [ '伤心地', 2, 'de' ],
    [ '暖暖地', 2, 'de' ],
    [ '使劲地', 2, 'de' ],
    [ '块地盖', 1, 'de' ],
    [ '快乐地', 2, 'de' ],
    [ '得意地', 2, 'de' ],
    [ '不停地', 2, 'de' ],
    [ '高兴地', 2, 'de' ],
    [ '长满', 0, 'zhǎng' ],
    [ '长成', 0, 'zhǎng' ],
    [ '种了一片', 0, 'zhòng' ],
    [ '够不着', 2, 'zháo' ],
    [ '喝着水', 1, 'zháo' ],
    [ '做错了', 2, 'le' ],
    [ '不要只看', 2, 'zhǐ' ],
    [ '上了当', 2, 'dàng' ],
    [ '金发', 1, 'fà' ],
    [ '天干很', 1, 'gàn' ],
    [ '数一数', 0, 'shǔ' ],
    [ '数一数', 2, 'shǔ' ],
    [ '数笔画', 0, 'shǔ' ],
    [ '数图形', 0, 'shǔ' ],
    [ '个地比', 1, 'de' ],
    [ '朝三暮四', 0, 'zhāo' ],
    [ '更羸', 0, 'gēng' ],
    [ '珠还给', 1, 'huán' ],
    [ '射中', 1, 'zhòng' ],
    [ '背着荆', 0, 'bēi' ],
    [ '背上小书包', 0, 'bēi' ],
    [ '重耳', 0, 'chóng' ],
    [ '乐羊子', 0, 'yuè' ],
    [ '卷着', 0, 'juǎn' ],
    [ '倒进', 0, 'dào' ],
    [ '他教两', 1, 'jiāo' ],
    [ '可以教', 2, 'jiāo' ],
    [ '干到底', 0, 'gàn' ],
    [ '错了事', 1, 'le' ],
    [ '握了事', 1, 'le' ],
    [ '相如', 0, 'xiàng' ],
    [ '刘禅', 1, 'shàn' ],
    [ '三都赋', 1, 'dū' ],
    [ '倒吐', 0, 'dào' ],
    [ '倒吃', 0, 'dào' ],
    [ '数枣', 0, 'shǔ' ],
    [ '喇嘛', 0, 'lǎ' ],
    [ '种花', 0, 'zhòng' ],
    [ '种瓜', 0, 'zhòng' ],
    [ '喇叭', 0, 'lǎ' ],
    [ '目的喇', 1, 'de' ],
];
// 地 as the particle after an adverb ("慢慢地走") reads "de"; the library
// gives it "dì" there. In words where it is the ground it stays "dì".
const groundWords = new Set([
    '大地', '土地', '草地', '田地', '墓地', '原地', '楚地', '天地', '境地', '黔地', '本地',
    '各地', '陆地', '场地', '当地', '外地', '高地', '山地', '平地', '空地', '遍地', '辟地'
]);
const isParticleDe = (chars, i) => chars[i] === '地' && i > 0 && isHan(chars[i - 1]) &&
                                   !groundWords.has(chars[i - 1] + '地');
function contextReading(chars, i) {
    for (const [context, k, reading] of readingsInContext)
        if (i >= k && chars.slice(i - k, i - k + Array.from(context).length).join('') === context)
            return reading;
    return null;
}
// Whole titles the library does not know, checked by hand.
const schoolReadings = {
    鹿柴 : 'lù zhài'
};

// Checks a pinyin text against the library's reading of the Chinese text. The
// table may write syllables apart or joined. A neutral tone where the library
// has a full one passes. In a poem (literary), another reading the library
// knows for a polyphonic character passes too (朝 zhāo, 还 huán, 衰 cuī); in
// everyday words the library's reading in context must be met.
function checkPinyin(where, text, written, literary) {
    if (schoolReadings[text] === written)
        return;
    const chars = Array.from(text);
    const readings = pinyin(text, {type : 'array'});
    const table = Array.from(written.toLowerCase()).filter((c) => marks[c] || /[a-z]/.test(c));
    let at = 0;
    for (let i = 0; i < chars.length; ++i) {
        if (!isHan(chars[i]))
            continue;
        const expected = bare(contextReading(chars, i) || readings[i] || '');
        const got = bare(table.slice(at, at + expected.letters.length).join(''));
        const alternatives =
            literary ? pinyin(chars[i], {multiple : true, type : 'array'}).map(bare) : [];
        if (isParticleDe(chars, i))
            alternatives.push(bare('de'));
        let match = null;
        for (const want of [expected, ...alternatives]) {
            const part = bare(table.slice(at, at + want.letters.length).join(''));
            if (part.letters === want.letters && (part.tone === want.tone || part.tone === 0 ||
                                                  (want === expected && want.tone === 0))) {
                match = want;
                break;
            }
        }
        if (!match) {
            problem(where,
                    `"${chars[i]}" in "${text}": "${written}" reads "${got.letters}${got.tone}", ` +
                        `the library says "${readings[i]}"`);
            return;
        }
        at += match.letters.length;
    }
    if (at !== table.length)
        problem(where, `"${written}" has more syllables than "${text}"`);
}

// Pairs of (text column, pinyin column) in a table.
function pinyinPairs(header) {
    const pairs = [];
    for (const name of header) {
        if (header.includes(name + 'py'))
            pairs.push([ name, name + 'py' ]);
        // A stored text whose pinyin is for the voice only.
        if (!name.startsWith('@') && header.includes('@' + name + 'py'))
            pairs.push([ name, '@' + name + 'py' ]);
        const numbered = /^@[ls](\d)$/.exec(name);
        if (numbered && header.includes('@p' + numbered[1]))
            pairs.push([ name, '@p' + numbered[1] ]);
    }
    if (header.includes('ChineseName') && header.includes('PingYin'))
        pairs.push([ 'ChineseName', 'PingYin' ]);
    if (header.includes('ChineseName') && header.includes('@titlepy'))
        pairs.push([ 'ChineseName', '@titlepy' ]);
    return pairs;
}

function checkTablePinyin(table) {
    // Poems and the classics keep their literary readings.
    const literary = table.header.includes('@poet') || table.list === '三字经';
    for (const [textColumn, pinyinColumn] of pinyinPairs(table.header))
        for (const row of table.rows)
            if (row[textColumn] !== '' && row[pinyinColumn] !== '')
                checkPinyin(`${table.file}:${row.line}`, row[textColumn], row[pinyinColumn],
                            literary);
    // A character book: the character's own pinyin, as read in its word.
    if (table.header.includes('HanZi') && table.header.includes('PinYin'))
        for (const row of table.rows) {
            const word = row.ZuCi || row.HanZi;
            const at = Array.from(word).indexOf(row.HanZi);
            const inWord = pinyin(word, {type : 'array'})[at] || '';
            const own = pinyin(row.HanZi, {multiple : true, type : 'array'});
            const got = bare(row.PinYin);
            const fits = [ inWord, ...own ].map(bare).some((w) => w.letters === got.letters &&
                                                                  w.tone === got.tone);
            if (at < 0)
                problem(`${table.file}:${row.line}`, `the word "${word}" lacks "${row.HanZi}"`);
            else if (!fits || got.tone === 0)
                problem(`${table.file}:${row.line}`,
                        `"${row.HanZi}" is "${row.PinYin}", the library reads "${inWord}" (${
                            own.join(', ')})`);
        }
}

// ---- lesson contents ----------------------------------------------------

const pinyinTopics = [
    [ '单韵母', 'a o e i u ü' ],
    [ '复韵母', 'ai ei ui ao ou iu ie üe er an en in un ün' ],
    [ '后鼻韵母', 'ang eng ing ong' ],
    [ '声母', 'b p m f d t n l g k h j q x zh ch sh r z c s y w' ],
    [ '整体认读音节', 'zhi chi shi ri zi ci si yi wu yu ye yue yuan yin yun ying' ],
].flatMap(([ kind, hints ]) => hints.split(' ').map((h) => [kind + h, h]));

function checkPinyinLessons(table) {
    if (table.rows.length !== pinyinTopics.length)
        problem(table.file,
                `${table.rows.length} lessons, the topic table has ${pinyinTopics.length}`);
    table.rows.forEach((row, i) => {
        const [title, hint] = pinyinTopics[i] || [];
        const where = `${table.file}:${row.line}`;
        if (row.ChineseName !== title || row['@letter'] !== hint)
            problem(where,
                    `lesson ${i + 1} is "${row.ChineseName}", the topic table says "${title}"`);
        const examples = [ 1, 2, 3 ].filter((k) => row['@e' + k] && row[`@e${k}py`]);
        if (examples.length < 3)
            problem(where, 'fewer than three example words');
        const tones = row['@tones'].split(/\s+/).filter(Boolean);
        const isInitial = title && title.startsWith('声母');
        if (isInitial ? tones.length !== 0 || !row['@s1'] : tones.length !== 4)
            problem(where, isInitial ? 'an initial has its one sound and no tones'
                                     : 'four tones expected');
        tones.forEach((t, k) => {
            if (bare(t).tone !== k + 1 || bare(t).letters !== bare(hint).letters)
                problem(where, `tone ${k + 1} is written "${t}"`);
            const said = bare(row['@s' + (k + 1)]);
            if (said.tone !== k + 1)
                problem(where, `tone ${k + 1} is spoken as "${row['@s' + (k + 1)]}"`);
        });
        if (!row['@rhyme'] || !row['@picture'])
            problem(where, 'no rhyme or picture');
    });
}

const strip = (text) => text.replace(/[^\p{Script=Han}]/gu, '');

function poemCorpus(authors) {
    const dist = path.join(modules, 'chinese-poetry', 'dist');
    const toSimplified = OpenCC.Converter({from : 't', to : 'cn'});
    const toTraditional = OpenCC.Converter({from : 'cn', to : 't'});
    const wanted = new Set([...authors ].flatMap((a) => [a, toTraditional(a)]));
    const poems = [];
    const add = (author, dynasty, paragraphs) => {
        const name = toSimplified(author.replace(/（.*?）/, ''));
        if (authors.has(name))
            poems.push({author : name, dynasty, text : strip(toSimplified(paragraphs.join('')))});
    };
    const read = (file) => JSON.parse(fs.readFileSync(path.join(dist, file), 'utf8'));
    for (const part of read('mengxue/qianjiashi.json').content)
        for (const p of part.content) {
            const dynasty = /^（(.)）/.exec(p.author || '');
            add(p.author || '', dynasty ? toSimplified(dynasty[1]) : '', p.paragraphs);
        }
    for (const part of read('mengxue/tangshisanbaishou.json').content)
        for (const p of part.content)
            add(p.author || '', '唐', p.paragraphs);
    for (const file of fs.readdirSync(path.join(dist, 'quantangshi'))) {
        const dynasty = /^poet\.(tang|song)\./.exec(file);
        if (!dynasty)
            continue;
        for (const p of read('quantangshi/' + file))
            if (wanted.has(p.author))
                add(p.author, dynasty[1] === 'tang' ? '唐' : '宋', p.paragraphs);
    }
    return poems;
}

function checkPoems(table) {
    if (table.rows.length < 40)
        problem(table.file, `${table.rows.length} poems, at least 40 expected`);
    const corpus = poemCorpus(new Set(table.rows.map((r) => r['@poet'])));
    for (const row of table.rows) {
        const where = `${table.file}:${row.line}`;
        const text = [ 1, 2, 3, 4 ].map((k) => row['@l' + k]).join('');
        if (!['唐', '宋'].includes(row['@dynasty']))
            problem(where, `"${row.ChineseName}" is not a Tang or Song poem`);
        if (!row['@explain'] || !row['@picture'])
            problem(where, `"${row.ChineseName}" lacks its explanation or picture`);
        const found = corpus.filter((p) => p.author === row['@poet'] && p.text.includes(text));
        if (found.length === 0)
            problem(where,
                    `"${row.ChineseName}" by ${row['@poet']} is not in the collection as written`);
        else if (!found.some((p) => p.dynasty === '' || p.dynasty === row['@dynasty']))
            problem(where, `the collection dates "${row.ChineseName}" to ${found[0].dynasty}`);
    }
}

function checkPractice(table, poems) {
    if (table.rows.length < 80)
        problem(table.file, `${table.rows.length} questions, at least 80 expected`);
    const lines = poems.rows.map((r) => [1, 2, 3, 4].map((k) => r['@l' + k]));
    for (const row of table.rows) {
        const where = `${table.file}:${row.line}`;
        const choices = [ row.stra, row.strb, row.strc, row.strd ];
        const slot = 'abcd'.indexOf(row.strkey);
        if (slot < 0 || row.strkey.length !== 1 || new Set(choices).size !== 4 ||
            choices.includes('')) {
            problem(where, 'needs four different choices and a key a, b, c or d');
            continue;
        }
        const key = choices[slot];
        let m;
        if ((m = /^“(.+)，”的下一句是哪一句？$/.exec(row.Topic))) {
            const right = lines.some((l) => l.some((x, i) => x === m[1] && l[i + 1] === key));
            const alsoRight = choices.filter(
                (c) => lines.some((l) => l.some((x, i) => x === m[1] && l[i + 1] === c)));
            if (!right || alsoRight.length !== 1)
                problem(where, `"${key}" is not the one line after "${m[1]}"`);
        } else if ((m = /^《(.+)》是哪位诗人写的？$/.exec(row.Topic))) {
            const poem = poems.rows.find((r) => r.ChineseName === m[1]);
            if (!poem || poem['@poet'] !== key)
                problem(where, `"${key}" did not write "${m[1]}"`);
        } else if ((m = /^《(.+)》：“(.*)（　）(.*)”，括号里应该填哪个字？$/
                            .exec(row.Topic))) {
            const poem = poems.rows.find((r) => r.ChineseName === m[1]);
            const fits = (c) =>
                !!poem && [ 1, 2, 3, 4 ].some((k) => poem['@l' + k] === m[2] + c + m[3]);
            if (!fits(key) || choices.filter(fits).length !== 1)
                problem(where, `"${key}" is not the one character that completes the line`);
        } else {
            problem(where, `a question of no known kind: "${row.Topic}"`);
        }
    }
}

function checkCharacters(table) {
    const n = table.rows.length;
    if (n < 150 || n % 5 !== 0)
        problem(table.file, `${n} characters, at least 150 in whole groups of five expected`);
    const seen = new Set();
    table.rows.forEach((row, i) => {
        const where = `${table.file}:${row.line}`;
        if (seen.has(row.HanZi))
            problem(where, `"${row.HanZi}" appears twice`);
        seen.add(row.HanZi);
        if (!fs.existsSync(path.join(modules, 'hanzi-writer-data', row.HanZi + '.json')))
            problem(where, `no stroke data for "${row.HanZi}"`);
        if (!row.ZuCi.includes(row.HanZi) || !row.JuZi.includes(row.ZuCi))
            problem(where, `the word "${row.ZuCi}" or the sentence "${row.JuZi}" does not show "${
                               row.HanZi}"`);
        if (i % 5 === 4) {
            const group = table.rows.slice(i - 4, i + 1).map((r) => r.PinYin);
            if (new Set(group).size !== 5)
                problem(
                    where,
                    `group ${(i + 1) / 5} has characters of the same pinyin (${group.join(' ')})`);
        }
    });
}

function checkKnowledge(table) {
    if (table.rows.length < 30)
        problem(table.file, `${table.rows.length} topics, at least 30 expected`);
    for (const row of table.rows)
        if (![1, 2, 3].every((k) => row['@s' + k] && row['@p' + k]) || !row['@picture'])
            problem(`${table.file}:${row.line}`,
                    `"${row.ChineseName}" needs three narrated steps and a picture`);
}

// An illustrated story list: at least 12 stories, each with a cover and three
// or more pages, every page with its pictures, its text and the pinyin read.
function checkStories(table) {
    if (table.rows.length < 12)
        problem(table.file, `${table.rows.length} stories, at least 12 expected`);
    for (const row of table.rows) {
        const pages = [1, 2, 3, 4, 5].filter((k) => row['@s' + k]);
        if (pages.length < 3 || !row['@picture'] || !row['@titlepy'])
            problem(`${table.file}:${row.line}`, `"${row.ChineseName}" needs a cover and three pages`);
        for (const k of pages)
            if (!row['@e' + k] || !row['@p' + k])
                problem(`${table.file}:${row.line}`,
                        `page ${k} of "${row.ChineseName}" needs its pictures and its pinyin`);
    }
}

// The classic in its lessons, verse after verse, against the collection: the
// whole text, nothing left out or added, each lesson within one section.
function checkClassic(table, file) {
    const source = require(path.join(modules, 'chinese-poetry', 'dist', 'mengxue', file));
    const convert = OpenCC.Converter({from : 'tw', to : 'cn'});
    const expected = [];
    for (const c of source.content)
        for (const verse of c.paragraphs)
            expected.push([ convert(c.chapter), convert(verse) ]);
    const got = [];
    for (const row of table.rows) {
        if (!row['@explain'] || !row['@explainpy'])
            problem(`${table.file}:${row.line}`, `"${row.ChineseName}" needs its explanation`);
        for (const k of [1, 2, 3, 4])
            if (row['@l' + k])
                got.push([ row['@chapter'], row['@l' + k], `${table.file}:${row.line}` ]);
    }
    if (got.length !== expected.length)
        problem(table.file, `${got.length} verses, the collection has ${expected.length}`);
    for (let i = 0; i < Math.min(got.length, expected.length); ++i)
        if (got[i][0] !== expected[i][0] || got[i][1] !== expected[i][1]) {
            problem(got[i][2], `"${got[i][0]} ${got[i][1]}" where the collection has "${
                                   expected[i][0]} ${expected[i][1]}"`);
            break;
        }
}

function checkIdioms(table) {
    if (table.rows.length < 100)
        problem(table.file, `${table.rows.length} idioms, at least 100 expected`);
    const seen = new Set();
    for (const row of table.rows) {
        const where = `${table.file}:${row.line}`;
        if (seen.has(row.ChineseName))
            problem(where, `"${row.ChineseName}" appears twice`);
        seen.add(row.ChineseName);
        const parts = [ 'PingYin', 'jieshi', 'liju', '@picture', '@s1', '@s2', '@s3' ];
        if (parts.some((k) => !row[k]))
            problem(where, `"${row.ChineseName}" needs pinyin, meaning, example, picture and story`);
        if (!row.liju.includes(row.ChineseName))
            problem(where, `the example does not use "${row.ChineseName}"`);
        if (!/^\d+$/.test(row.kjframe))
            problem(where, `reading time "${row.kjframe}" is not a number of seconds`);
    }
}

function checkTwisters(table) {
    if (table.rows.length < 30)
        problem(table.file, `${table.rows.length} tongue twisters, at least 30 expected`);
    for (const row of table.rows) {
        const lines = row['@text'].split('\n');
        if (!row.PingYin || !row['@picture'] || row['@textpy'].split('\n').length !== lines.length)
            problem(`${table.file}:${row.line}`,
                    `"${row.ChineseName}" needs its title pinyin, a picture and pinyin for every line`);
    }
}

// The classic as the collection has it, in simplified characters; where the
// collection misprints a character, the school text is kept, checked by hand.
const classicCorrections = [
    [ '茍', '苟' ], [ '祥训诂', '详训诂' ], [ '三易祥', '三易详' ], [ '周撤东', '周辙东' ],
    [ '赋碁', '赋棋' ]
];
function checkThreeCharacterClassic(table) {
    const file = path.join(modules, 'chinese-poetry', 'dist', 'mengxue', 'sanzijing-traditional.json');
    const toSimplified = OpenCC.Converter({from : 't', to : 'cn'});
    let expected = toSimplified(JSON.parse(fs.readFileSync(file, 'utf8')).paragraphs.join(''));
    for (const [wrong, right] of classicCorrections)
        expected = expected.split(wrong).join(right);
    expected = strip(expected);
    const got = strip(table.rows.map((r) => r.text).join(''));
    if (got !== expected) {
        let at = 0;
        while (at < got.length && got[at] === expected[at])
            ++at;
        problem(table.file, `the text leaves the collection at character ${at + 1}: "${
                                got.slice(at, at + 6)}" where it has "${expected.slice(at, at + 6)}"`);
    }
    for (const row of table.rows) {
        const where = `${table.file}:${row.line}`;
        if (!row.explain || !row.textpy)
            problem(where, `page "${row.ChineseName}" needs its pinyin and an explanation`);
        if (row.text.split('\n').length !== row.textpy.split('\n').length)
            problem(where, `page "${row.ChineseName}" has pinyin for another number of lines`);
    }
}

// ---- run ----------------------------------------------------------------

const tables = findTables(repo, path.join(repo, 'activities'));
const byList = (name) => {
    const t = tables.find((x) => x.list === name);
    if (!t)
        problem(name, 'no table makes this list');
    return t;
};
tables.forEach(checkTablePinyin);
const lessons = byList('学拼音');
if (lessons)
    checkPinyinLessons(lessons);
const poems = byList('学古诗');
if (poems)
    checkPoems(poems);
const practice = byList('学古诗练习');
if (practice && poems)
    checkPractice(practice, poems);
const book = byList('学汉字1');
if (book)
    checkCharacters(book);
for (const [list, check] of [
         [ '知识大课堂', checkKnowledge ], [ '学成语', checkIdioms ], [ '绕口令', checkTwisters ],
         [ '三字经', checkThreeCharacterClassic ]
     ]) {
    const table = byList(list);
    if (table)
        check(table);
}

for (const list of [ '童话故事', '寓言故事' ]) {
    const stories = byList(list);
    if (stories)
        checkStories(stories);
}
const classic = byList('弟子规');
if (classic)
    checkClassic(classic, 'dizigui.json');

for (const p of problems)
    console.log('error: ' + p);
console.log(`checked ${tables.length} tables: ${problems.length} problems`);
process.exit(problems.length === 0 ? 0 : 1);
