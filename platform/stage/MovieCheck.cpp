/*
 * Classifies a movie file as missing, empty, loadable or broken, compiling it on the shared engine
 * only after the cheaper file checks pass.
 */
#include "platform/stage/MovieCheck.h"

#include "platform/stage/MovieEngine.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QUrl>

namespace ludora {
namespace {
Q_LOGGING_CATEGORY(lcCheck, "ludora.stage")
} // namespace

MovieState CheckMovie(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return MovieState::Missing;
    if (info.size() == 0)
        return MovieState::Empty;
    // Compiled synchronously where possible, so isReady answers at once; otherwise the error text
    // is logged with the path.
    QQmlComponent component(&MovieEngine::Engine(), QUrl::fromLocalFile(info.absoluteFilePath()),
                            QQmlComponent::PreferSynchronous);
    if (component.isReady())
        return MovieState::Playable;
    qCWarning(lcCheck).noquote() << "movie cannot be loaded:" << path << component.errorString();
    return MovieState::Broken;
}

} // namespace ludora
