#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace ludora {

QByteArray ToCodePage936(const QString& text, bool* ok) {
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    QByteArray bytes;
    bool good = encoder.isValid();
    if (good) {
        bytes = encoder.encode(text);
        good = !encoder.hasError();
    } else {
        bytes = text.toLatin1();
    }
    if (ok)
        *ok = good;
    return bytes;
}

QString FromCodePage936(const QByteArray& bytes, bool* ok) {
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    QString text;
    bool good = decoder.isValid();
    if (good) {
        text = decoder.decode(bytes);
        good = !decoder.hasError();
    } else {
        text = QString::fromLatin1(bytes);
    }
    if (ok)
        *ok = good;
    return text;
}

} // namespace ludora
