#pragma once
// A whole program on doubles: a temporary program folder, fake stages, scripted
// dialogs, a silent audio library on a manual clock, a seeded random generator
// and a fixed screen. Windows are made against it exactly as the program makes
// them.
#include "FakeStage.h"
#include "ScriptedDialogs.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/Program.h"

#include <QTemporaryDir>

#include <memory>

namespace ludora::testing {

struct ListRow {
    QList<QPair<QString, QString>> attributes; // (name, value) in file order
};

class ProgramFixture {
public:
    ProgramFixture();
    explicit ProgramFixture(ScreenInfo screen);
    ~ProgramFixture();

    static ScreenInfo Screen(int width, int height, QMargins frame = {});

    // Writes a file under the program folder (folders are made as needed).
    void Write(const QString& relative, const QByteArray& bytes) const;
    // A sound file of the given length (16-bit mono WAV under any name).
    void WriteSound(const QString& relative, double seconds) const;
    // A content list: every attribute named in `encoded` is stored as Base64.
    void WriteList(const QString& listName, const QList<ListRow>& rows,
                   const QStringList& encoded) const;
    QByteArray Read(const QString& relative) const;
    // Puts the build's generated Data/ under the program folder (as links, with
    // its own copies of the files the program writes) and points the movie
    // engine at it. False when the build has no Data/.
    bool UseBuiltData() const;
    // The whole program started on the build's Data/ with real stages; null
    // when the build has no Data/.
    Program* StartWithBuiltData(StageFactory& realStages);

    // Makes the program object (after files are in place).
    Program& MakeProgram();
    // Moves the clock: silent sounds advance, timers do not (call handlers).
    void Advance(qint64 ms) { clock.Advance(ms); }

    FakeStage* StageOf(const QWidget* window) const { return stages.StageOf(window); }

    QTemporaryDir dir;
    QString folder; // ends with '/'
    ManualClock clock;
    std::unique_ptr<AudioLibrary> audio;
    Random random{clock};
    ScriptedDialogs dialogs;
    FakeStageFactory stages;
    // The stages the program is made with: the fakes, unless a test wants real ones.
    StageFactory* stageFactory = &stages;
    ScreenInfo screen;
    // Where the program keeps the user's files; empty: in the program folder.
    UserFolders user;
    int quits = 0;
    std::unique_ptr<Program> program;
};

} // namespace ludora::testing
