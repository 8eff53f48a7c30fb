#pragma once
// Where the letter-boxed scene of a stage puts a rectangle of its 768 x 480
// design.
#include <QRect>
#include <QString>

class QWidget;

namespace ludora {

// A design rectangle (768 x 480 units) on a client area of `client` pixels,
// where the stage draws it: the scene keeps its proportions, centred.
QRect DesignToClient(const QRect& design, QSize client);

} // namespace ludora
