#pragma once
// The OK / Cancel question boxes of the puzzle camp, and where the letter-boxed
// scene of a stage puts a rectangle of its 768 x 480 design.
#include <QRect>
#include <QString>

class QWidget;

namespace ludora {

class Dialogs;

// True when the child answers OK.
bool AskOkCancel(Dialogs& dialogs, QWidget* owner, const QString& caption, const QString& text);

// A design rectangle (768 x 480 units) on a client area of `client` pixels,
// where the stage draws it: the scene keeps its proportions, centred.
QRect DesignToClient(const QRect& design, QSize client);

} // namespace ludora
