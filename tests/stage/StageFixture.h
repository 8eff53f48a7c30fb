#pragma once
// A real QML stage in a window, with the movie kit from the source tree: tests
// write a movie into a temporary program folder, load it and press its parts.
#include "platform/stage/MovieEngine.h"
#include "platform/stage/QmlStage.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ludora::testing {

class StageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = dir.path() + QLatin1Char('/');
        QDir().mkpath(folder + "Data");
        QFile::link(QStringLiteral(LUDORA_SOURCE_DIR "/moviekit"), folder + "Data/qml");
        MovieEngine::Configure(folder, nullptr);
        window.resize(768, 480);
        stage = new QmlStage(&window);
        stage->Widget()->setGeometry(0, 0, 768, 480);
        window.show();
    }
    void Write(const QString& name, const QByteArray& text) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QObject* Find(const char* name) const {
        return stage->MovieRoot() ? stage->MovieRoot()->findChild<QObject*>(name) : nullptr;
    }
    QQuickWidget* View() const { return static_cast<QQuickWidget*>(stage->Widget()); }
    void Click(const char* name, Qt::MouseButton button = Qt::LeftButton) {
        auto* item = qobject_cast<QQuickItem*>(Find(name));
        ASSERT_NE(item, nullptr) << name;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(View(), button, Qt::NoModifier, centre.toPoint());
    }

    QTemporaryDir dir;
    QString folder;
    QWidget window;
    QmlStage* stage = nullptr;
};

} // namespace ludora::testing
