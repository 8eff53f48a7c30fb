// The content readers on arbitrary file bytes: they may refuse a file, never
// crash, and a value read from a list must find its own entry again.
#include "content/ListItems.h"
#include "content/UReadXML.h"
#include "fuzz/FuzzInput.h"
#include "platform/Dialogs.h"

#include <QFile>

#include <cstdint>

namespace {

class SilentDialogs final : public ludora::Dialogs {
public:
    void ShowMessage(QWidget*, ludora::MessageKind, const QString&, const QString&) override {
        ++messages;
    }
    int ShowModal(QDialog&) override { return 0; }
    QString OpenPicture(QWidget*, const QString&) override { return QString(); }
    bool OpenWebPage(const QUrl&) override { return false; }
    int messages = 0;
};

QStringList ReadOrEmpty(QStringList (*read)(const QString&, const QString&, const QString&),
                        const QString& attribute, bool* failed) {
    try {
        return read(FuzzInputPath(), QStringLiteral("list"), attribute);
    } catch (const ludora::ContentFileError&) {
        *failed = true;
        return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        QFile file(FuzzInputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    bool failed = false;
    const QStringList raw = ReadOrEmpty(&ludora::ListAttributeRaw, "ChineseName", &failed);
    const QStringList decoded = ReadOrEmpty(&ludora::ListAttributeDecoded, "EnglishName", &failed);
    const QStringList indented = ReadOrEmpty(&ludora::ListAttributeIndented, "a", &failed);

    ludora::ContentDocument document;
    const bool loaded = document.Load(FuzzInputPath());
    if (loaded == failed)
        std::abort(); // the readers and the document must agree on the file

    ludora::HiddenListBox list;
    if (ludora::LoadListBox(FuzzInputPath(), document, list, "EnglishName") != 0)
        std::abort();
    if (list.Items() != decoded || document.IsLoaded() != loaded)
        std::abort();
    if (raw.size() != decoded.size() || raw.size() != indented.size())
        std::abort();

    // Lookups by every stored key find an entry with that key. A value with
    // U+FFFD may stand for bytes that were not UTF-8, which no key can name.
    for (const QString& key : raw) {
        if (key.isEmpty() || key.contains(QChar(0xFFFD)))
            continue;
        if (ludora::ReadListAttribute(document, {"ChineseName", key}, "ChineseName") !=
            ludora::DecodeText(key))
            std::abort();
    }
    ludora::ReadListAttribute(
        document,
        {"EnglishName",
         QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))},
        "a");

    SilentDialogs dialogs;
    int index = list.ItemIndex();
    for (const char* command : {"next", "next", "prior", "iListIndex", "prior", "prior"}) {
        index = ludora::StepListIndex(dialogs, QString::fromLatin1(command), index, list);
        if (list.GetCount() > 0 && (index < 0 || index >= list.GetCount()))
            std::abort();
    }
    return 0;
}
