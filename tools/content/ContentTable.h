#pragma once
// Content tables (*.tsv): one XML content list each, plus the speech and
// pictures their directives ask for. Format: docs/content-pipeline.md.
#include "tools/content/MovieTemplate.h"
#include "tools/content/SourceText.h"

#include <QStringList>

#include <optional>

namespace ludora::content {

struct SpeechDirective {
    int line = 0;
    QString column;     // the value names the file
    QString voice;      // "cmn", "en", "en-us", "en-gb"
    QString folder;     // under Data/Sound/
    QString fromColumn; // empty: speak the column itself
    int speed = 0;      // words per minute; 0: the voice's own pace
};

struct PictureDirective {
    int line = 0;
    QString column; // the value names the file
    QString folder; // under Data/picture/
    // "png", or "jpg" for pictures a window asks for under that name
    QString format = QStringLiteral("png");
};

// All values of one column spoken into one recording, and each row's place in
// it written into another column.
struct RecordingDirective {
    int line = 0;
    QString column;      // what is spoken
    QString voice;       // as for !speech
    QString output;      // under Data/
    QString marksColumn; // filled with "from,to" marks
};

struct TableRow {
    int line = 0;
    QStringList values; // one per header column, escapes resolved
};

struct ContentTable {
    QString file; // as shown in messages
    QString dir;  // absolute folder of the table, for svg: pictures
    QString listName;
    QStringList header;
    QStringList base64;
    QList<SpeechDirective> speech;
    QList<PictureDirective> pictures;
    QList<MovieDirective> movies;
    QList<RecordingDirective> recordings;
    QList<TableRow> rows;

    int Column(const QString& name) const { return static_cast<int>(header.indexOf(name)); }
    bool IsBase64(const QString& name) const { return base64.contains(name); }
    // Columns written to the XML ("@" columns are source-only).
    static bool IsSourceOnly(const QString& name) { return name.startsWith(u'@'); }
    QString Value(const TableRow& row, const QString& column) const;
};

// Parses table text. Every problem is recorded with its line; the result is
// empty when there was any.
std::optional<ContentTable> ParseContentTable(const QString& text, const QString& file,
                                              const QString& dir, SourceErrors& errors);
std::optional<ContentTable> LoadContentTable(const QString& path, const QString& shownName,
                                             SourceErrors& errors);

// `\n` (a line break, stored as CR LF like the original texts), `\t`, `\\`.
QString UnescapeValue(const QString& value);

// A name usable as an XML attribute.
bool IsXmlName(const QString& name);
// A path below an output folder: relative, '/'-separated, no "." or ".." parts,
// no control characters or backslashes.
bool IsSafeRelativePath(const QString& path);
// One file name part (no '/'), short enough to be a file name with an extension.
bool IsSafeFileName(const QString& name);

} // namespace ludora::content
