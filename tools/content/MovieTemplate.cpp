/*
 * Quotes text as QML string literals and fills placeholders in movie templates and output path
 * patterns. Both fill functions scan left to right, copy the text between placeholders unchanged
 * and pass each placeholder name to the caller's lookup, which gives its text or sets *why.
 * Template values always go through QmlStringLiteral; pattern values must each pass
 * IsSafeFileName, and the joined result must pass IsSafeRelativePath. Both stop at the first
 * failure.
 */
#include "tools/content/MovieTemplate.h"
#include "tools/content/ContentTable.h"

namespace ludora::content {

QString QmlStringLiteral(const QString& value) {
    QString out;
    // Room for the two quotes; escapes can only add characters, which the string grows to hold.
    out.reserve(value.size() + 2);
    out += u'"';
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            // Control characters and the two characters JavaScript treats as
            // line ends go in as escapes, so the literal stays on one line.
            if (u < 0x20 || u == 0x7F || u == 0x2028 || u == 0x2029)
                out += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

std::optional<QString> FillMovieTemplate(const QString& templ, const PlaceholderLookup& lookup,
                                         QString* why) {
    QString out;
    out.reserve(templ.size());
    qsizetype pos = 0;
    // Each pass handles one placeholder; the loop ends only by returning, either with the text
    // after the last "{{" or at an error.
    while (true) {
        const qsizetype open = templ.indexOf(QStringLiteral("{{"), pos);
        if (open < 0) {
            out += QStringView(templ).mid(pos);
            return out;
        }
        const qsizetype close = templ.indexOf(QStringLiteral("}}"), open + 2);
        // Compares against the first line break after "{{", so "{{x\n}}" fails instead of running
        // across lines.
        const qsizetype lineEnd = templ.indexOf(u'\n', open);
        if (close < 0 || (lineEnd >= 0 && lineEnd < close)) {
            *why = QStringLiteral("a \"{{\" without its \"}}\" on the same line");
            return std::nullopt;
        }
        // Example: in "text: {{ Column }}", open is 6 and close is 16, so mid(8, 8) gives " Column
        // ", trimmed to "Column".
        const QString name = templ.mid(open + 2, close - open - 2).trimmed();
        // When the lookup has no text it has already set *why, so that message is passed up
        // unchanged.
        const std::optional<QString> text = lookup(name, why);
        if (!text)
            return std::nullopt;
        out += QStringView(templ).mid(pos, open - pos);
        out += QmlStringLiteral(*text);
        // Scanning resumes after "}}", so substituted text is never searched again.
        pos = close + 2;
    }
}

std::optional<QString> ExpandOutputPattern(const QString& pattern, const PlaceholderLookup& lookup,
                                           QString* why) {
    QString out;
    qsizetype pos = 0;
    while (true) {
        // Single braces here, and names are not trimmed, so "{ n }" looks up " n ".
        const qsizetype open = pattern.indexOf(u'{', pos);
        if (open < 0) {
            out += QStringView(pattern).mid(pos);
            break;
        }
        const qsizetype close = pattern.indexOf(u'}', open + 1);
        if (close < 0) {
            *why = QStringLiteral("a \"{\" without its \"}\" in \"%1\"").arg(pattern);
            return std::nullopt;
        }
        const std::optional<QString> text = lookup(pattern.mid(open + 1, close - open - 1), why);
        if (!text)
            return std::nullopt;
        // Each value is checked alone as one file name part before it joins the pattern's literal
        // text.
        if (!IsSafeFileName(*text)) {
            *why = QStringLiteral("\"%1\" cannot be a file name").arg(*text);
            return std::nullopt;
        }
        out += QStringView(pattern).mid(pos, open - pos);
        out += *text;
        pos = close + 1;
    }
    // The joined result is checked once more, because the pattern's own text can hold folders.
    if (!IsSafeRelativePath(out)) {
        *why = QStringLiteral("\"%1\" is not a path under Data/").arg(out);
        return std::nullopt;
    }
    return out;
}

} // namespace ludora::content
