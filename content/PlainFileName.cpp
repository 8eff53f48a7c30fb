/*
 * Checks names and relative paths taken from content before they are joined to a folder; a path
 * passes only when each '/'-separated part is a plain file name.
 */
#include "content/PlainFileName.h"

#include <QStringList>

namespace ludora {

bool PlainFileName(const QString& name) {
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // The limit counts UTF-8 bytes, so 100 Chinese characters (300 bytes) fail.
    if (name.toUtf8().size() > kLongestFileName)
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20)
            return false;
    }
    return true;
}

bool PlainRelativePath(const QString& path) {
    // An empty path, or one with a leading, trailing or doubled '/', has an empty part and fails.
    const QStringList parts = path.split(u'/');
    for (const QString& part : parts) {
        if (!PlainFileName(part))
            return false;
    }
    return true;
}

} // namespace ludora
