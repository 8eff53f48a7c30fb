#include "activities/english/SentenceMarks.h"

#include <QStringList>

#include <cmath>

namespace ludora {

std::optional<double> ParseSentenceMark(const QString& mark) {
    const QString text = mark.trimmed();
    const qsizetype colon = text.indexOf(u':');
    if (colon < 1)
        return std::nullopt;
    bool ok = false;
    const int minutes = text.left(colon).toInt(&ok);
    if (!ok || minutes < 0)
        return std::nullopt;
    const QString secondsText = text.mid(colon + 1);
    // toDouble takes "1e3" and "inf"; a mark is digits and one point only.
    for (const QChar c : secondsText)
        if (!c.isDigit() && c != u'.')
            return std::nullopt;
    const double seconds = secondsText.toDouble(&ok);
    if (!ok || !std::isfinite(seconds))
        return std::nullopt;
    return minutes * 60.0 + seconds;
}

std::optional<SentenceSpan> ParseSentenceMarks(const QString& value) {
    const QStringList marks = value.split(u',');
    if (marks.size() < 2)
        return std::nullopt;
    const auto from = ParseSentenceMark(marks[0]);
    const auto to = ParseSentenceMark(marks[1]);
    if (!from || !to || *from == *to)
        return std::nullopt;
    // From the start to a mark, between two marks, or from a mark to the end.
    if ((*from == 0 && *to > 0) || (*from > 0 && *to > *from) || (*from > 0 && *to == 0))
        return SentenceSpan{*from, *to};
    return std::nullopt;
}

} // namespace ludora
