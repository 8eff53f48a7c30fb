/*
 * Parses phrase table text line by line into Phrase records and collects every problem in errors
 * rather than stopping at the first. Directive lines set the folder and voice that later phrase
 * lines copy, so order matters: a phrase before any "!folder" is an error. Tab-separated phrase
 * lines are checked for a safe name, non-empty text and a folder/name pair not seen before. The
 * table is returned only when this parse added no error.
 */
#include "tools/content/PhraseTable.h"
#include "tools/content/ContentTable.h"

#include <QSet>

namespace ludora::content {

std::optional<PhraseTable> ParsePhraseTable(const QString& text, const QString& file,
                                            SourceErrors& errors) {
    // errors may already hold entries from other files; only entries added past this count make
    // this parse fail.
    const qsizetype before = errors.size();
    auto error = [&](int line, const QString& message) { errors.append({file, line, message}); };
    PhraseTable table{file, {}};
    QString folder;
    // The voice starts as cmn until a "!voice" line; the folder has no default.
    QString voice = QStringLiteral("cmn");
    QSet<QString> names;
    for (const SourceLine& line : SplitLines(text)) {
        const QString trimmed = line.text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'!')) {
            // A directive must be the directive word plus exactly one argument; a rejected
            // directive leaves folder and voice as they were.
            const QStringList words = Words(trimmed);
            if (words.size() != 2) {
                error(line.number, QStringLiteral("a directive takes one word: \"!folder "
                                                  "<folder>\" or \"!voice <voice>\""));
            } else if (words[0] == u"!folder") {
                if (IsSafeRelativePath(words[1]))
                    folder = words[1];
                else
                    error(line.number, QStringLiteral("bad folder \"%1\"").arg(words[1]));
            } else if (words[0] == u"!voice") {
                if (QStringList{QStringLiteral("cmn"), QStringLiteral("en"),
                                QStringLiteral("en-us"), QStringLiteral("en-gb")}
                        .contains(words[1]))
                    voice = words[1];
                else
                    error(line.number, QStringLiteral("unknown voice \"%1\"").arg(words[1]));
            } else {
                error(line.number, QStringLiteral("unknown directive \"%1\"").arg(words[0]));
            }
            continue;
        }
        // Splits the untrimmed line, since trimming first would drop a trailing tab and change the
        // cell count; each cell is trimmed afterwards.
        const QStringList cells = line.text.split(u'\t');
        if (cells.size() < 2 || cells.size() > 3) {
            error(line.number, QStringLiteral("a phrase is: name<TAB>text[<TAB>pinyin]"));
            continue;
        }
        // value(2) gives an empty pinyin when only name and text are present.
        Phrase phrase{line.number,
                      folder,
                      voice,
                      cells[0].trimmed(),
                      cells[1].trimmed(),
                      cells.value(2).trimmed()};
        // Only the first failed check is reported for a line; a rejected phrase is left out, and
        // later lines are still checked.
        if (folder.isEmpty())
            error(line.number, QStringLiteral("phrase before any \"!folder\""));
        else if (!IsSafeFileName(phrase.name))
            error(line.number, QStringLiteral("bad file name \"%1\"").arg(phrase.name));
        else if (phrase.text.isEmpty())
            error(line.number, QStringLiteral("\"%1\" has no text").arg(phrase.name));
        else if (names.contains(folder + u'/' + phrase.name))
            error(line.number,
                  QStringLiteral("\"%1\" appears twice in %2").arg(phrase.name, folder));
        else {
            names.insert(folder + u'/' + phrase.name);
            table.phrases.append(phrase);
        }
    }
    if (errors.size() > before)
        return std::nullopt;
    return table;
}

// Returns nullopt when the file cannot be read; ReadSourceText records that in errors.
std::optional<PhraseTable> LoadPhraseTable(const QString& path, const QString& shownName,
                                           SourceErrors& errors) {
    QString text;
    if (!ReadSourceText(path, shownName, text, errors))
        return std::nullopt;
    return ParsePhraseTable(text, shownName, errors);
}

} // namespace ludora::content
