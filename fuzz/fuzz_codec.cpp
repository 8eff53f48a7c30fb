// DecodeText on any stored text, and the EncodeText round trip for any text
// code page 936 can hold.
#include "content/UReadXML.h"
#include "platform/TextCodec.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool IsBase64Char(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'+' || c == u'/' || c == u'=';
}

// Lines of exactly 76 characters, each followed by CR LF; the last may be
// shorter and then has none.
bool WellFormed(const QString& encoded) {
    qsizetype column = 0;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (column == 76) {
            if (encoded.mid(i, 2) != QLatin1String("\r\n"))
                return false;
            ++i;
            column = 0;
            continue;
        }
        if (!IsBase64Char(encoded[i]))
            return false;
        ++column;
    }
    return column != 76 && (encoded.size() - encoded.count(u'\r') * 2) % 4 == 0;
}

void RoundTrip(const QString& text) {
    bool representable = false;
    ludora::ToCodePage936(text, &representable);
    if (!representable)
        return;
    const QString encoded = ludora::EncodeText(text);
    if (!WellFormed(encoded) || ludora::DecodeText(encoded) != text)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString asUtf8 = QString::fromUtf8(bytes);
    const QString asCodePage = ludora::FromCodePage936(bytes);
    const QString asLatin1 = QString::fromLatin1(bytes); // every byte reaches the decoder

    for (const QString& stored : {asUtf8, asCodePage, asLatin1}) {
        const QString decoded = ludora::DecodeText(stored);
        // Three bytes per four characters at most, each byte at most one character.
        if (decoded.size() > stored.size())
            std::abort();
    }
    RoundTrip(asUtf8);
    RoundTrip(asCodePage);
    return 0;
}
