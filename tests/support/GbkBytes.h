#pragma once
// Code page 936 bytes made with Qt's own encoder, so that test files do not
// depend on the code under test.
#include <QByteArray>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace ludora::testing {

inline QByteArray Gbk(const QString& text) {
    QStringEncoder encoder("GBK");
    QByteArray bytes = encoder.encode(text);
    EXPECT_FALSE(encoder.hasError());
    return bytes;
}

} // namespace ludora::testing
