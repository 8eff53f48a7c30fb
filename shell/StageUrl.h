#pragma once
#include <QString>

namespace ludora {

// The form file paths take when handed to a stage: ":\" becomes "|/", then
// every remaining "\" becomes "/" (C:\Kids\ -> C|/Kids/).
inline QString ToStageURL(const QString& path) {
    QString url = path;
    url.replace(QStringLiteral(":\\"), QStringLiteral("|/"));
    url.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return url;
}

} // namespace ludora
