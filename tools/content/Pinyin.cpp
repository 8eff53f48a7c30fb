/*
 * Turns pinyin written with tone marks into syllables followed by tone digits. PinyinToToneNumbers
 * cuts the text into words at blanks, apostrophes, hyphens and punctuation. For each word,
 * ToLetter maps every character to a plain letter and a tone, Split finds a cut of those letters
 * into known syllables by backtracking, and ConvertWord writes each syllable with its tone digit.
 * Words that already hold a digit are only lowercased, and Chinese punctuation is rewritten as
 * ASCII and kept between words. Any character or word that fits none of this makes the whole
 * result empty.
 */
#include "tools/content/Pinyin.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

namespace ludora::content {
namespace {

// Every Mandarin syllable, without tone and with v for ü.
const char* const kSyllables =
    "a ai an ang ao "
    "ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu "
    "ca cai can cang cao ce cen ceng cha chai chan chang chao che chen cheng chi chong chou chu "
    "chua chuai chuan chuang chui chun chuo ci cong cou cu cuan cui cun cuo "
    "da dai dan dang dao de dei den deng di dia dian diao die ding diu dong dou du duan dui dun "
    "duo "
    "e ei en eng er "
    "fa fan fang fei fen feng fo fou fu "
    "ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo "
    "ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang hui hun huo "
    "ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun "
    "ka kai kan kang kao ke kei ken keng kong kou ku kua kuai kuan kuang kui kun kuo "
    "la lai lan lang lao le lei leng li lia lian liang liao lie lin ling liu lo long lou lu luan "
    "lun luo lv lve "
    "ma mai man mang mao me mei men meng mi mian miao mie min ming miu mo mou mu "
    "na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nou nu nuan nuo "
    "nv nve "
    "o ong ou " // "ong": the final as taught on its own
    "pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu "
    "qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun "
    "ran rang rao re ren reng ri rong rou ru rua ruan rui run ruo "
    "sa sai san sang sao se sen seng sha shai shan shang shao she shei shen sheng shi shou shu "
    "shua shuai shuan shuang shui shun shuo si song sou su suan sui sun suo "
    "ta tai tan tang tao te teng ti tian tiao tie ting tong tou tu tuan tui tun tuo "
    "wa wai wan wang wei wen weng wo wu "
    "xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun "
    "ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun "
    "za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong "
    "zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui zun zuo";

// The set is built on the first call and kept for the rest of the run; Split looks up every
// candidate in it.
const QSet<QString>& Syllables() {
    static const QSet<QString> set = [] {
        QSet<QString> s;
        for (const QString& w : QString::fromLatin1(kSyllables).split(u' ', Qt::SkipEmptyParts))
            s.insert(w);
        return s;
    }();
    return set;
}

// A letter of the input: its plain form and its tone (0: no mark).
struct Letter {
    // Lowercase Latin letter, with v standing for ü.
    QChar plain;
    // 1 to 4 from a tone mark on the letter.
    int tone = 0;
};

// Marked vowels, in either case, come from the table. Other characters are lowercased and accepted
// only when they fall in a to z, so digits, CJK characters and other accented letters give
// nullopt, and ConvertWord then fails for the whole word.
std::optional<Letter> ToLetter(QChar c) {
    static const QHash<QChar, Letter> marked = [] {
        QHash<QChar, Letter> h;
        // In each row, index 0 is the plain vowel and indices 1 to 4 carry tones 1 to 4, so á in
        // the first row maps to {a, 2}.
        const QString rows[] = {QStringLiteral("aāáǎà"), QStringLiteral("eēéěè"),
                                QStringLiteral("iīíǐì"), QStringLiteral("oōóǒò"),
                                QStringLiteral("uūúǔù"), QStringLiteral("vǖǘǚǜ")};
        for (const QString& row : rows)
            for (int t = 1; t <= 4; ++t) {
                h.insert(row[t], {row[0], t});
                h.insert(row[t].toUpper(), {row[0], t});
            }
        // Unmarked ü and ê map to their plain letters with no tone; ê then has to fit wherever e
        // may stand in a syllable.
        h.insert(QChar(0x00FC), {u'v', 0}); // ü
        h.insert(QChar(0x00DC), {u'v', 0}); // Ü
        h.insert(QChar(0x00EA), {u'e', 0}); // ê
        return h;
    }();
    if (const auto it = marked.constFind(c); it != marked.cend())
        return *it;
    const QChar lower = c.toLower();
    if (lower >= u'a' && lower <= u'z')
        return Letter{lower, 0};
    return std::nullopt;
}

bool IsVowelStart(QChar c) {
    return c == u'a' || c == u'o' || c == u'e';
}

// Splits letters into syllables. A syllable inside a word never starts with a,
// o or e (pinyin writes an apostrophe there); an erhua "r" may close one.
// `dead` remembers positions from which no split exists, so that long
// non-pinyin input cannot make the search exponential.
bool Split(const QList<Letter>& letters, qsizetype at, QList<qsizetype>& ends,
           QSet<qsizetype>& dead) {
    // Reaching the end means every letter belongs to a syllable, and ends then holds the end index
    // of each one.
    if (at == letters.size())
        return true;
    if (dead.contains(at))
        return false;
    // Longest candidates come first, up to six letters as in zhuang, so "xian" is read as one
    // syllable before xi plus an is tried.
    for (qsizetype len = std::min<qsizetype>(6, letters.size() - at); len >= 1; --len) {
        QString candidate;
        for (qsizetype i = at; i < at + len; ++i)
            candidate += letters[i].plain;
        if (!Syllables().contains(candidate) || (at > 0 && IsVowelStart(candidate[0])))
            continue;
        // A syllable carries at most one tone mark; two marked vowels in one candidate mean the
        // letters belong to two syllables.
        int marks = 0;
        for (qsizetype i = at; i < at + len; ++i)
            marks += letters[i].tone > 0 ? 1 : 0;
        if (marks > 1)
            continue;
        const qsizetype end = at + len;
        // ends is shared along the search: an end is pushed before recursing and popped if nothing
        // below succeeds, so on success it lists exactly one cut.
        ends.append(end);
        if (Split(letters, end, ends, dead))
            return true;
        // Erhua: "wánr", "huār".
        if (end < letters.size() && letters[end].plain == u'r' && candidate != u"er") {
            // The r is joined to this syllable instead of starting a new one. For "wánr", wan ends
            // at 3 and nothing splits from 3, so the end becomes 4 and the word is written
            // "wanr2". The syllable "er" is excluded, so er followed by r is not read this way.
            ends.last() = end + 1;
            if (Split(letters, end + 1, ends, dead))
                return true;
        }
        ends.removeLast();
    }
    // Whether a split exists from a position does not depend on how it was reached, so a failure
    // here holds for every later path.
    dead.insert(at);
    return false;
}

// Trace of "xiǎopéngyǒu": Split gives ends 4, 8 and 11, and each syllable takes the tone of its
// one marked vowel, giving "xiao3peng2you3".
std::optional<QString> ConvertWord(const QString& word) {
    QList<Letter> letters;
    for (const QChar c : word) {
        const std::optional<Letter> letter = ToLetter(c);
        if (!letter)
            return std::nullopt;
        letters.append(*letter);
    }
    QList<qsizetype> ends;
    QSet<qsizetype> dead;
    if (!Split(letters, 0, ends, dead))
        return std::nullopt;
    QString out;
    qsizetype start = 0;
    for (const qsizetype end : ends) {
        // The neutral tone applies when no letter of the syllable is marked, so "ma" becomes
        // "ma5".
        int tone = 5;
        for (qsizetype i = start; i < end; ++i) {
            out += letters[i].plain;
            if (letters[i].tone > 0)
                tone = letters[i].tone;
        }
        out += QString::number(tone);
        start = end;
    }
    return out;
}

// The fullwidth comma, the enumeration comma, the fullwidth semicolon and the fullwidth colon all
// become a comma.
QChar AsciiPunctuation(QChar c) {
    switch (c.unicode()) {
    case u'，':
    case u'、':
    case u'；':
    case u'：':
        return u',';
    case u'。':
        return u'.';
    case u'！':
        return u'!';
    case u'？':
        return u'?';
    default:
        return c;
    }
}

bool IsPunctuation(QChar c) {
    return c == u',' || c == u'.' || c == u'!' || c == u'?' || c == u';' || c == u':';
}

} // namespace

std::optional<QString> PinyinToToneNumbers(const QString& text) {
    QString out;
    QString word;
    auto flushWord = [&]() -> bool {
        if (word.isEmpty())
            return true;
        // A word with any digit is taken as already in tone-number form, so "Ni3" passes as "ni3"
        // without any check of its syllables.
        bool hasDigit = false;
        for (const QChar c : word)
            hasDigit = hasDigit || c.isDigit();
        const std::optional<QString> converted =
            hasDigit ? std::optional<QString>(word.toLower()) : ConvertWord(word);
        word.clear();
        if (!converted)
            return false;
        // A single space goes between words, but none after a punctuation mark, which already adds
        // its own.
        if (!out.isEmpty() && !out.endsWith(u' '))
            out += u' ';
        out += *converted;
        return true;
    };
    for (const QChar raw : text) {
        const QChar c = AsciiPunctuation(raw);
        if (c.isLetter() || c.isDigit()) {
            word += c;
            continue;
        }
        // Apostrophes, hyphens and blanks end a word; punctuation also makes a pause.
        if (!flushWord())
            return std::nullopt;
        // Punctuation attaches to the word before it: the separating space is removed, the mark is
        // added, then a space. For example, "nǐ hǎo，" gives "ni3 hao3, " before trimming.
        // Punctuation before any word is dropped.
        if (IsPunctuation(c)) {
            if (out.isEmpty())
                continue;
            if (out.endsWith(u' '))
                out.chop(1);
            out += c;
            out += u' ';
        } else if (!(c == u'\'' || c == QChar(0x2019) || c == u'-' || c.isSpace())) {
            return std::nullopt;
        }
    }
    if (!flushWord())
        return std::nullopt;
    // Trimming removes the space left after a final punctuation mark.
    return out.trimmed();
}

} // namespace ludora::content
