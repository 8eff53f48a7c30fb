/*
 * Reads source files as strict UTF-8, splits text into numbered lines and formats errors that
 * point at a file and line. ReadSourceText records failures in the caller's error list instead of
 * throwing, so several problems can be gathered before a build stops.
 */
#include "tools/content/SourceText.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace ludora::content {

QString SourceError::Text() const {
    if (line > 0)
        return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message);
    return QStringLiteral("%1: %2").arg(file, message);
}

QList<SourceLine> SplitLines(const QString& text) {
    QList<SourceLine> lines;
    qsizetype start = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    int number = 1;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        lines.append({number++, text.mid(start, end - start)});
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

bool ReadSourceText(const QString& path, const QString& shownName, QString& text,
                    SourceErrors& errors) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors.append({shownName, 0, QStringLiteral("cannot read: %1").arg(file.errorString())});
        return false;
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The text is assigned before the error check, so on failure it still holds the partly decoded
    // content.
    text = decoder.decode(bytes);
    if (decoder.hasError()) {
        errors.append({shownName, 0, QStringLiteral("not valid UTF-8 text")});
        return false;
    }
    return true;
}

QStringList Words(const QString& line) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // SkipEmptyParts keeps leading or trailing whitespace from producing empty words.
    return line.split(space, Qt::SkipEmptyParts);
}

} // namespace ludora::content
