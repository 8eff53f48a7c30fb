/*
 * Parses content tables: "!" directive lines, then one tab-separated header of attribute names,
 * then one tab-separated row per line, with blank lines and "#" lines skipped anywhere.
 * TableParser makes a single pass that fills a ContentTable and records each problem, with the
 * table's file and line, in the caller's SourceErrors. After the last line it checks that the
 * directives name existing header columns. The table is returned only when the pass added no
 * error. The name and path checks at the end guard attribute names and every folder, output and
 * list name a table may give.
 */
#include "tools/content/ContentTable.h"

#include "content/PlainFileName.h"
#include "tools/content/CountingPicture.h"
#include "tools/content/Pictures.h"

#include <QFileInfo>
#include <QSet>

namespace ludora::content {
namespace {

// The voices that !speech and !recording accept; any other voice is reported, and !speech lists
// these in its message.
const QStringList kVoices = {QStringLiteral("cmn"), QStringLiteral("en"), QStringLiteral("en-us"),
                             QStringLiteral("en-gb"), QStringLiteral("en-f")};
// espeak-ng's own limits, roughly: slower or faster is no longer speech.
constexpr int kSlowestSpeech = 80;
constexpr int kFastestSpeech = 450;

// Reports UTF-16 units below 0x20, DEL and the two noncharacters U+FFFE and U+FFFF. With
// allowLineBreaks, CR, LF and tab pass, because unescaped cell values can hold them.
bool HasControlCharacter(const QString& text, bool allowLineBreaks) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (allowLineBreaks && (u == u'\r' || u == u'\n' || u == u'\t'))
            continue;
        if (u < 0x20 || u == 0x7F || u == 0xFFFE || u == 0xFFFF)
            return true;
    }
    return false;
}

class TableParser {
public:
    TableParser(const QString& file, const QString& dir, SourceErrors& errors) : errors_(errors) {
        table_.file = file;
        table_.dir = dir;
    }

    // Only errors added during this call count, so errors already in the shared list from other
    // tables do not make this table fail. Directives are accepted only before the header; the
    // first other non-blank, non-"#" line becomes the header, and every later one is a row.
    std::optional<ContentTable> Parse(const QString& text) {
        const int before = static_cast<int>(errors_.size());
        for (const SourceLine& line : SplitLines(text)) {
            const QString trimmed = line.text.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
                continue;
            if (trimmed.startsWith(u'!')) {
                if (haveHeader_)
                    Error(line.number, QStringLiteral("directive after the header line"));
                else
                    Directive(line.number, trimmed);
            } else if (!haveHeader_) {
                Header(line.number, line.text);
            } else {
                Row(line.number, line.text);
            }
        }
        if (table_.listName.isEmpty())
            Error(0, QStringLiteral("no \"!list <name>\" directive"));
        // Column checks run only when a header exists; otherwise every directive that names a
        // column would add a second error for the same cause.
        if (!haveHeader_)
            Error(0, QStringLiteral("no header line (the attribute names)"));
        else
            CheckDirectives();
        if (errors_.size() > before)
            return std::nullopt;
        return table_;
    }

private:
    void Error(int line, const QString& message) { errors_.append({table_.file, line, message}); }

    void Directive(int line, const QString& text) {
        const QStringList words = Words(text);
        const QString name = words.first();
        if (name == u"!list") {
            // !list takes the whole trimmed rest of the line after its name, not one word, and the
            // result must pass IsSafeRelativePath.
            const QString list = text.mid(name.size()).trimmed();
            if (!table_.listName.isEmpty())
                Error(line, QStringLiteral("a second \"!list\""));
            else if (list.isEmpty() || !IsSafeRelativePath(list))
                Error(line, QStringLiteral("\"!list\" needs a list name (a relative file name "
                                           "without extension)"));
            else
                table_.listName = list;
        } else if (name == u"!base64") {
            if (words.size() < 2)
                Error(line, QStringLiteral("\"!base64\" needs attribute names"));
            // A repeated name is stored once in base64, but each directive line is remembered for
            // it in the multimap, so CheckDirectives reports a missing column at every line that
            // named it.
            for (qsizetype i = 1; i < words.size(); ++i) {
                if (!table_.base64.contains(words[i]))
                    table_.base64.append(words[i]);
                directiveLines_.insert(words[i], line);
            }
        } else if (name == u"!speech") {
            SpeechDirective d;
            d.line = line;
            QStringList args = words.mid(1);
            // Options may appear anywhere among the arguments. Each one found is removed and i is
            // stepped back, so the element that slides into its place is also examined. For
            // "!speech word en Words speed=120" the arguments left are word, en and Words.
            for (qsizetype i = 0; i < args.size(); ++i) {
                if (args[i].startsWith(QStringLiteral("from="))) {
                    d.fromColumn = args[i].mid(5);
                    args.removeAt(i--);
                } else if (args[i].startsWith(QStringLiteral("speed="))) {
                    bool ok = false;
                    d.speed = args[i].mid(6).toInt(&ok);
                    // A malformed or out-of-range speed is reported, but the directive is still
                    // parsed and kept, since the error alone discards the table. Without speed=
                    // the value stays 0.
                    if (!ok || d.speed < kSlowestSpeech || d.speed > kFastestSpeech)
                        Error(line, QStringLiteral("speed needs words per minute from %1 to %2")
                                        .arg(kSlowestSpeech)
                                        .arg(kFastestSpeech));
                    args.removeAt(i--);
                }
            }
            // Exactly three positional arguments must remain once the options are taken out.
            if (args.size() != 3) {
                Error(line, QStringLiteral("\"!speech\" needs: <column> <voice> <folder> "
                                           "[from=<column>] [speed=<words per minute>]"));
                return;
            }
            d.column = args[0];
            d.voice = args[1];
            d.folder = args[2];
            if (!kVoices.contains(d.voice))
                Error(line, QStringLiteral("unknown voice \"%1\" (known: %2)")
                                .arg(d.voice, kVoices.join(QStringLiteral(", "))));
            if (!IsSafeRelativePath(d.folder))
                Error(line, QStringLiteral("bad folder \"%1\"").arg(d.folder));
            table_.speech.append(d);
        } else if (name == u"!picture") {
            // The word count includes the directive name, so 3 or 4 words mean a column, a folder
            // and an optional format. The format stays "png" unless a fourth word is given.
            if (words.size() != 3 && words.size() != 4) {
                Error(line, QStringLiteral("\"!picture\" needs: <column> <folder> [png|jpg]"));
                return;
            }
            PictureDirective d{line, words[1], words[2]};
            if (words.size() == 4) {
                d.format = words[3];
                if (d.format != u"png" && d.format != u"jpg")
                    Error(line,
                          QStringLiteral("picture format \"%1\" is not png or jpg").arg(d.format));
            }
            if (!IsSafeRelativePath(d.folder))
                Error(line, QStringLiteral("bad folder \"%1\"").arg(d.folder));
            table_.pictures.append(d);
        } else if (name == u"!movie") {
            if (words.size() != 3) {
                Error(line, QStringLiteral("\"!movie\" needs: <template> <output pattern>"));
                return;
            }
            // Only the template path is checked here; the output pattern is stored as written.
            if (!IsSafeRelativePath(words[1]))
                Error(line,
                      QStringLiteral("bad template path \"%1\" (a file at or below the table's "
                                     "folder)")
                          .arg(words[1]));
            table_.movies.append({line, words[1], words[2]});
        } else if (name == u"!recording") {
            // Five words: the name, then the column, voice, output and marks column, in the order
            // RecordingDirective's fields take them.
            if (words.size() != 5) {
                Error(line, QStringLiteral("\"!recording\" needs: <column> <voice> <output> "
                                           "<marks column>"));
                return;
            }
            const RecordingDirective d{line, words[1], words[2], words[3], words[4]};
            if (!kVoices.contains(d.voice))
                Error(line, QStringLiteral("unknown voice \"%1\"").arg(d.voice));
            if (!IsSafeRelativePath(d.output))
                Error(line, QStringLiteral("bad output \"%1\"").arg(d.output));
            table_.recordings.append(d);
        } else {
            Error(line, QStringLiteral("unknown directive \"%1\"").arg(name));
        }
    }

    // Every name, bad ones included, is appended to the header so that the column count still
    // matches the rows. A bad name records an error instead of being dropped.
    void Header(int line, const QString& text) {
        haveHeader_ = true;
        headerLine_ = line;
        QSet<QString> seen;
        for (QString name : text.split(u'\t')) {
            name = name.trimmed();
            if (name.isEmpty())
                Error(line, QStringLiteral("empty column name in the header"));
            else if (seen.contains(name))
                Error(line, QStringLiteral("column \"%1\" appears twice").arg(name));
            else if (!ContentTable::IsSourceOnly(name) && !IsXmlName(name))
                Error(line,
                      QStringLiteral("column \"%1\" is not a valid attribute name").arg(name));
            seen.insert(name);
            table_.header.append(name);
        }
    }

    // Cells are split on tabs with no quoting, so a tab inside a value must be written as \t. A
    // row with one cell more or fewer than the header is reported once and skipped.
    void Row(int line, const QString& text) {
        const QStringList cells = text.split(u'\t');
        if (cells.size() != table_.header.size()) {
            Error(line, QStringLiteral("%1 columns, but the header has %2")
                            .arg(cells.size())
                            .arg(table_.header.size()));
            return;
        }
        TableRow row{line, {}};
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // Trimming happens before unescaping, so a value can keep leading or trailing line
            // breaks or tabs only through escapes.
            const QString value = UnescapeValue(cells[i].trimmed());
            // Escaped line breaks and tabs are allowed. Any other control character ends the row
            // at the first such cell, with a single error.
            if (HasControlCharacter(value, true)) {
                Error(line, QStringLiteral("column \"%1\" holds a control character")
                                .arg(table_.header[i]));
                return;
            }
            row.values.append(value);
        }
        // Picture specs are checked only when the table has both a @picture column and a !picture
        // directive. A spec starting "count:" goes to the counting parser, anything else to
        // ParsePictureSpec, and either parser fills why with the message.
        const int picture = table_.Column(QStringLiteral("@picture"));
        if (picture >= 0 && !table_.pictures.isEmpty()) {
            QString why;
            const QString& spec = row.values[picture];
            // An empty spec: this row's picture is made elsewhere.
            if (!spec.isEmpty() && (IsCountingSpec(spec) ? !ParseCountingSpec(spec, &why)
                                                         : !ParsePictureSpec(spec, &why)))
                Error(line, why);
        }
        table_.rows.append(row);
    }

    // what names the directive in the message. For example, a speech directive naming a column
    // "word" that the header lacks gives: "!speech" names column "word", which the header lacks.
    void CheckColumn(int line, const QString& column, const QString& what) {
        if (table_.Column(column) < 0)
            Error(
                line,
                QStringLiteral("%1 names column \"%2\", which the header lacks").arg(what, column));
    }

    // Runs once, after all lines, because directives come before the header and cannot be checked
    // as they are read.
    void CheckDirectives() {
        for (auto it = directiveLines_.cbegin(); it != directiveLines_.cend(); ++it)
            CheckColumn(it.value(), it.key(), QStringLiteral("\"!base64\""));
        // A source-only column is never written to the XML, so it cannot be Base64. The error goes
        // to a line of a !base64 directive that named it.
        for (const QString& name : table_.base64)
            if (ContentTable::IsSourceOnly(name))
                Error(directiveLines_.value(name),
                      QStringLiteral("\"%1\" is source-only and cannot be Base64").arg(name));
        for (const SpeechDirective& d : table_.speech) {
            CheckColumn(d.line, d.column, QStringLiteral("\"!speech\""));
            if (!d.fromColumn.isEmpty())
                CheckColumn(d.line, d.fromColumn, QStringLiteral("\"!speech ... from=\""));
        }
        for (const PictureDirective& d : table_.pictures)
            CheckColumn(d.line, d.column, QStringLiteral("\"!picture\""));
        for (const RecordingDirective& d : table_.recordings) {
            CheckColumn(d.line, d.column, QStringLiteral("\"!recording\""));
            CheckColumn(d.line, d.marksColumn, QStringLiteral("\"!recording\""));
        }
        // Reported at the header line, because the missing column belongs to the header rather
        // than to one directive.
        if (!table_.pictures.isEmpty() && table_.Column(QStringLiteral("@picture")) < 0)
            Error(headerLine_, QStringLiteral("\"!picture\" needs a \"@picture\" column"));
    }

    // Filled as lines are read, and returned by copy only when the parse added no error.
    ContentTable table_;
    SourceErrors& errors_;
    bool haveHeader_ = false;
    int headerLine_ = 0;
    // Maps each column name to every !base64 line that named it. A multimap keeps all the lines
    // when directives repeat a name.
    QMultiMap<QString, int> directiveLines_;
};

} // namespace

// An unknown column, or a row shorter than the header, gives an empty string rather than failing.
QString ContentTable::Value(const TableRow& row, const QString& column) const {
    const int i = Column(column);
    return i >= 0 ? row.values.value(i) : QString();
}

std::optional<ContentTable> ParseContentTable(const QString& text, const QString& file,
                                              const QString& dir, SourceErrors& errors) {
    return TableParser(file, dir, errors).Parse(text);
}

// Errors from reading and from parsing both name the file as shownName, and dir is the absolute
// folder containing path.
std::optional<ContentTable> LoadContentTable(const QString& path, const QString& shownName,
                                             SourceErrors& errors) {
    QString text;
    if (!ReadSourceText(path, shownName, text, errors))
        return std::nullopt;
    return ParseContentTable(text, shownName, QFileInfo(path).absolutePath(), errors);
}

QString UnescapeValue(const QString& value) {
    // A value with no backslash is returned unchanged, without building a copy.
    if (!value.contains(u'\\'))
        return value;
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // Pairs are consumed left to right, so the characters \\n give a backslash followed by n,
        // not a line break.
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[i + 1];
            if (next == u'n') {
                out += QStringLiteral("\r\n");
                ++i;
                continue;
            }
            if (next == u't') {
                out += u'\t';
                ++i;
                continue;
            }
            if (next == u'\\') {
                out += u'\\';
                ++i;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

// The first character must be a letter or an underscore; later ones may also be digits, '-' or
// '.'. So "x-2" passes, while "2x", "a:b" and "" fail. Letters are judged by QChar::isLetter, one
// UTF-16 unit at a time.
bool IsXmlName(const QString& name) {
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool start = c.isLetter() || c == u'_';
        if (i == 0 ? !start : !(start || c.isDigit() || c == u'-' || c == u'.'))
            return false;
    }
    return true;
}

// The length limit counts UTF-8 bytes, so a name made of multi-byte characters is refused sooner
// than its character count suggests.
bool IsSafeFileName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    // The program refuses to look up longer names (PlainFileName).
    if (name.toUtf8().size() > kLongestFileName)
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

// Splitting on '/' turns "a//b" and a trailing '/' into empty parts. IsSafeFileName refuses those,
// as it does "." and "..", so "a/../b" fails while "Sound/en/word" passes.
bool IsSafeRelativePath(const QString& path) {
    if (path.isEmpty() || path.startsWith(u'/'))
        return false;
    for (const QString& part : path.split(u'/'))
        if (!IsSafeFileName(part))
            return false;
    return true;
}

} // namespace ludora::content
