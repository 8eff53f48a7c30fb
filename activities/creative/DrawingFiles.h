#pragma once
// Where a child's drawing is kept: a PNG file in the drawings folder, named by
// the time it was saved, never over another drawing.
#include <QDateTime>
#include <QString>

namespace ludora {

// Largest drawing taken from a movie (the painting page is far smaller).
constexpr int kDrawingMaxSide = 4096;

struct SavedDrawing {
    bool ok = false;
    QString path; // the new file, when ok
};

// Makes `folder` when missing; false when it cannot be made or its owner marked
// it read-only (honoured for a privileged user too, as the settings file does).
bool PrepareFolderForWriting(const QString& folder);

// Checks that `base64` holds one PNG picture of a sensible size and writes it
// whole (or not at all) as "涂鸦-<date>-<time>.png" in `folder`, made when
// missing; a second drawing in the same second gets "-2", "-3", ...
SavedDrawing SaveDrawing(const QString& base64, const QString& folder, const QDateTime& when);

} // namespace ludora
