/*
 * Reads process figures from Linux: the start time from /proc/self/stat, resident memory from
 * /proc/self/status and CPU time from getrusage, each returning -1 when the kernel's record cannot
 * be read. FirstPaint is an event filter on one object at a time that keeps the time of its first
 * paint after Arm. Median sorts a copy of its list and returns -1 for an empty one.
 */
#include "bench/Measure.h"

#include <QEvent>
#include <QFile>
#include <QList>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

namespace ludora::bench {

namespace {

// When the process started, in milliseconds since boot. The kernel keeps it in
// clock ticks (10 ms), so every figure shares that one offset; differences
// between two readings are exact.
double ProcessStartMs() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    // The command name in parentheses may hold spaces, so splitting starts two characters past the
    // last ')': index 0 is then field 3, and index 19 is field 22.
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 overall
    // With 100 ticks per second, 12345 ticks become 123450 ms.
    return startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

} // namespace

double MsSinceProcessStart() {
    // Read once, on the first call; a failed read keeps every later call at -1.
    static const double start = ProcessStartMs();
    if (start < 0)
        return -1;
    // The clock /proc/uptime reads, at full resolution.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6 - start;
}

double ResidentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

void FirstPaint::Arm(QObject* widget) {
    // Re-arming moves the filter to the new object and resets the time; Arm(nullptr) only
    // detaches.
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = widget;
    at_ = -1;
    if (watched_)
        watched_->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    // Only the first paint counts: once at_ is set, later paints leave it alone.
    if (watched == watched_ && event->type() == QEvent::Paint && at_ < 0)
        at_ = MsSinceProcessStart();
    return QObject::eventFilter(watched, event);
}

double Median(QList<double> values) {
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    // {3,1,2,4} sorts to {1,2,3,4}, mid is 2, and the result is (2+3)/2 = 2.5.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace ludora::bench
