#include "platform/Random.h"

#include "platform/Clock.h"

namespace ludora {

Random::Random(const Clock& clock) : clock_(&clock) {}

void Random::Randomize() {
    seed_ = static_cast<quint32>(clock_->WallMs());
}

int Random::draw(int n) {
    // A 32-bit linear congruential step; the high bits give the draw so that
    // small ranges are as uniform as large ones.
    seed_ = seed_ * 134775813u + 1u;
    if (n <= 0)
        return 0;
    return static_cast<int>((static_cast<quint64>(seed_) * static_cast<quint64>(n)) >> 32);
}

int Random::draw(int a, int b) {
    if (a == b)
        return a;
    if (a > b)
        return b + draw(a - b);
    return a + draw(b - a);
}

QList<int> Random::Order(int n) {
    QList<int> left;
    for (int i = 0; i < n; ++i)
        left.append(i);
    QList<int> order;
    order.reserve(left.size());
    while (!left.isEmpty())
        order.append(left.takeAt(draw(static_cast<int>(left.size()))));
    return order;
}

Random& ProgramRandom() {
    static Random random(SystemClock());
    return random;
}

} // namespace ludora
