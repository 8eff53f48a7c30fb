#pragma once
// The doodle: a painting page with brushes, palette, eraser, shapes, stamps,
// flood fill, undo and colouring pages, all in its movie. The window keeps
// what the movie hands it: a finished drawing is saved here as PNG.
#include "shell/HubActivity.h"

namespace ludora {

class Tfrmxsty final : public HubActivity {
    Q_OBJECT
public:
    // `hub` is brought back (and to the front) when this window closes.
    Tfrmxsty(Program& program, StageForm* hub);

    static const QString kCaption;

    // Saves the movie's drawing (PNG, Base64) into the child's drawings and
    // says where; false when it could not be saved (the child is told calmly).
    bool SaveDrawing(const QString& base64);

protected:
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
