#pragma once
// Plays one stretch of a long recording and stops at its end: a watch every
// 10 ms compares the stream's position with the end. The stream is freed and
// the watch stops whenever the stretch is over, also when its end lies past
// the end of the recording or the recording ends first.
#include "platform/audio/AudioLibrary.h"

#include <QObject>
#include <QTimer>

namespace ludora {

class SentencePlayer final : public QObject {
    Q_OBJECT
public:
    explicit SentencePlayer(AudioLibrary& audio, QObject* parent = nullptr);
    ~SentencePlayer() override;

    // From iStart to iEnd seconds (iEnd 0: to the end of the recording).
    // False, with nothing playing, when the file cannot be played or the
    // stretch is none: it plays from the start to a later mark, between two
    // marks, or from a mark to the end.
    bool SentenceOpen(const QString& fileName, double iStart, double iEnd);
    // Stops and frees the stream and the watch.
    void Stop();
    // The watch's handler.
    void TimerEvent();

    bool Playing() const { return FHandle != 0; }

    HSTREAM FHandle = 0;
    qint64 FStart = 0;
    qint64 FEnd = 0; // 0: to the end of the recording
    bool FStopFlag = false;
    QTimer FTimer;

private:
    AudioLibrary& audio_;
};

} // namespace ludora
