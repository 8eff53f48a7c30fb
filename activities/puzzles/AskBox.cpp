#include "activities/puzzles/AskBox.h"

namespace ludora {

QRect DesignToClient(const QRect& design, QSize client) {
    if (client.isEmpty())
        return {};
    // Integer arithmetic on the smaller of the two scales, as the stage does.
    const bool byWidth = client.width() * 480 <= client.height() * 768;
    const int num = byWidth ? client.width() : client.height();
    const int den = byWidth ? 768 : 480;
    const int ox = (client.width() - 768 * num / den) / 2;
    const int oy = (client.height() - 480 * num / den) / 2;
    return QRect(ox + design.left() * num / den, oy + design.top() * num / den,
                 design.width() * num / den, design.height() * num / den);
}

} // namespace ludora
