#pragma once
// Lesson movies made from table rows: a QML template whose placeholders are
// filled with a row's values. Values only ever become string literals, so no
// value can change what the movie does. Format: docs/content-pipeline.md.
#include <QString>

#include <functional>
#include <optional>

namespace ludora::content {

struct MovieDirective {
    int line = 0;
    QString templateFile;  // relative to the table
    QString outputPattern; // under Data/, with {n} and {Column} fields
};

// A QML/JavaScript string literal, quotes included, that reads back as value
// exactly: quotes, backslashes, line breaks and every other control or
// line-separating character are escaped.
QString QmlStringLiteral(const QString& value);

// The text of a placeholder name ("n", a column, "strokes:Column"), or
// nullopt with *why set when it has none.
using PlaceholderLookup = std::function<std::optional<QString>(const QString& name, QString* why)>;

// Replaces every "{{name}}" of the template by QmlStringLiteral of its text,
// in one pass (a value that contains "{{x}}" stays text). Nullopt with *why
// at the first placeholder that cannot be filled or is not closed.
std::optional<QString> FillMovieTemplate(const QString& templ, const PlaceholderLookup& lookup,
                                         QString* why);

// Every "{name}" of an output pattern replaced by its text, which must be one
// safe file name part; nullopt with *why otherwise.
std::optional<QString> ExpandOutputPattern(const QString& pattern, const PlaceholderLookup& lookup,
                                           QString* why);

} // namespace ludora::content
