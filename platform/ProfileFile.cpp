#include "platform/ProfileFile.h"

#include "platform/TextCodec.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <climits>
#include <optional>
#include <utility>

namespace ludora {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// One line of the file. Lines nobody changed are written back byte for byte,
// so text the codec cannot decode survives a rewrite.
struct Line {
    QByteArray raw; // without the line end
    QString text;
    bool dirty = false;
};

struct Contents {
    bool exists = false;
    bool readable = true;
    bool utf8 = false;
    QList<Line> lines;
};

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

// Windows trims ASCII blanks only; an ideographic space belongs to the value.
QString Trim(const QString& s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && IsBlank(s[begin]))
        ++begin;
    while (end > begin && IsBlank(s[end - 1]))
        --end;
    return s.mid(begin, end - begin);
}

QString Decode(const QByteArray& raw, bool utf8) {
    if (!utf8)
        return FromCodePage936(raw);
    // The file's mark is gone already; U+FEFF at the start of a line is text.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(raw);
}

Contents Load(const QString& path) {
    Contents contents;
    QFile file(path);
    if (!file.exists())
        return contents;
    contents.exists = true;
    if (!file.open(QIODevice::ReadOnly)) {
        contents.readable = false;
        return contents;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        contents.readable = false;
        return contents;
    }
    if (data.startsWith(kUtf8Bom)) {
        contents.utf8 = true;
        data.remove(0, kUtf8Bom.size());
    }
    // '\n' is never part of a GBK double-byte character, so splitting the raw
    // bytes is safe in both encodings.
    QList<QByteArray> raws = data.split('\n');
    if (!raws.isEmpty() && raws.last().isEmpty())
        raws.removeLast(); // the file's final line end
    contents.lines.reserve(raws.size());
    for (QByteArray& raw : raws) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        Line line;
        line.text = Decode(raw, contents.utf8);
        line.raw = std::move(raw);
        contents.lines.append(std::move(line));
    }
    return contents;
}

// The section name of a "[name]" line (no closing bracket: the rest of the line).
std::optional<QString> SectionName(const QString& text) {
    const QString t = Trim(text);
    if (!t.startsWith(u'['))
        return std::nullopt;
    qsizetype close = t.indexOf(u']');
    if (close < 0)
        close = t.size();
    return Trim(t.mid(1, close - 1));
}

struct KeyLine {
    QString key;
    QString value;
};

std::optional<KeyLine> ParseKeyLine(const QString& text) {
    const QString t = Trim(text);
    if (t.startsWith(u';') || t.startsWith(u'['))
        return std::nullopt;
    const qsizetype eq = t.indexOf(u'=');
    if (eq <= 0)
        return std::nullopt;
    KeyLine line{Trim(t.left(eq)), Trim(t.mid(eq + 1))};
    if (line.key.isEmpty())
        return std::nullopt;
    return line;
}

// Where a key is, or where it would go.
struct Location {
    qsizetype section = -1;  // the "[section]" line
    qsizetype key = -1;      // the key's line
    qsizetype lastLine = -1; // the section's last non-blank line
};

// The first section of that name counts, and within it the first line of the key,
// as with the Windows profile functions.
Location Find(const Contents& contents, const QString& section, const QString& key) {
    Location loc;
    bool inside = false;
    for (qsizetype i = 0; i < contents.lines.size(); ++i) {
        const QString& text = contents.lines[i].text;
        if (const auto name = SectionName(text)) {
            if (inside)
                break;
            if (name->compare(section, Qt::CaseInsensitive) == 0) {
                inside = true;
                loc.section = i;
                loc.lastLine = i;
            }
            continue;
        }
        if (!inside)
            continue;
        if (!Trim(text).isEmpty())
            loc.lastLine = i;
        if (loc.key < 0) {
            const auto line = ParseKeyLine(text);
            if (line && line->key.compare(key, Qt::CaseInsensitive) == 0)
                loc.key = i;
        }
    }
    return loc;
}

// Windows drops one pair of matching quotes around a value.
QString Unquote(const QString& value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

bool Writable(const QFileInfo& info) {
    // The owner's write bit stands for the Windows read-only attribute; it also
    // holds for a privileged user, whom access() would let through.
    return info.isWritable() && (info.permissions() & QFileDevice::WriteOwner);
}

QByteArray Serialize(Contents& contents) {
    if (!contents.utf8) {
        for (Line& line : contents.lines) {
            if (!line.dirty)
                continue;
            bool ok = false;
            line.raw = ToCodePage936(line.text, &ok);
            if (!ok) {
                // Rather a file in another encoding than a lost character.
                contents.utf8 = true;
                break;
            }
        }
        if (contents.utf8) {
            for (Line& line : contents.lines)
                line.dirty = true;
        }
    }
    QByteArray out;
    if (contents.utf8)
        out = kUtf8Bom;
    for (Line& line : contents.lines) {
        if (line.dirty && contents.utf8)
            line.raw = line.text.toUtf8();
        out += line.raw;
        out += "\r\n";
    }
    return out;
}

bool Save(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // Only the file's own folder is created (Data/self); a missing or read-only
    // Data/ fails.
    if (!QFileInfo::exists(folder)) {
        const QFileInfo parent(QFileInfo(folder).absolutePath());
        if (!parent.isDir() || !Writable(parent) || !QDir().mkdir(folder))
            return false;
    }
    if (!Writable(QFileInfo(folder)))
        return false;
    if (info.exists() && (!info.isFile() || !Writable(info)))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// A line break in a value would end it early and turn the rest into lines of
// their own (even new keys), so each becomes a blank.
QString OneLine(const QString& value) {
    QString v = value;
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    return v;
}

bool ValidName(const QString& name, const QString& forbidden) {
    if (Trim(name).isEmpty() || Trim(name) != name)
        return false;
    for (const QChar c : name) {
        if (c == u'\r' || c == u'\n' || forbidden.contains(c))
            return false;
    }
    return true;
}

std::optional<int> ParseInteger(const QString& text) {
    // Delphi's StrToIntDef: optional sign, then decimal or "$" / "x" / "0x" hex.
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    }
    if (i == n)
        return std::nullopt;
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        value = value * base + digit;
        if (value > 0xFFFFFFFFLL)
            return std::nullopt;
    }
    if (base == 10) {
        if (negative)
            value = -value;
        if (value < INT_MIN || value > INT_MAX)
            return std::nullopt;
        return static_cast<int>(value);
    }
    // Hexadecimal covers all 32 bits: $FFFFFFFF is -1.
    quint32 bits = static_cast<quint32>(value);
    if (negative)
        bits = 0u - bits;
    return static_cast<int>(bits);
}

} // namespace

ProfileFile::ProfileFile(QString path) : path_(std::move(path)) {}

ProfileFile::ProfileFile(QString path, QString startFrom)
    : path_(std::move(path)), startFrom_(std::move(startFrom)), makeFolders_(true) {}

QString ProfileFile::Source() const {
    if (startFrom_.isEmpty() || QFileInfo::exists(path_))
        return path_;
    // One that cannot be read would block every write: the user starts afresh.
    const QFileInfo start(startFrom_);
    return start.isFile() && start.isReadable() ? startFrom_ : path_;
}

QString ProfileFile::ReadString(const QString& section, const QString& key, const QString& def,
                                bool* ok) const {
    const Contents contents = Load(Source());
    if (ok)
        *ok = contents.readable;
    const Location loc = Find(contents, section, key);
    if (loc.key < 0)
        return def;
    return Unquote(ParseKeyLine(contents.lines[loc.key].text)->value);
}

int ProfileFile::ReadInteger(const QString& section, const QString& key, int def, bool* ok) const {
    return ParseInteger(ReadString(section, key, QString(), ok)).value_or(def);
}

bool ProfileFile::ReadBool(const QString& section, const QString& key, bool def, bool* ok) const {
    return ReadInteger(section, key, def ? 1 : 0, ok) != 0;
}

bool ProfileFile::WriteString(const QString& section, const QString& key, const QString& value) {
    return WriteStrings(section, {{key, value}});
}

bool ProfileFile::WriteStrings(const QString& section, const QList<KeyValue>& values) {
    if (!ValidName(section, QStringLiteral("]")))
        return false;
    for (const KeyValue& kv : values) {
        if (!ValidName(kv.first, QStringLiteral("=")) || kv.first.startsWith(u'[') ||
            kv.first.startsWith(u';'))
            return false;
    }
    Contents contents = Load(Source());
    if (!contents.readable)
        return false; // rewriting would lose what could not be read
    if (makeFolders_ && !MakeUserFolder(QFileInfo(path_).absolutePath()))
        return false;
    for (const auto& [key, value] : values) {
        const QString text = key + u'=' + OneLine(value);
        const Location loc = Find(contents, section, key);
        if (loc.key >= 0) {
            Line& line = contents.lines[loc.key];
            // The key keeps the spelling it has in the file.
            line.text = ParseKeyLine(line.text)->key + u'=' + OneLine(value);
            line.dirty = true;
        } else if (loc.section >= 0) {
            contents.lines.insert(loc.lastLine + 1, Line{{}, text, true});
        } else {
            contents.lines.append(Line{{}, u'[' + section + u']', true});
            contents.lines.append(Line{{}, text, true});
        }
    }
    return Save(path_, Serialize(contents));
}

bool ProfileFile::WriteInteger(const QString& section, const QString& key, int value) {
    return WriteString(section, key, QString::number(value));
}

bool ProfileFile::WriteBool(const QString& section, const QString& key, bool value) {
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace ludora
