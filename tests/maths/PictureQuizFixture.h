#pragma once
// A program of doubles with the park made, for the picture quizzes of the
// park (sense of quantity, observation): every praise, consolation and read
// question has a sound of its own length, so a test can tell what played.
#include "ProgramFixture.h"

#include "activities/maths/USxly.h"
#include "content/U_Info.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace ludora::testing {

class PictureQuizTest : public ::testing::Test {
protected:
    static constexpr double kPraise = 0.3, kConsolation = 0.4;

    void SetUp() override {
        for (int i = 0; i < 6; ++i)
            fixture.WriteSound(QStringLiteral("Data/Sound/bguse/right_%1.mp3").arg(i), kPraise);
        for (int i = 0; i < 5; ++i)
            fixture.WriteSound(QStringLiteral("Data/Sound/bguse/wrong_%1.mp3").arg(i),
                               kConsolation);
    }

    void MakeProgram() {
        program = &fixture.MakeProgram();
        program->frmMain = CreateForm<TfrmMain>(*program);
        program->frminfo = new Tfrminfo(*program);
        program->areas.CreateLastingWindows(70, *program);
        for (FakeStage* s : fixture.stages.Stages())
            if (auto* w = qobject_cast<Tfrmsxly*>(s->Owner()))
                park = w;
        ASSERT_NE(park, nullptr);
        program->frmMain->Show();
        Stage(program->frmMain).Raise(QStringLiteral("btnSXLY"));
    }

    template <class T> T* Opened() const {
        for (FakeStage* s : fixture.stages.Stages())
            if (auto* w = qobject_cast<T*>(s->Owner()); w && !w->Closing())
                return w;
        return nullptr;
    }
    FakeStage& Stage(const QWidget* w) const { return *fixture.StageOf(w); }
    QString Var(const QWidget* w, const char* name) const {
        return Stage(w).Variables().value(QLatin1String(name));
    }
    // The length of what the effect stream holds now: which sound played.
    double EffectSeconds() const {
        AudioLibrary& audio = *fixture.audio;
        const HSTREAM s = program->sounds().EffectStream;
        return s ? audio.ChannelBytes2Seconds(s, audio.ChannelGetLength(s, kPosByte)) : 0.0;
    }
    static void FreeClosed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ProgramFixture fixture;
    Program* program = nullptr;
    Tfrmsxly* park = nullptr;
};

} // namespace ludora::testing
