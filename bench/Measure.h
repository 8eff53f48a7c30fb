#pragma once
// What every benchmark program measures the same way: time since the process
// started, resident memory, CPU time, and the first paint of a widget.
#include <QObject>

namespace ludora::bench {

// Milliseconds since this process started (from the kernel's own record).
double MsSinceProcessStart();
double ResidentMb();
double CpuSeconds();

// Notes when a widget is first painted after Arm().
class FirstPaint : public QObject {
public:
    // Starts waiting for the next paint of `widget`.
    void Arm(QObject* widget);
    bool Seen() const { return at_ >= 0; }
    // Milliseconds since process start at the paint (-1 until seen).
    double At() const { return at_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* watched_ = nullptr;
    double at_ = -1;
};

double Median(QList<double> values);

} // namespace ludora::bench
