/*
 * Turns the sticker movie's "name$age$hobby" string into three cleaned profile values. SaveProfile
 * then writes them, with an optional picture, to the UserSet section in a single WriteStrings
 * call. SplitProfile passes each field through CleanProfileText, and ProfileFileValue quotes each
 * value just before it is written.
 */
#include "activities/creative/ChildProfile.h"

#include "platform/ProfileFile.h"

#include <QStringList>

namespace ludora {

QString CleanProfileText(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    QString oneBreak = text;
    // CRLF is merged first so that a Windows line break becomes one blank rather than two.
    oneBreak.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QChar c : oneBreak) {
        const bool control = c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                             c == QChar::ParagraphSeparator;
        clean.append(control ? QChar(u' ') : c);
    }
    clean = clean.trimmed();
    if (clean.size() > kProfileTextMax) {
        qsizetype end = kProfileTextMax;
        // With the limit at 40, index 39 holding a high surrogate would leave half a pair;
        // stepping end back to 39 drops the whole pair instead.
        if (clean[end - 1].isHighSurrogate())
            --end;
        clean = clean.left(end).trimmed();
    }
    return clean;
}

std::optional<ProfileText> SplitProfile(const QString& args) {
    const QStringList fields = args.split(u'$');
    const qsizetype n = fields.size();
    if (n < 3)
        return std::nullopt;
    ProfileText text;
    // Example: "A$B$5$cars" splits into four fields, and the first two rejoin as name "A$B",
    // leaving age "5" and hobby "cars".
    text.name = CleanProfileText(fields.mid(0, n - 2).join(u'$'));
    text.age = CleanProfileText(fields[n - 2]);
    text.love = CleanProfileText(fields[n - 1]);
    return text;
}

QString ProfileFileValue(const QString& value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return u'"' + value + u'"';
    return value;
}

bool SaveProfile(ProfileFile& ini, const ProfileText& text, const std::optional<QString>& picture) {
    QList<ProfileFile::KeyValue> values{
        {QStringLiteral("User_Name"), ProfileFileValue(text.name)},
        {QStringLiteral("User_Age"), ProfileFileValue(text.age)},
        {QStringLiteral("User_Love"), ProfileFileValue(text.love)},
    };
    if (picture)
        values.append({QStringLiteral("User_Picture"), ProfileFileValue(*picture)});
    return ini.WriteStrings(QStringLiteral("UserSet"), values);
}

} // namespace ludora
