#pragma once
// The child's profile as the photo stickers store it: name, age and hobby from
// the sticker movie's "name$age$hobby", cleaned to what one settings line can
// hold, and written to the settings file all at once.
#include <QString>

#include <optional>

namespace ludora {

class ProfileFile;

struct ProfileText {
    QString name, age, love;
};

// Longest value kept, in characters; the menu card shows far less.
constexpr int kProfileTextMax = 40;

// One clean line: line breaks, tabs and other control characters become blanks,
// blanks at the ends go, and at most kProfileTextMax characters stay (never half
// a surrogate pair).
QString CleanProfileText(const QString& text);

// The sticker's argument split at "$". Fewer than three fields: nothing. With
// more, the last two are the age and the hobby and a "$" belongs to the name.
std::optional<ProfileText> SplitProfile(const QString& args);

// The settings value that reads back as `value` (the file drops one pair of
// quotes around a value, so a quoted value gets one more pair).
QString ProfileFileValue(const QString& value);

// Writes User_Name, User_Age, User_Love and, when given, User_Picture in one
// rewrite of the settings file. False when the file could not be written; it is
// then unchanged.
bool SaveProfile(ProfileFile& ini, const ProfileText& text, const std::optional<QString>& picture);

} // namespace ludora
