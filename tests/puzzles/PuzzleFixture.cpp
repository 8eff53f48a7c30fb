/*
 * Builds each test's program from doubles: the main window and the lasting windows are made as at
 * start-up, and the camp is found among the fake stages. SetUp must run first, because every
 * helper reads program or camp. OpenCamp and OpenFromCamp raise a command, then run the window's
 * form timer handler at once instead of waiting for it. Settle then destroys the windows that were
 * closed, so Showing returns null for them. The write helpers put pictures and question tables
 * into the fixture's folder.
 */
#include "PuzzleFixture.h"

#include "activities/puzzles/UJzw.h"
#include "activities/puzzles/UYzxly.h"
#include "shell/UMain.h"

#include <QCoreApplication>

namespace ludora::testing {

void PuzzleTest::SetUp() {
    program = &fixture.MakeProgram();
    program->frmMain = CreateForm<TfrmMain>(*program);
    program->areas.CreateLastingWindows(70, *program);
    // If several stages belong to the camp's type, the last one found wins.
    for (FakeStage* s : fixture.stages.Stages()) {
        if (auto* w = qobject_cast<Tfrmyzxly*>(s->Owner()))
            camp = w;
    }
    ASSERT_NE(camp, nullptr);
    ASSERT_NE(camp->frmjzw, nullptr);
    program->frmMain->Show();
}

void PuzzleTest::WritePictures(int count) const {
    for (int i = 1; i <= count; ++i) {
        fixture.Write(
            QStringLiteral("Data/picture/ptx/%1.svg").arg(i),
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                           "<rect width=\"10\" height=\"10\" fill=\"#%1%1%1\"/></svg>")
                .arg(i % 10)
                .toUtf8());
    }
}

void PuzzleTest::WriteQuestions(const QString& list, int count) const {
    QList<ListRow> rows;
    for (int i = 0; i < count; ++i)
        rows.append({{{QStringLiteral("Id"), QString::number(i + 1)},
                      {QStringLiteral("Question"), QStringLiteral("问题%1").arg(i)},
                      {QStringLiteral("Answer"), QStringLiteral("答案%1").arg(i)}}});
    fixture.WriteList(list, rows, {});
}

void PuzzleTest::OpenCamp() {
    StageOf(program->frmMain).Raise(QStringLiteral("btnYZXLY"));
    // The handler is called directly, and only when the timer is running, so the transition
    // finishes within the call.
    if (program->frmMain->tim_form.isActive())
        program->frmMain->tim_formTimer();
}

void PuzzleTest::OpenFromCamp(const char* command) {
    StageOf(camp).Raise(QLatin1String(command));
    if (camp->tim_form.isActive())
        camp->tim_formTimer();
}

void PuzzleTest::Settle() {
    // Only deferred deletions (those posted by deleteLater) are processed here; other posted
    // events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace ludora::testing
