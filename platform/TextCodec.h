#pragma once
// Code page 936 (GBK) conversion, kept behind two functions so that another
// backend can replace the Qt/ICU one without touching callers.
#include <QByteArray>
#include <QString>

namespace ludora {

// Text to code page 936 bytes. Characters that GBK cannot represent make the
// conversion fail (ok = false) and are replaced by '?' in the result.
QByteArray ToCodePage936(const QString& text, bool* ok = nullptr);

// Code page 936 bytes to text. Invalid sequences become U+FFFD and make the
// conversion report failure through ok; the rest of the text is kept.
QString FromCodePage936(const QByteArray& bytes, bool* ok = nullptr);

} // namespace ludora
