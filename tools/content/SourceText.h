#pragma once
// Reading the readable sources: UTF-8 text in lines, and errors that name the
// file and line so that a bad source stops the build with a message a content
// author can act on.
#include <QList>
#include <QString>

#include <stdexcept>

namespace ludora::content {

struct SourceError {
    QString file; // as shown to the author: relative to the repo
    int line = 0; // 0: the whole file
    QString message;

    QString Text() const;
};

using SourceErrors = QList<SourceError>;

struct SourceLine {
    int number = 0;
    QString text; // without the line break
};

// Splits text into lines (LF, CR LF or CR), dropping a leading BOM.
QList<SourceLine> SplitLines(const QString& text);

// Reads a UTF-8 file. On failure (unreadable, not UTF-8) records an error and
// returns false.
bool ReadSourceText(const QString& path, const QString& shownName, QString& text,
                    SourceErrors& errors);

// Whitespace-separated words of a directive line.
QStringList Words(const QString& line);

// Raised while building one output; the message names what failed.
class BuildError : public std::runtime_error {
public:
    explicit BuildError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

} // namespace ludora::content
