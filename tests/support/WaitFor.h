#pragma once
// Runs the event loop until a condition holds (or a generous limit passes), so
// that tests of timers never depend on how fast the machine is.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <functional>

namespace ludora::testing {

inline bool WaitFor(const std::function<bool()>& condition, int limitMs = 10000) {
    QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

} // namespace ludora::testing
