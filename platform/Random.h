#pragma once
// The one pseudo-random generator of the program. Windows reseed it from the
// clock before many questions; tests seed it (and give it a manual clock) to
// make draws repeatable.
#include <QList>
#include <QtGlobal>

namespace ludora {

class Clock;

class Random {
public:
    explicit Random(const Clock& clock);

    void Seed(quint32 seed) { seed_ = seed; }
    // Reseed from the wall clock (milliseconds).
    void Randomize();

    // Uniform integer 0 <= x < n; draw(0) is 0 (negative n behaves like 0).
    int draw(int n);
    // Uniform integer a <= x < b; b <= x < a when a > b; a when a == b.
    int draw(int a, int b);
    // 0..n-1 in a random order: each place drawn from the numbers still left.
    QList<int> Order(int n);

    void SetClock(const Clock& clock) { clock_ = &clock; }

private:
    const Clock* clock_;
    quint32 seed_ = 0;
};

// The generator shared by every window.
Random& ProgramRandom();

} // namespace ludora
