// Content files: loading (with the code page 936 files older tools wrote),
// keyed lookups, list reading and prior/next stepping.
#include "content/UReadXML.h"

#include "content/ListItems.h"
#include "platform/Dialogs.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QStringDecoder>

#include <pugixml.hpp>

#include <cstring>
#include <exception>

namespace ludora {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool IsXmlBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The encoding an XML declaration at the very start of the data names, lower
// case; empty when there is none.
QByteArray DeclaredEncoding(const QByteArray& data) {
    if (!data.startsWith("<?xml") || data.size() < 6 || !IsXmlBlank(data[5]))
        return {};
    const qsizetype end = data.indexOf("?>");
    if (end < 0)
        return {};
    const QByteArray decl = data.left(end);
    qsizetype i = decl.indexOf("encoding");
    if (i < 0)
        return {};
    i += 8;
    while (i < decl.size() && IsXmlBlank(decl[i]))
        ++i;
    if (i >= decl.size() || decl[i] != '=')
        return {};
    ++i;
    while (i < decl.size() && IsXmlBlank(decl[i]))
        ++i;
    if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\''))
        return {};
    const char quote = decl[i++];
    const qsizetype close = decl.indexOf(quote, i);
    if (close < 0)
        return {};
    return decl.mid(i, close - i).toLower();
}

// Names under which a declaration announces code page 936 or a subset of it.
bool IsCodePage936(const QByteArray& encoding) {
    static const char* const kNames[] = {"gb2312", "gbk",      "cp936",      "ms936",
                                         "x-gbk",  "csgb2312", "gb_2312-80", "windows-936",
                                         "euc-cn", "x-euc-cn", "gb18030"};
    for (const char* name : kNames) {
        if (encoding == name)
            return true;
    }
    return false;
}

bool Parse(pugi::xml_document& doc, QByteArray data) {
    pugi::xml_encoding encoding = pugi::encoding_auto;
    // pugixml knows nothing of code page 936 and would read such a file as UTF-8.
    if (!data.startsWith(kUtf8Bom) && IsCodePage936(DeclaredEncoding(data))) {
        data = FromCodePage936(data).toUtf8();
        encoding = pugi::encoding_utf8;
    }
    const pugi::xml_parse_result result = doc.load_buffer(
        data.constData(), static_cast<size_t>(data.size()), pugi::parse_default, encoding);
    return result.status == pugi::status_ok && doc.document_element();
}

bool WithinLimits(const pugi::xml_document& doc) {
    int entries = 0;
    for (const pugi::xml_node& node : doc.document_element().children()) {
        if (++entries > ContentLimits::kEntries)
            return false;
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            if (std::strlen(attribute.value()) > size_t(ContentLimits::kValueBytes))
                return false;
        }
    }
    return true;
}

// pugixml's UTF-8 as text. QString::fromUtf8 would drop a leading U+FEFF as if
// it were a byte-order mark; in a value it is text.
QString FromUtf8(const char* s) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(s));
}

// A name or value as pugixml holds it. Text with a NUL or a lone surrogate has
// no exact UTF-8 form and so can equal nothing in a document.
struct Utf8 {
    explicit Utf8(const QString& text)
        : bytes(text.toUtf8()),
          valid(!bytes.contains('\0') && FromUtf8(bytes.constData()) == text) {}
    bool Equals(const char* s) const {
        return valid && std::strlen(s) == static_cast<size_t>(bytes.size()) &&
               std::memcmp(s, bytes.constData(), bytes.size()) == 0;
    }
    QByteArray bytes;
    bool valid;
};

pugi::xml_attribute FindAttribute(const pugi::xml_node& node, const Utf8& name) {
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (name.Equals(attribute.name()))
            return attribute;
    }
    return {};
}

enum class Form { Decoded, Raw, Indented };

QStringList Values(const ContentDocument& document, const QString& element,
                   const QString& attribute, Form form) {
    QStringList values;
    if (!document.IsLoaded())
        return values;
    const Utf8 elementName(element);
    const Utf8 attributeName(attribute);
    for (const pugi::xml_node& node : document.Document().document_element().children()) {
        if (node.type() != pugi::node_element || !elementName.Equals(node.name()))
            continue;
        const QString stored = FromUtf8(FindAttribute(node, attributeName).value());
        switch (form) {
        case Form::Decoded:
            values.append(DecodeText(stored));
            break;
        case Form::Raw:
            values.append(stored);
            break;
        case Form::Indented:
            values.append(QStringLiteral("    ") + DecodeText(stored));
            break;
        }
    }
    return values;
}

QStringList ReadList(const QString& file, const QString& element, const QString& attribute,
                     Form form) {
    ContentDocument document;
    if (!document.Load(file))
        throw ContentFileError{file};
    return Values(document, element, attribute, form);
}

} // namespace

ContentDocument::ContentDocument() : doc_(std::make_unique<pugi::xml_document>()) {}

ContentDocument::~ContentDocument() = default;

bool ContentDocument::Load(const QString& file) {
    Clear();
    if (file.isEmpty())
        return false;
    QFile in(file);
    // Checked before reading: an oversized file is never held in memory.
    if (!in.open(QIODevice::ReadOnly) || in.size() > ContentLimits::kFileBytes)
        return false;
    const QByteArray data = in.read(ContentLimits::kFileBytes + 1);
    if (in.error() != QFileDevice::NoError || data.size() > ContentLimits::kFileBytes)
        return false;
    loaded_ = Parse(*doc_, data) && WithinLimits(*doc_);
    if (!loaded_)
        doc_->reset();
    return loaded_;
}

void ContentDocument::Clear() {
    doc_->reset();
    loaded_ = false;
}

QString ReadListAttribute(const ContentDocument& document, const ListKey& key,
                          const QString& attribute) {
    const QString blank = QStringLiteral(" ");
    if (!document.IsLoaded())
        return blank;
    const Utf8 elementName(key.element);
    const Utf8 keyName(key.keyAttribute);
    const Utf8 keyValue(key.keyValue);
    const Utf8 attributeName(attribute);
    for (const pugi::xml_node& node : document.Document().document_element().children()) {
        if (node.type() != pugi::node_element || !elementName.Equals(node.name()))
            continue;
        const pugi::xml_attribute candidate = FindAttribute(node, keyName);
        if (!candidate || !keyValue.Equals(candidate.value()))
            continue;
        // The first match decides, even when it lacks the attribute.
        const pugi::xml_attribute value = FindAttribute(node, attributeName);
        return value ? DecodeText(FromUtf8(value.value())) : blank;
    }
    return blank;
}

QStringList ListAttributeOf(const ContentDocument& document, const QString& element,
                            const QString& attribute, bool decode) {
    return Values(document, element, attribute, decode ? Form::Decoded : Form::Raw);
}

QStringList ListAttributeDecoded(const QString& file, const QString& element,
                                 const QString& attribute) {
    return ReadList(file, element, attribute, Form::Decoded);
}

QStringList ListAttributeRaw(const QString& file, const QString& element,
                             const QString& attribute) {
    return ReadList(file, element, attribute, Form::Raw);
}

QStringList ListAttributeIndented(const QString& file, const QString& element,
                                  const QString& attribute) {
    return ReadList(file, element, attribute, Form::Indented);
}

int LoadListBox(const QString& file, ContentDocument& document, ListItems& list,
                const QString& attribute, const QString& element) {
    // Cleared first: items of a previous file must not stay beside a document
    // that no longer holds them.
    list.Clear();
    try {
        if (document.Load(file)) {
            for (const QString& value : Values(document, element, attribute, Form::Decoded))
                list.Append(value);
        }
    } catch (const std::exception&) {
        // An activity goes on with what it has.
    }
    list.SetItemIndex(0);
    return 0;
}

int StepListIndex(Dialogs& dialogs, const QString& command, int index, ListItems& list) {
    const QString caption = QStringLiteral("Ludora___提示！");
    if (command == QLatin1String("prior")) {
        if (index <= 0) {
            dialogs.ShowMessage(nullptr, MessageKind::Warning, caption,
                                QStringLiteral("当前已经是第１个！"));
            return 0;
        }
        --index;
    } else if (command == QLatin1String("next")) {
        // At or past the end (an empty list included) there is no next item.
        if (index >= list.GetCount() - 1) {
            dialogs.ShowMessage(nullptr, MessageKind::Warning, caption,
                                QStringLiteral("当前已经是最后一个！"));
            return index;
        }
        ++index;
    }
    list.SetItemIndex(index);
    return index;
}

} // namespace ludora
