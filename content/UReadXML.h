#pragma once
// Content lists: XML files whose root's `list` children carry their data in
// attributes, stored plain or as Base64 over code page 936.
#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_document;
}

namespace ludora {

class Dialogs;
class ListItems;

// Code page 936 bytes in Base64 with CR LF after every 76 output characters.
// Empty text stays empty; characters GBK lacks become "?" as in the original.
QString EncodeText(const QString& text);
// Skips every byte that is not a Base64 character or '='. Text that is not
// Base64 decodes to meaningless characters; empty stays empty.
QString DecodeText(const QString& text);

// Content lists hold at most a few hundred short entries. A file beyond these
// limits is refused whole, as an unreadable one is: laying out megabytes of
// text would freeze the window that shows it.
struct ContentLimits {
    static constexpr qint64 kFileBytes = 2 * 1024 * 1024;
    static constexpr int kEntries = 1000;           // children of the root
    static constexpr qsizetype kValueBytes = 16384; // one attribute as stored (UTF-8)
};

// A loaded content file kept by a window for lookups (its `XMLRead`).
class ContentDocument {
public:
    ContentDocument();
    ~ContentDocument();
    ContentDocument(const ContentDocument&) = delete;
    ContentDocument& operator=(const ContentDocument&) = delete;

    // False (and an empty document) when the file is missing, not XML or
    // beyond ContentLimits. The
    // path is used as given. A file whose XML declaration names gb2312 / GBK
    // (code page 936) is converted before parsing; others are UTF-8 or carry
    // a byte-order mark.
    bool Load(const QString& file);
    bool IsLoaded() const { return loaded_; }
    void Clear();
    const pugi::xml_document& Document() const { return *doc_; }

private:
    std::unique_ptr<pugi::xml_document> doc_;
    bool loaded_ = false;
};

// Selects the first `element` child of the root whose `keyAttribute` equals
// `keyValue` exactly (the stored form: plain, or EncodeText of the shown value).
// The key is compared in code, never spliced into a query, so any character in
// it is safe.
struct ListKey {
    QString keyAttribute;
    QString keyValue;
    QString element = QStringLiteral("list");
};

// DecodeText of the attribute of the selected entry, or " " (one blank) when the
// document is not loaded, nothing matches or the attribute is missing.
QString ReadListAttribute(const ContentDocument& document, const ListKey& key,
                          const QString& attribute);

// Every `element` child of the root, in order: the attribute (missing: empty),
// decoded / as stored / decoded with four leading blanks. Throws
// ContentFileError when the file cannot be opened or parsed.
QStringList ListAttributeDecoded(const QString& file, const QString& element,
                                 const QString& attribute);
QStringList ListAttributeRaw(const QString& file, const QString& element, const QString& attribute);
QStringList ListAttributeIndented(const QString& file, const QString& element,
                                  const QString& attribute);

// The same for a document already loaded (one parse for several attributes);
// empty when it is not loaded.
QStringList ListAttributeOf(const ContentDocument& document, const QString& element,
                            const QString& attribute, bool decode);

struct ContentFileError {
    QString file;
};

// Loads file into document, fills the list with the decoded values and selects
// item 0. Returns 0. Failures are swallowed: the list is cleared first, so it is
// then empty, and the document is unloaded.
int LoadListBox(const QString& file, ContentDocument& document, ListItems& list,
                const QString& attribute, const QString& element = QStringLiteral("list"));

// "prior" / "next" with the warning boxes (owned by the application) at the
// ends, where the index and the selection stay; an empty list has no next item
// either. Any other command keeps the index. Selects the result in the list and
// returns it.
int StepListIndex(Dialogs& dialogs, const QString& command, int index, ListItems& list);

} // namespace ludora
