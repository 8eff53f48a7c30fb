#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace ludora {
namespace {

// Code page 936 keeps ASCII as it is: content files (Base64) and most names
// need no converter at all.
bool IsAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool IsAscii(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Opening an ICU converter costs more than converting a line with it, and a
// word book converts thousands: each thread keeps one of each. A converter
// keeps reporting an error once it has met one, so after an error the thread
// gets a fresh one.
template <typename Converter> std::optional<Converter>& Slot() {
    thread_local std::optional<Converter> converter;
    return converter;
}

template <typename Converter> Converter& Cached() {
    std::optional<Converter>& slot = Slot<Converter>();
    if (!slot)
        slot.emplace("GBK", QStringConverter::Flag::Stateless);
    return *slot;
}

// Made anew in place: with Qt 6.4 a converter assigned over no longer
// reported errors.
template <typename Converter> void Renew() {
    Slot<Converter>().emplace("GBK", QStringConverter::Flag::Stateless);
}

} // namespace

// ICU drops an unfinished sequence at the very end of the input (a lone high
// surrogate when encoding, a lone lead byte when decoding) instead of
// substituting it. A newline can neither complete nor continue such a
// sequence, so converting with one appended and cutting it off again makes
// the tail come out substituted like any other bad character.

QByteArray ToCodePage936(const QString& text, bool* ok) {
    if (IsAscii(text)) {
        if (ok)
            *ok = true;
        return text.toLatin1();
    }
    QStringEncoder& encoder = Cached<QStringEncoder>();
    QByteArray bytes;
    bool good = encoder.isValid();
    if (good) {
        bytes = encoder.encode(text + QLatin1Char('\n'));
        good = !encoder.hasError();
        if (!good)
            Renew<QStringEncoder>();
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        else
            good = false;
    } else {
        bytes = text.toLatin1();
    }
    if (ok)
        *ok = good;
    return bytes;
}

QString FromCodePage936(const QByteArray& bytes, bool* ok) {
    if (IsAscii(bytes)) {
        if (ok)
            *ok = true;
        return QString::fromLatin1(bytes);
    }
    QStringDecoder& decoder = Cached<QStringDecoder>();
    QString text;
    bool good = decoder.isValid();
    if (good) {
        text = decoder.decode(bytes + '\n');
        good = !decoder.hasError();
        if (!good)
            Renew<QStringDecoder>();
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        else
            good = false;
    } else {
        text = QString::fromLatin1(bytes);
    }
    if (ok)
        *ok = good;
    return text;
}

} // namespace ludora
