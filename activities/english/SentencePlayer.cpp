/*
 * Plays one stretch of a recording through AudioLibrary. SentenceOpen checks the file and the
 * span, creates the stream, converts seconds to byte positions, seeks and plays. The 10 ms timer
 * then calls TimerEvent, which stops once the position reaches FEnd or playback ends. Stop is the
 * single cleanup, reused on every failure path.
 */
#include "activities/english/SentencePlayer.h"

#include <QFileInfo>

namespace ludora {

SentencePlayer::SentencePlayer(AudioLibrary& audio, QObject* parent)
    : QObject(parent), audio_(audio) {
    FTimer.setInterval(10);
    connect(&FTimer, &QTimer::timeout, this, &SentencePlayer::TimerEvent);
}

SentencePlayer::~SentencePlayer() {
    Stop();
}

void SentencePlayer::Stop() {
    FTimer.stop();
    if (FHandle) {
        audio_.ChannelStop(FHandle);
        audio_.StreamFree(FHandle);
        FHandle = 0;
    }
    FStopFlag = false;
}

bool SentencePlayer::SentenceOpen(const QString& fileName, double iStart, double iEnd) {
    if (!QFileInfo(fileName).isFile())
        return false;
    // Whatever was playing stops before the span is judged, so a rejected span also ends it.
    Stop();
    const bool stretch = (iStart == 0 && iStart < iEnd) || (0 < iStart && iStart < iEnd) ||
                         (iStart > 0 && iEnd == 0);
    if (!stretch)
        return false;
    FHandle = audio_.StreamCreateFile(false, fileName, 0, 0, kUnicode);
    // Both a zero handle and a reported error count as failure; Stop frees any stream that was
    // made.
    if (!FHandle || audio_.ErrorGetCode() != kOk) {
        Stop();
        return false;
    }
    const qint64 length = audio_.ChannelGetLength(FHandle, kPosByte);
    FStart = audio_.ChannelSeconds2Bytes(FHandle, iStart);
    // An end of 0 stays 0 and means play to the end; TimerEvent then never compares against it.
    FEnd = iEnd == 0 ? 0 : audio_.ChannelSeconds2Bytes(FHandle, iEnd);
    // An end past the recording is its end; a start there is nothing to play.
    if (FEnd >= length)
        FEnd = 0;
    if (FStart >= length || !audio_.ChannelSetPosition(FHandle, FStart, kPosByte)) {
        Stop();
        return false;
    }
    // Arms the end check only once the stream sits at its start position.
    FStopFlag = true;
    if (!audio_.ChannelPlay(FHandle, false)) {
        Stop();
        return false;
    }
    FTimer.start();
    return true;
}

void SentencePlayer::TimerEvent() {
    if (!FHandle) {
        FTimer.stop();
        return;
    }
    const qint64 position = audio_.ChannelGetPosition(FHandle, kPosByte);
    const bool atEnd = FStopFlag && FEnd != 0 && position >= FEnd;
    // A recording that ended (or a stream the library lost) ends the stretch.
    if (atEnd || position < 0 || !audio_.ChannelIsPlaying(FHandle))
        Stop();
}

} // namespace ludora
