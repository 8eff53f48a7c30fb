/*
 * Supplies the process's machine clock: monotonic time from an elapsed timer, wall time from the
 * epoch.
 */
#include "platform/Clock.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace ludora {
namespace {

class MachineClock final : public Clock {
public:
    MachineClock() { timer_.start(); }
    qint64 NowMs() const override { return timer_.elapsed(); }
    qint64 WallMs() const override { return QDateTime::currentMSecsSinceEpoch(); }

private:
    QElapsedTimer timer_;
};

} // namespace

Clock& SystemClock() {
    // Built on the first call and shared after it, so NowMs counts from that first call.
    static MachineClock clock;
    return clock;
}

} // namespace ludora
