#pragma once
// The picture recognition windows on a program of doubles, with a small
// category list, its pictures and its readings.
#include "ProgramFixture.h"

#include "activities/pictures/UKTRW.h"
#include "activities/pictures/UKtrwAll.h"
#include "activities/pictures/U_PubForm.h"
#include "activities/pictures/Uktrw_lianxi.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <gtest/gtest.h>

namespace ludora::testing {

struct Entry {
    QString chinese, english, pinyin, intro;
};

class PicturesTest : public ::testing::Test {
protected:
    // Writes the category, a .png for every entry (or a .jpg when asked) and
    // readings: Chinese 1.0 s, English 0.5 s.
    void WriteCategory(const QString& name, const QList<Entry>& entries,
                       const QStringList& jpgOnly = {}, bool sounds = true);
    static QList<Entry> Entries(int count);
    // Main window, hub, learning and practice windows, as at start-up.
    Program& Start();
    void OpenCategory(const char* command = "btnDW");

    FakeStage& MainStage() { return *fixture.StageOf(program->frmMain); }
    FakeStage& HubStage() { return *fixture.StageOf(program->frmKtrw); }
    FakeStage& LearnStage() { return *fixture.StageOf(program->frmktrwall); }
    FakeStage& PracticeStage() { return *fixture.StageOf(program->frmktrw_lianxi); }
    Tfrmktrwall& Learn() { return *program->frmktrwall; }
    Tfrmktrw_lianxi& Practice() { return *program->frmktrw_lianxi; }
    // Length in seconds of a stream (the readings differ in length).
    double Seconds(HSTREAM stream) const;

    ProgramFixture fixture;
    Program* program = nullptr;
};

} // namespace ludora::testing
