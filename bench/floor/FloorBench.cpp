// The floor for any program on this stack: one window holding one QQuickWidget
// with a small movie, nothing else. The start-up benchmark runs it beside the
// real program so both are measured on the same machine in the same minute.
//
//   ludora-floor      prints the time from process start to the first painted frame
#include "bench/Measure.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

const char* kMovie = R"(
import QtQuick
Rectangle {
    color: "#2a6fb0"
    Text {
        anchors.centerIn: parent
        text: "Ludora"
        font.pixelSize: 48
        color: "white"
    }
    Rectangle {
        x: 40; y: 40; width: 160; height: 80; radius: 16
        color: "#f5b041"
    }
}
)";

} // namespace

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QQuickWidget(&window);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    layout->addWidget(view);
    ludora::bench::FirstPaint firstPaint;
    firstPaint.Arm(view);
    QQmlComponent component(view->engine());
    component.setData(kMovie, QUrl(QStringLiteral("qrc:/floor.qml")));
    view->setContent(component.url(), &component, component.create());
    window.resize(1280, 800);
    window.show();

    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!firstPaint.Seen())
            return;
        std::printf("floor first painted frame: %.0f ms\n", firstPaint.At());
        QCoreApplication::exit(0);
    });
    poll.start();
    return app.exec();
}
