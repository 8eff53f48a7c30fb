#pragma once
// The settings file with the semantics of Windows profile (INI) files:
// sections and keys match case-insensitively, a missing file or key gives the
// default, every write goes to disk at once and creates the file on first
// write. A write replaces the file atomically (temporary file + rename), so the
// file is never left half-written.
//
// Text is in code page 936 as the original program wrote it; a file that starts
// with a UTF-8 byte-order mark is read and written as UTF-8. A value GBK cannot
// represent switches the file to UTF-8 (with a mark) instead of losing it.
#include <QString>

namespace ludora {

class ProfileFile {
public:
    explicit ProfileFile(QString path);

    const QString& Path() const { return path_; }

    // ok (when given) is false when the file exists but cannot be read.
    QString ReadString(const QString& section, const QString& key, const QString& def,
                       bool* ok = nullptr) const;
    // Decimal, optionally signed; "$1F" and "0x1F" are hexadecimal. Anything else: def.
    int ReadInteger(const QString& section, const QString& key, int def, bool* ok = nullptr) const;
    // Read as an integer: non-zero is true.
    bool ReadBool(const QString& section, const QString& key, bool def, bool* ok = nullptr) const;

    // Each returns false when the file could not be written (read-only or
    // missing folder); the file on disk is then unchanged.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);
    bool WriteBool(const QString& section, const QString& key, bool value); // "1" / "0"

private:
    QString path_;
};

} // namespace ludora
