/*
 * Draws values that stay apart from earlier ones. It first uses the caller's redraw rule and,
 * after 200 failed rounds, picks uniformly among the free values of the range.
 */
#include "activities/maths/DrawApart.h"

#include "platform/Random.h"

namespace ludora {
namespace {
// Enough for the rule to succeed in all but degenerate ranges; past it the
// fallback keeps the question coming.
constexpr int kRounds = 200;

// Collects every unused, allowed value from lo to hi-1. When none is free it returns lo, even if
// lo is taken.
int FreeValue(Random& random, const QList<int>& taken, int lo, int hi,
              const std::function<bool(int)>& allowed = {}) {
    QList<int> free;
    for (int v = lo; v < hi; ++v) {
        if (!taken.contains(v) && (!allowed || allowed(v)))
            free.append(v);
    }
    if (free.isEmpty())
        return lo;
    return free.at(random.draw(static_cast<int>(free.size())));
}

bool Apart(int x, const QList<int>& earlier, int lo, int hi) {
    return x >= lo && x < hi && !earlier.contains(x);
}
} // namespace

int DrawApart(Random& random, int x, const QList<int>& earlier,
              const std::function<int(int v)>& redraw, int lo, int hi) {
    for (int round = 0; round < kRounds; ++round) {
        // One pass replaces x wherever it meets an earlier value. A redraw can land on an earlier
        // value the pass has already gone by, and the next round catches that.
        for (int v : earlier) {
            if (x == v)
                x = redraw(v);
        }
        if (Apart(x, earlier, lo, hi))
            return x;
    }
    return FreeValue(random, earlier, lo, hi);
}

QList<int> DrawDistinct(Random& random, const QList<int>& fixed, int count,
                        const std::function<int(int i)>& draw, int lo, int hi,
                        const std::function<bool(int)>& allowed) {
    for (int round = 0; round < kRounds; ++round) {
        QList<int> taken = fixed;
        bool distinct = true;
        for (int i = 0; i < count; ++i) {
            const int v = draw(i);
            // All count draws are made even after a clash, so each round makes the same number of
            // draw calls.
            distinct = distinct && Apart(v, taken, lo, hi) && (!allowed || allowed(v));
            taken.append(v);
        }
        if (distinct)
            return taken.mid(fixed.size());
    }
    QList<int> taken = fixed;
    for (int i = 0; i < count; ++i)
        taken.append(FreeValue(random, taken, lo, hi, allowed));
    return taken.mid(fixed.size());
}

} // namespace ludora
