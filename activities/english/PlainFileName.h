#pragma once
// Content names a word, picture or sound by its file name. Such a name must be
// one plain file name, so that no entry can point outside its folder.
#include <QString>

namespace ludora {

bool PlainFileName(const QString& name);

} // namespace ludora
