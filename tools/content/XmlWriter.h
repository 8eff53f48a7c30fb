#pragma once
// The XML content file of a table: the layout the content reader expects.
#include "tools/content/ContentTable.h"

#include <QByteArray>

namespace ludora::content {

// An attribute value escaped for double quotes. CR, LF and TAB become
// character references: written raw, XML attribute normalisation would turn
// them into blanks and break the CR LF of Base64 values.
QString EscapeAttribute(const QString& value);

// The stored form of one value: EncodeText for Base64 columns, else plain.
QString StoredValue(const ContentTable& table, const QString& column, const QString& value);

// UTF-8 document: declaration, <root>, one <list/> per row in row order with
// the non-source-only columns in header order.
QByteArray WriteContentXml(const ContentTable& table);

} // namespace ludora::content
