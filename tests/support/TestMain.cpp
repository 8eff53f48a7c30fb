// One QApplication for every test program, on the offscreen platform with the
// software scene graph and no sound device, whatever the caller's environment.
#include "content/MovieServices.h"
#include "platform/stage/MovieEngine.h"

#include <QApplication>
#include <QQuickWindow>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    ludora::RegisterMovieServices();
    ::testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Stages made outside a program fixture leave the shared engine behind.
    ludora::MovieEngine::Release();
    return result;
}
