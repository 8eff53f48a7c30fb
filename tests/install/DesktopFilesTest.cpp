// The menu entry and the AppStream metainfo pass the freedesktop validators
// (offline) and agree with each other and with what is installed.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// exitCode stays -1 when the validator did not finish, so a test cannot mistake that case for a
// pass.
struct Validation {
    int exitCode = -1;
    QString output;
};

// Runs a validator and waits up to 60 s. stdout and stderr are merged so that one text can be
// searched for errors and warnings. If the program does not start or does not finish in time, the
// output says so and exitCode stays -1.
Validation RunValidator(const QString& program, const QStringList& args) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    Validation result;
    if (!process.waitForFinished(60000)) {
        result.output = program + QStringLiteral(" did not run: ") + process.errorString();
        return result;
    }
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

// name becomes the instantiated test's suffix through the lambda below. program is looked up on
// PATH by QProcess.
struct ValidatorCase {
    const char* name;
    const char* program;
    QStringList args; // the file is appended
    const char* file;
};

class Validators : public ::testing::TestWithParam<ValidatorCase> {};

// A pass needs exit code 0 and neither "error" nor "warning" anywhere in the output in any letter
// case. A validator that exits 0 but prints a warning therefore still fails.
TEST_P(Validators, PassWithoutErrorsOrWarnings) {
    const ValidatorCase& c = GetParam();
    // The file's absence is reported by name here instead of as a validator error.
    ASSERT_TRUE(QFileInfo(c.file).isFile()) << c.file;
    const Validation v = RunValidator(QString::fromUtf8(c.program), c.args + QStringList{c.file});
    EXPECT_EQ(v.exitCode, 0) << v.output.toStdString();
    EXPECT_FALSE(v.output.contains(QStringLiteral("error"), Qt::CaseInsensitive))
        << v.output.toStdString();
    EXPECT_FALSE(v.output.contains(QStringLiteral("warning"), Qt::CaseInsensitive))
        << v.output.toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DesktopFiles, Validators, ::testing::Values(
    ValidatorCase{"DesktopEntry", "desktop-file-validate", {}, LUDORA_DESKTOP_FILE},
    ValidatorCase{"Metainfo", "appstreamcli", {"validate", "--no-net", "--no-color"},
                  LUDORA_METAINFO_FILE}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The keys of the [Desktop Entry] group (its values are not INI values:
// commas and semicolons are plain text there).
QMap<QString, QString> DesktopEntry(const QString& path) {
    QMap<QString, QString> keys;
    QFile file(path);
    // An unreadable file gives an empty map, so every check in the test fails rather than the test
    // crashing.
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    bool inEntry = false;
    // A section header turns reading on only for the exact [Desktop Entry] line, so keys of other
    // groups are skipped. Each key is split at its first '=', so values may contain further '='; a
    // repeated key keeps its last value.
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QStringLiteral("[Desktop Entry]");
        else if (inEntry && line.contains(u'=') && !line.startsWith(u'#'))
            keys.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
    }
    return keys;
}

TEST(DesktopEntry, StartsTheProgramWithItsIconInTheEducationMenu) {
    const QMap<QString, QString> entry = DesktopEntry(QStringLiteral(LUDORA_DESKTOP_FILE));
    EXPECT_EQ(entry.value("Name"), QStringLiteral("Ludora"));
    EXPECT_EQ(entry.value("Exec"), QStringLiteral("ludora"));
    // completeBaseName strips only the final suffix, so the icon name must be the desktop file
    // name without ".desktop".
    EXPECT_EQ(entry.value("Icon"), QFileInfo(LUDORA_DESKTOP_FILE).completeBaseName());
    // Categories is a semicolon list, so an empty item from a trailing semicolon does not matter.
    EXPECT_TRUE(entry.value("Categories").split(u';').contains("Education"));
    EXPECT_FALSE(entry.value("Comment").isEmpty());
    EXPECT_TRUE(entry.value("Comment[zh_CN]").contains(QStringLiteral("儿童")));
}

// Reads the metainfo once and keeps the text of the wanted elements that have no xml:lang.
// Translated captions are therefore not counted against the screenshots, and each name keeps its
// texts in document order.
TEST(Metainfo, NamesTheDesktopEntryAndShowsScreenshots) {
    QFile file(QStringLiteral(LUDORA_METAINFO_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    const QStringList wanted = {"id", "launchable", "binary", "image", "caption"};
    QMap<QString, QStringList> texts; // element name -> its texts, in order
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && wanted.contains(xml.name().toString()) &&
            xml.attributes().value("xml:lang").isEmpty())
            texts[xml.name().toString()] += xml.readElementText();
    }
    // A malformed file stops the test before the collected texts are trusted.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // value(0) is empty when there is no id, which then fails the file-name comparison instead of
    // indexing out of range.
    const QString id = texts.value("id").value(0);
    EXPECT_EQ(id + ".desktop", QFileInfo(LUDORA_DESKTOP_FILE).fileName());
    EXPECT_EQ(texts.value("launchable"), QStringList{id + ".desktop"});
    EXPECT_EQ(texts.value("binary"), QStringList{"ludora"});
    const QStringList images = texts.value("image");
    ASSERT_GE(images.size(), 1);
    // Captions and images are compared by count only, so one screenshot without a caption is
    // caught but their pairing is not.
    EXPECT_EQ(texts.value("caption").size(), images.size()) << "every screenshot has a caption";
    for (const QString& image : images)
        EXPECT_TRUE(image.endsWith(".png")) << image.toStdString();
}

} // namespace
} // namespace ludora::testing
