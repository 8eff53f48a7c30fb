#include "platform/stage/MovieEngine.h"

#include "platform/DataPaths.h"
#include "platform/stage/StageViewPool.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QScreen>
#include <QtQuick/private/qquickpixmapcache_p.h>

#include <algorithm>

namespace ludora {
namespace {

QString g_programFolder;
AudioLibrary* g_audio = nullptr;
QQmlEngine* g_engine = nullptr;

QString KitImportPath() {
    return g_programFolder + QStringLiteral("Data/qml");
}

// Movies are local files; anything that would reach the network is refused.
class LocalOnlyAccessManager final : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* data) override {
        const QString scheme = request.url().scheme();
        if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc") || scheme.isEmpty())
            return QNetworkAccessManager::createRequest(op, request, data);
        QNetworkRequest refused(QUrl(QStringLiteral("file:///nonexistent-network-request")));
        return QNetworkAccessManager::createRequest(GetOperation, refused, nullptr);
    }
};

class LocalOnlyFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override {
        return new LocalOnlyAccessManager(parent);
    }
};

} // namespace

QQmlEngine& MovieEngine::Engine() {
    if (!g_engine) {
        g_engine = new QQmlEngine();
        static LocalOnlyFactory factory;
        g_engine->setNetworkAccessManagerFactory(&factory);
        if (!g_programFolder.isEmpty())
            g_engine->addImportPath(KitImportPath());
    }
    return *g_engine;
}

void MovieEngine::Release() {
    // Items a movie made from lists (repeaters) are freed by deferred deletes,
    // which no event loop runs any more at the end of the run.
    auto freeDeferred = [] {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    freeDeferred();
    StageViewPool::Clear();
    freeDeferred();
    ReleaseUnusedPictures();
    delete g_engine;
    g_engine = nullptr;
    freeDeferred();
}

void MovieEngine::ReleaseUnusedPictures() {
    QQuickPixmap::purgeCache();
}

void MovieEngine::Configure(const QString& programFolder, AudioLibrary* audio) {
    g_programFolder = programFolder;
    g_audio = audio;
    if (g_engine && !g_programFolder.isEmpty())
        g_engine->addImportPath(KitImportPath());
}

const QString& MovieEngine::ProgramFolder() {
    return g_programFolder;
}

double MovieEngine::PictureScale() {
    // Every picture binding reads this, so the screen is asked once; without
    // a screen yet the answer is a guess and is not kept.
    static double known = 0;
    if (known > 0)
        return known;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->size().isEmpty())
        return 2.0;
    // Every movie is drawn on a 768 x 480 stage scaled to fit its window.
    const QSize size = screen->size();
    const double fit = std::min(size.width() / 768.0, size.height() / 480.0);
    known = std::max(1.0, fit) * screen->devicePixelRatio();
    return known;
}

AudioLibrary* MovieEngine::Audio() {
    return g_audio;
}

void MovieEngine::Preload(const QString& file) {
    // The component holds the load until the stage's own request finds it in
    // the engine's type cache; the engine frees it.
    QQmlEngine& engine = Engine();
    new QQmlComponent(&engine, MovieUrl(file), QQmlComponent::Asynchronous, &engine);
}

QUrl MovieEngine::MovieUrl(const QString& file) {
    return QUrl::fromLocalFile(ResolveAbsolute(file));
}

} // namespace ludora
