#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace ludora {

// ICU drops an unfinished sequence at the very end of the input (a lone high
// surrogate when encoding, a lone lead byte when decoding) instead of
// substituting it. A newline can neither complete nor continue such a
// sequence, so converting with one appended and cutting it off again makes
// the tail come out substituted like any other bad character.

QByteArray ToCodePage936(const QString& text, bool* ok) {
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    QByteArray bytes;
    bool good = encoder.isValid();
    if (good) {
        bytes = encoder.encode(text + QLatin1Char('\n'));
        good = !encoder.hasError();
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
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    QString text;
    bool good = decoder.isValid();
    if (good) {
        text = decoder.decode(bytes + '\n');
        good = !decoder.hasError();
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
