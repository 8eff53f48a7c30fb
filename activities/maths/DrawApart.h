#pragma once
// The redraw rule the number questions share: a candidate that meets an
// earlier value is replaced at once by a draw on the far side of a middle
// value, and the comparisons repeat until it differs from them all.
#include <QList>

#include <functional>

namespace ludora {

class Random;

// Returns a value apart from every value of `earlier`, starting from the
// fresh draw `x`. `redraw(v)` replaces a candidate equal to v. When the rule
// has not found a free value after many rounds (ranges too crowded for it),
// one of the free values of lo <= x < hi is taken at random instead, so the
// caller never waits for ever; the caller guarantees that such a value exists.
int DrawApart(Random& random, int x, const QList<int>& earlier,
              const std::function<int(int v)>& redraw, int lo, int hi);

// Draws `count` values, value i with draw(i), all of them again until they
// differ from each other and from `fixed` (and lie in lo <= x < hi); after
// many rounds takes free values of that range instead. The caller guarantees
// the range holds enough different values. `allowed`, when given, must also
// hold for every value.
QList<int> DrawDistinct(Random& random, const QList<int>& fixed, int count,
                        const std::function<int(int i)>& draw, int lo, int hi,
                        const std::function<bool(int)>& allowed = {});

} // namespace ludora
