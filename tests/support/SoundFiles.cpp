/*
 * Finds the build's generated files and says why a sound fails to decode: a path that is not a
 * file, an error from libsndfile, or a file with no frames or nothing read from its first 1024
 * frames.
 */
#include "SoundFiles.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <algorithm>
#include <vector>

namespace ludora::testing {

QString BuiltData(const QString& relative) {
    return QStringLiteral(LUDORA_BUILD_DIR "/Data/") + relative;
}

QString SoundProblem(const QString& path) {
    if (!QFileInfo(path).isFile())
        return QStringLiteral("missing");
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return QString::fromLocal8Bit(sf_strerror(nullptr));
    // Room for 1024 frames of every channel, with at least one channel when the header reports
    // none.
    std::vector<float> frames(1024 * size_t(std::max(1, info.channels)));
    const sf_count_t got = sf_readf_float(file, frames.data(), 1024);
    sf_close(file);
    return info.frames > 0 && got > 0 ? QString() : QStringLiteral("no sound in it");
}

} // namespace ludora::testing
