#pragma once
// Small text files the program reads and rewrites line by line (the notice
// file). Code page 936 unless the file starts with a UTF-8 byte-order mark;
// rewrites keep the encoding and replace the file atomically.
#include <QStringList>

namespace ludora {

// False when the file cannot be read.
bool LoadLines(const QString& file, QStringList& lines);
// False when the file cannot be written; the old file is then unchanged.
bool SaveLines(const QString& file, const QStringList& lines);

} // namespace ludora
