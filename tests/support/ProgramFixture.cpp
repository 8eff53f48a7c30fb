/*
 * Builds a whole program on test doubles inside a temporary folder. The constructor sets a default
 * 1920 by 1080 screen, a silent audio library driven by the manual clock and a fixed random seed,
 * so shuffles repeat from run to run. The Write helpers put files, sounds and XML content lists
 * under the folder before MakeProgram is called; UseBuiltData links in the build's generated Data/
 * instead. MakeProgram hands the program pointers and lambdas into the fixture's own members, so
 * the fixture must outlive the program, and the destructor closes windows before freeing it.
 */
#include "ProgramFixture.h"
#include "activities/Areas.h"

#include "content/UReadXML.h"
#include "platform/stage/MovieEngine.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <sndfile.h>

#include <vector>

namespace ludora::testing {

ProgramFixture::ProgramFixture() : ProgramFixture(Screen(1920, 1080)) {}

ProgramFixture::ProgramFixture(ScreenInfo screen_)
    : folder(dir.path() + QLatin1Char('/')), audio(AudioLibrary::CreateSilent(clock)),
      screen(screen_) {
    // A fixed seed makes every shuffled question order the same in every run.
    random.Seed(12345);
}

ProgramFixture::~ProgramFixture() {
    // Nothing to close when no test made a program.
    if (program) {
        // Windows hold references into the program: free them first.
        CloseWindows();
        program.reset();
    }
}

ScreenInfo ProgramFixture::Screen(int width, int height, QMargins frame) {
    ScreenInfo info;
    info.width = width;
    info.height = height;
    // The work area leaves out 40 pixels at the bottom: a 1920 by 1080 screen gets a work area of
    // 1920 by 1040.
    info.workArea = QRect(0, 0, width, height - 40);
    info.frame = frame;
    return info;
}

void ProgramFixture::Write(const QString& relative, const QByteArray& bytes) const {
    const QString path = folder + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A file that cannot be opened is skipped without any error.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void ProgramFixture::WriteSound(const QString& relative, double seconds) const {
    const QString path = folder + relative;
    QDir().mkpath(QFileInfo(path).path());
    SF_INFO info{};
    // 8000 Hz, one channel, 16-bit PCM WAV whatever the file's extension; libsndfile takes the
    // format from info, not from the name.
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    // When libsndfile cannot create the file, no sound is written.
    if (!file)
        return;
    // The sample count is truncated: 1.25 s gives 10000 samples, each of them 1000.
    std::vector<short> samples(static_cast<size_t>(seconds * info.samplerate), 1000);
    sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
}

void ProgramFixture::WriteList(const QString& listName, const QList<ListRow>& rows,
                               const QStringList& encoded) const {
    // The ampersand is replaced first so the entities added after it are not escaped twice; CR and
    // LF become character references because XML attribute normalisation would otherwise turn them
    // into spaces.
    auto escape = [](QString s) {
        s.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
        s.replace("\r", "&#13;").replace("\n", "&#10;");
        return s;
    };
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n");
    for (const ListRow& row : rows) {
        xml += QStringLiteral("  <list");
        for (const auto& [name, value] : row.attributes)
            xml += QStringLiteral(" %1=\"%2\"")
                       .arg(name, escape(encoded.contains(name) ? EncodeText(value) : value));
        xml += QStringLiteral("/>\n");
    }
    xml += QStringLiteral("</root>\n");
    Write(QStringLiteral("Data/XML/") + listName + QStringLiteral(".xml"), xml.toUtf8());
}

QByteArray ProgramFixture::Read(const QString& relative) const {
    QFile file(folder + relative);
    // A missing or unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ProgramFixture::UseBuiltData() const {
    const QString built = QStringLiteral(LUDORA_BUILD_DIR "/Data/");
    // The build counts as having Data/ only when this one file is present.
    if (!QFile::exists(built + "DLL/DFS.dll"))
        return false;
    // systxt and self are made as real folders, not links, so whatever the program writes there
    // lands in the temporary folder and not in the build's Data/; news.txt is not linked for the
    // same reason.
    QDir().mkpath(folder + "Data/systxt");
    QDir().mkpath(folder + "Data/self");
    for (const QString& entry : QDir(built).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != QLatin1String("systxt") && entry != QLatin1String("self"))
            QFile::link(built + entry, folder + "Data/" + entry);
    }
    for (const QString& entry : QDir(built + "systxt").entryList(QDir::Files)) {
        if (entry != QLatin1String("news.txt"))
            QFile::link(built + "systxt/" + entry, folder + "Data/systxt/" + entry);
    }
    // The movie engine is pointed at this folder and this audio library before any program is
    // made.
    MovieEngine::Configure(folder, audio.get());
    return true;
}

Program* ProgramFixture::StartWithBuiltData(StageFactory& realStages) {
    if (!UseBuiltData())
        return nullptr;
    // Has to be set before MakeProgram, which copies the pointer into the platform.
    stageFactory = &realStages;
    if (!StartProgram(MakeProgram()))
        return nullptr;
    return program.get();
}

Program& ProgramFixture::MakeProgram() {
    Platform platform;
    platform.programFolder = folder;
    platform.user = user;
    platform.dialogs = &dialogs;
    platform.audio = audio.get();
    platform.stages = stageFactory;
    platform.random = &random;
    platform.clock = &clock;
    // The lambda reads screen on each call, so a test can change the screen after the program is
    // made.
    platform.screen = [this] { return screen; };
    // Quitting only counts, so a test can check that the program asked to quit and carry on.
    platform.quit = [this] { ++quits; };
    program = std::make_unique<Program>(platform);
    RegisterAreas(*program);
    return *program;
}

} // namespace ludora::testing
