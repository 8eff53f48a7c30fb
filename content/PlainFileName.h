#pragma once
// Content names a word, picture or sound by its file name. Such a name must be
// one plain file name, short enough for every file system once an extension
// is added, so that no entry can point outside its folder or fail to open.
#include <QString>

namespace ludora {

// The longest name in UTF-8 bytes: 255, the common limit, less room for an
// extension such as ".mp3".
constexpr int kLongestFileName = 240;

bool PlainFileName(const QString& name);
// A relative path of plain file names joined by '/', which cannot leave the
// folder it is read under.
bool PlainRelativePath(const QString& path);

} // namespace ludora
