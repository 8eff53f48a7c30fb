#pragma once
// Monotonic time source. The audio layer and the random generator read time
// through it so that tests can run them on a clock they control.
#include <QtGlobal>

namespace ludora {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary fixed point; never decreases.
    virtual qint64 NowMs() const = 0;
    // Wall-clock milliseconds, for seeding.
    virtual qint64 WallMs() const = 0;
};

// The machine's clocks.
Clock& SystemClock();

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    qint64 NowMs() const override { return now_; }
    qint64 WallMs() const override { return wall_ + now_; }
    void Advance(qint64 ms) { now_ += ms; }
    void SetWall(qint64 ms) { wall_ = ms; }

private:
    qint64 now_ = 0;
    qint64 wall_ = 1'700'000'000'000;
};

} // namespace ludora
