/*
 * Gives each exercise window test a program of doubles with the windows the exercise works with.
 * SetUp writes eleven praise and consolation sounds of two different lengths; a test then writes
 * its question lists, calls MakeProgram and opens the exercise from the menu or for a subject.
 * Stages are looked up through the fake stage factory by their owner windows, and verdicts are
 * raised as stage commands. Answer calls the pacing timer's handler itself, so no test waits for
 * real time.
 */
#pragma once
// A program of doubles for the comprehensive exercise: the main window, the
// wrong-answer box, the park and the wrong-word book made, question files
// written as a test needs them, and every praise and consolation a sound of
// its own length so that a test can tell what played.
#include "ProgramFixture.h"

#include "activities/english/UCuoci.h"
#include "activities/english/UYygj.h"
#include "activities/english/UZHLX.h"
#include "activities/maths/USxly.h"
#include "content/U_Info.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace ludora::testing {

struct Question {
    QString topic, key, picture, a, b, c, d, speak, folder;
};

class ExerciseTest : public ::testing::Test {
protected:
    // Different lengths, so EffectSeconds shows whether a praise or a consolation sound played
    // last.
    static constexpr double kPraise = 0.3, kConsolation = 0.4;

    void SetUp() override {
        // Six praise sounds, right_0 to right_5, and five consolations, wrong_0 to wrong_4.
        for (int i = 0; i < 6; ++i)
            fixture.WriteSound(QStringLiteral("Data/Sound/bguse/right_%1.mp3").arg(i), kPraise);
        for (int i = 0; i < 5; ++i)
            fixture.WriteSound(QStringLiteral("Data/Sound/bguse/wrong_%1.mp3").arg(i),
                               kConsolation);
    }

    // Questions "题1".."题n": answers "甲n".."丁n", the key the second.
    static QList<Question> Numbered(int n, const QString& prefix = QStringLiteral("题")) {
        QList<Question> rows;
        for (int i = 1; i <= n; ++i) {
            const QString s = QString::number(i);
            // Numbered(2) gives "题1" with answers "甲1", "乙1", "丙1", "丁1" and key "乙1", then the
            // same for 2; the key is the text of answer b.
            rows.append({prefix + s,
                         QStringLiteral("乙") + s,
                         {},
                         QStringLiteral("甲") + s,
                         QStringLiteral("乙") + s,
                         QStringLiteral("丙") + s,
                         QStringLiteral("丁") + s,
                         {},
                         {}});
        }
        return rows;
    }

    void WriteQuestions(const QString& subject, int category, const QList<Question>& rows) {
        QList<ListRow> list;
        for (const Question& q : rows)
            list.append({{{QStringLiteral("Topic"), q.topic},
                          {QStringLiteral("strkey"), q.key},
                          {QStringLiteral("Pic"), q.picture},
                          {QStringLiteral("stra"), q.a},
                          {QStringLiteral("strb"), q.b},
                          {QStringLiteral("strc"), q.c},
                          {QStringLiteral("strd"), q.d},
                          {QStringLiteral("speak"), q.speak},
                          {QStringLiteral("sndpath"), q.folder}}});
        // The list goes to Data/XML/zhlx/ under subject plus category, for example "数学3"; every
        // one of the nine attributes is stored encoded.
        fixture.WriteList(QStringLiteral("zhlx/") + subject + QString::number(category), list,
                          {QStringLiteral("Topic"), QStringLiteral("strkey"), QStringLiteral("Pic"),
                           QStringLiteral("stra"), QStringLiteral("strb"), QStringLiteral("strc"),
                           QStringLiteral("strd"), QStringLiteral("speak"),
                           QStringLiteral("sndpath")});
    }

    void MakeProgram() {
        program = &fixture.MakeProgram();
        program->frmMain = CreateForm<TfrmMain>(*program);
        program->frminfo = new Tfrminfo(*program);
        // Lasting windows are made for steps 55, 70 and 90, among them the park and the English
        // corner found below.
        for (const int step : {55, 70, 90})
            program->areas.CreateLastingWindows(step, *program);
        // Stages are oldest first, so if several stages belong to windows of one type, the last
        // one wins.
        for (FakeStage* s : fixture.stages.Stages()) {
            if (auto* w = qobject_cast<Tfrmsxly*>(s->Owner()))
                park = w;
            if (auto* w = qobject_cast<Tfrmyygj*>(s->Owner()))
                english = w;
        }
        program->frmMain->Show();
    }

    // Opens the exercise from the main menu ("百科").
    Tfrmzhlx& OpenFromMenu() {
        // The main window's stage raises the command as the menu button would.
        Stage(program->frmMain).Raise(QStringLiteral("btnzhlx"));
        Tfrmzhlx* w = Opened<Tfrmzhlx>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Opens the exercise of a subject from the main window, as the corners do.
    Tfrmzhlx& OpenAs(const QString& subject) {
        Tfrmzhlx* w = CreateForm<Tfrmzhlx>(*program, program->frmMain, subject);
        program->frmMain->OpenWindow(w);
        return *w;
    }

    // The oldest window of the type whose stage is alive and that is not closing; closed windows
    // drop out once FreeClosed frees them.
    template <class T> T* Opened() const {
        for (FakeStage* s : fixture.stages.Stages())
            if (auto* w = qobject_cast<T*>(s->Owner()); w && !w->Closing())
                return w;
        return nullptr;
    }
    // The window must have a fake stage, as the pointer is dereferenced.
    FakeStage& Stage(const QWidget* w) const { return *fixture.StageOf(w); }
    QString Var(const QWidget* w, const char* name) const {
        return Stage(w).Variables().value(QLatin1String(name));
    }
    double EffectSeconds() const {
        AudioLibrary& audio = *fixture.audio;
        const HSTREAM s = program->sounds().EffectStream;
        // Length in seconds of the latest effect stream, from its length in bytes; 0 when no
        // effect has been played.
        return s ? audio.ChannelBytes2Seconds(s, audio.ChannelGetLength(s, kPosByte)) : 0.0;
    }
    static void FreeClosed() {
        // Runs the deferred deletes, so windows closed with deleteLater are freed before a test
        // looks for open windows again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Answers the question on the stage and lets the next one come.
    void Answer(Tfrmzhlx& w, bool right) {
        Stage(&w).Raise(right ? QStringLiteral("btnright") : QStringLiteral("btn_wrong"));
        // Runs the pacing timer's handler at once instead of waiting for its interval.
        w.Pacing.tim_chutiTimer();
    }

    ProgramFixture fixture;
    Program* program = nullptr;
    Tfrmsxly* park = nullptr;
    Tfrmyygj* english = nullptr;
};

} // namespace ludora::testing
