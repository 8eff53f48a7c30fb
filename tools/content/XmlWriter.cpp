/*
 * Serialises a ContentTable to its XML content file. WriteContentXml walks the rows and the
 * header, skips source-only columns, turns each value into its stored form through StoredValue,
 * where Base64 columns go through EncodeText, and escapes it with EscapeAttribute.
 */
#include "tools/content/XmlWriter.h"

#include "content/UReadXML.h"

namespace ludora::content {

// Apostrophes stay raw because WriteContentXml wraps every value in double quotes; non-ASCII
// characters pass through and become UTF-8 with toUtf8.
QString EscapeAttribute(const QString& value) {
    QString out;
    // Eight extra characters for a few escapes; longer output simply grows.
    out.reserve(value.size() + 8);
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'\r':
            out += QStringLiteral("&#13;");
            break;
        case u'\n':
            out += QStringLiteral("&#10;");
            break;
        case u'\t':
            out += QStringLiteral("&#9;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString StoredValue(const ContentTable& table, const QString& column, const QString& value) {
    return table.IsBase64(column) ? ludora::EncodeText(value) : value;
}

QByteArray WriteContentXml(const ContentTable& table) {
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n");
    for (const TableRow& row : table.rows) {
        xml += QStringLiteral("  <list");
        // Values are looked up by header position, so each row must have at least as many values
        // as the header has names.
        for (qsizetype i = 0; i < table.header.size(); ++i) {
            const QString& name = table.header[i];
            if (ContentTable::IsSourceOnly(name))
                continue;
            xml += u' ';
            xml += name;
            xml += QStringLiteral("=\"");
            xml += EscapeAttribute(StoredValue(table, name, row.values[i]));
            xml += u'"';
        }
        xml += QStringLiteral("/>\n");
    }
    xml += QStringLiteral("</root>\n");
    return xml.toUtf8();
}

} // namespace ludora::content
