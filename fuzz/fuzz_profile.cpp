// The settings file on arbitrary bytes: reading never fails on content, and a
// write changes the one key it writes, whatever else the file holds.
#include "fuzz/FuzzInput.h"
#include "platform/ProfileFile.h"

#include <QFile>

#include <cstdint>

namespace {

struct Key {
    const char* section;
    const char* key;
};

const Key kKeys[] = {{"UserSet", "User_Name"}, {"UserSet", "bFullScreen"},
                     {"XHZSet", "RemChinese"}, {"JZW", "icur"},
                     {"CMY", "icur"},          {"userset", "USER_LOVE"}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        QFile file(FuzzInputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    ludora::ProfileFile ini(FuzzInputPath());
    QStringList before;
    for (const Key& k : kKeys) {
        bool ok = false;
        before.append(ini.ReadString(k.section, k.key, QStringLiteral("<none>"), &ok));
        if (!ok)
            std::abort();
        ini.ReadInteger(k.section, k.key, 0);
    }

    // The first byte picks the key and whether the value fits code page 936.
    const unsigned pick = size > 0 ? data[0] : 0;
    const qsizetype target = static_cast<qsizetype>(pick % std::size(kKeys));
    const QString value =
        (pick & 0x80) ? QStringLiteral("\U0001F600 x") : QStringLiteral("小明 %1").arg(pick);
    if (!ini.WriteString(kKeys[target].section, kKeys[target].key, value))
        std::abort();

    for (qsizetype i = 0; i < static_cast<qsizetype>(std::size(kKeys)); ++i) {
        const QString now =
            ini.ReadString(kKeys[i].section, kKeys[i].key, QStringLiteral("<none>"));
        // "userset/USER_LOVE" and "UserSet/User_Name" share a section: only the
        // written key may change.
        const bool written = i == target;
        if (written ? now != value : now != before[i])
            std::abort();
    }
    return 0;
}
