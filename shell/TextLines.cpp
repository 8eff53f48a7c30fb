/*
 * Reads and rewrites lists of lines. A file is read as UTF-8 after a byte-order mark and as code
 * page 936 otherwise. Saved lines are joined with CRLF and written through QSaveFile, whose commit
 * leaves the old file in place when the write fails.
 */
#include "shell/TextLines.h"

#include "platform/TextCodec.h"

#include <QFile>
#include <QSaveFile>

namespace ludora {
namespace {
const QByteArray kBom("\xEF\xBB\xBF");
}

bool LoadLines(const QString& file, QStringList& lines) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    QString text =
        bytes.startsWith(kBom) ? QString::fromUtf8(bytes.mid(3)) : FromCodePage936(bytes);
    // CRLF is folded first so it gives one break, not two. For example "a\r\nb\r" becomes
    // "a\nb\n", which splits into a, b and an empty string, and the empty last entry is then
    // dropped.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines = text.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return true;
}

bool SaveLines(const QString& file, const QStringList& lines) {
    bool utf8 = false;
    {
        QFile old(file);
        if (old.open(QIODevice::ReadOnly))
            utf8 = old.read(3) == kBom;
    }
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    bool representable = true;
    // A missing file, or one without the mark, is written in code page 936. Text that page cannot
    // represent switches to UTF-8 with a mark, so a later LoadLines reads it back correctly.
    QByteArray bytes = utf8 ? QByteArray() : ToCodePage936(text, &representable);
    if (utf8 || !representable)
        bytes = kBom + text.toUtf8();
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(bytes);
    return out.commit();
}

} // namespace ludora
