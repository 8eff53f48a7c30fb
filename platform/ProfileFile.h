#pragma once
// The settings file with the semantics of Windows profile (INI) files:
// sections and keys match case-insensitively, a missing file or key gives the
// default, every write goes to disk at once and creates the file on first
// write. A write replaces the file atomically (temporary file + rename), so the
// file is never left half-written. Nothing is cached: every call reads the file
// anew, so changes by another writer are seen.
//
// Values are read trimmed of blanks and of one pair of surrounding quotes ('"'
// or "'"). Comments (';'), blank and unknown lines are kept on rewrite; a new
// key goes after the last line of its section, a new section at the end of the
// file. Lines end in CR LF when written (LF alone is read too).
//
// Text is in code page 936 as the original program wrote it; a file that starts
// with a UTF-8 byte-order mark is read and written as UTF-8. A value GBK cannot
// represent switches the file to UTF-8 (with a mark) instead of losing it.
#include <QList>
#include <QString>

#include <utility>

namespace ludora {

class ProfileFile {
public:
    explicit ProfileFile(QString path);
    // A file in the user's own folders: while path does not exist, reads come
    // from startFrom and the first write starts from its contents (startFrom
    // itself is never written); the folders above path are made as needed.
    ProfileFile(QString path, QString startFrom);

    const QString& Path() const { return path_; }

    // ok (when given) is false when the file exists but cannot be read.
    QString ReadString(const QString& section, const QString& key, const QString& def,
                       bool* ok = nullptr) const;
    // Decimal, optionally signed; "$1F", "x1F" and "0x1F" are hexadecimal (all 32
    // bits: "$FFFFFFFF" is -1). Anything else, or out of range: def.
    int ReadInteger(const QString& section, const QString& key, int def, bool* ok = nullptr) const;
    // Read as an integer: non-zero is true.
    bool ReadBool(const QString& section, const QString& key, bool def, bool* ok = nullptr) const;

    // Each returns false when the file could not be written (read-only file or
    // folder, missing folder that cannot be created, unreadable file, a section
    // or key name that could not be read back); the file on disk is then
    // unchanged. The file's own folder is created when missing. A line break in
    // a value is written as a blank.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    // Several keys of one section in one rewrite: all of them reach the file or
    // none does.
    using KeyValue = std::pair<QString, QString>;
    bool WriteStrings(const QString& section, const QList<KeyValue>& values);
    bool WriteInteger(const QString& section, const QString& key, int value);
    bool WriteBool(const QString& section, const QString& key, bool value); // "1" / "0"

private:
    QString Source() const;

    QString path_;
    QString startFrom_;
    bool makeFolders_ = false;
};

} // namespace ludora
