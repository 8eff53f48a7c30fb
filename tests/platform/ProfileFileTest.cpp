/*
 * Pins down how ProfileFile reads and rewrites an INI-style settings file. Each read sees the file
 * as it is on disk, section and key names match whatever their case, and the first match wins. A
 * rewrite keeps comments, stray lines and the file's own spelling, puts a new key after its
 * section's last non-blank line and a new section at the end, and ends every line with CRLF. The
 * encoding stays as found: code page 936 by default, and UTF-8 with a byte-order mark once a value
 * needs it. A failed write leaves the file and folder as they were, and a second constructor path
 * lets a user file start from the program folder's file.
 */
#include "platform/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "GbkBytes.h"

#include <gtest/gtest.h>

namespace ludora {
namespace {

using testing::Gbk;

// The UTF-8 byte-order mark.
const QByteArray kBom("\xEF\xBB\xBF");

class ProfileFileTest : public ::testing::Test {
protected:
    // Only the Data/self folder exists at the start; Set.ini itself is not created, so each test
    // decides whether it exists.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Data/self"));
        path = dir.filePath(QStringLiteral("Data/self/Set.ini"));
    }
    // Runs even after a failed assertion, so permissions that a test took away are always given
    // back.
    void TearDown() override {
        // Give back write permission so the temporary folder can be removed.
        QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString folder() const { return QFileInfo(path).absolutePath(); }
    // Writes raw bytes with no encoding or line-end change, so the tests control exactly what
    // ProfileFile finds.
    void Put(const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Get() const {
        QFile file(path);
        // A missing file reads as "<missing>", so it never equals an expected content, not even an
        // empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList FolderEntries() const {
        // Hidden entries are included, so any file left beside Set.ini shows up whatever its name.
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(ProfileFileTest, MissingFileGivesTheDefaultsOfEveryKey) {
    const ProfileFile ini(path);
    const QString strings[] = {"User_Name",         "User_Age",           "User_Love",
                               "User_Picture",      "User_Picture_self1", "User_Picture_self2",
                               "User_Picture_self3"};
    for (const QString& key : strings) {
        bool ok = false;
        // A missing file is not an error: every key gives its default, and ok is true.
        EXPECT_EQ(ini.ReadString("UserSet", key, QString(), &ok), QString()) << key.toStdString();
        EXPECT_TRUE(ok);
    }
    EXPECT_TRUE(ini.ReadBool("UserSet", "bFullScreen", true));
    EXPECT_FALSE(ini.ReadBool("UserSet", "bNormal", false));
    EXPECT_EQ(ini.ReadInteger("XHZSet", "RemChinese", 0), 0);
    EXPECT_EQ(ini.ReadInteger("XHZSet", "ibooksel", 0), 0);
    EXPECT_EQ(ini.ReadInteger("JZW", "icur", 0), 0);
    EXPECT_EQ(ini.ReadInteger("CMY", "icur", 0), 0);
    EXPECT_FALSE(QFile::exists(path)) << "reading must not create the file";
}

TEST_F(ProfileFileTest, CodePage936FileReadsAndStaysInItsEncoding) {
    const QByteArray original = "[UserSet]\r\n"
                                "User_Name=" +
                                Gbk("小明") +
                                "\r\n"
                                "User_Age=" +
                                Gbk("6岁") +
                                "\r\n"
                                "User_Picture=C:\\Pics\\" +
                                Gbk("我") +
                                ".png\r\n"
                                "bFullScreen=0\r\n"
                                "bNormal=1\r\n"
                                "[XHZSet]\r\n"
                                "RemChinese=12\r\n"
                                "ibooksel=2\r\n"
                                "[JZW]\r\n"
                                "icur=7\r\n";
    Put(original);
    ProfileFile ini(path);
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", "x"), QStringLiteral("小明"));
    EXPECT_EQ(ini.ReadString("UserSet", "User_Age", "x"), QStringLiteral("6岁"));
    EXPECT_EQ(ini.ReadString("UserSet", "User_Picture", "x"), QStringLiteral("C:\\Pics\\我.png"));
    EXPECT_FALSE(ini.ReadBool("UserSet", "bFullScreen", true));
    EXPECT_TRUE(ini.ReadBool("UserSet", "bNormal", false));
    EXPECT_EQ(ini.ReadInteger("XHZSet", "RemChinese", 0), 12);
    EXPECT_EQ(ini.ReadInteger("XHZSet", "ibooksel", 0), 2);
    EXPECT_EQ(ini.ReadInteger("JZW", "icur", 0), 7);
    EXPECT_EQ(ini.ReadInteger("CMY", "icur", 0), 0);

    // User_Love is new and lands after bNormal, the last line of [UserSet]; User_Name is replaced
    // on its own line; [CMY] does not exist, so it is appended at the end.
    ASSERT_TRUE(ini.WriteString("UserSet", "User_Love", QStringLiteral("画画")));
    ASSERT_TRUE(ini.WriteString("UserSet", "User_Name", QStringLiteral("小红")));
    ASSERT_TRUE(ini.WriteInteger("CMY", "icur", 3));
    const QByteArray expected = "[UserSet]\r\n"
                                "User_Name=" +
                                Gbk("小红") +
                                "\r\n"
                                "User_Age=" +
                                Gbk("6岁") +
                                "\r\n"
                                "User_Picture=C:\\Pics\\" +
                                Gbk("我") +
                                ".png\r\n"
                                "bFullScreen=0\r\n"
                                "bNormal=1\r\n"
                                "User_Love=" +
                                Gbk("画画") +
                                "\r\n"
                                "[XHZSet]\r\n"
                                "RemChinese=12\r\n"
                                "ibooksel=2\r\n"
                                "[JZW]\r\n"
                                "icur=7\r\n"
                                "[CMY]\r\n"
                                "icur=3\r\n";
    EXPECT_EQ(Get(), expected);
}

TEST_F(ProfileFileTest, Utf8FileWithMarkStaysUtf8) {
    // The file uses bare LF line ends; the rewrite below keeps the mark but ends every line with
    // CRLF.
    Put(kBom + "[UserSet]\nUser_Name=小明\n");
    ProfileFile ini(path);
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", QString()), QStringLiteral("小明"));
    ASSERT_TRUE(ini.WriteString("UserSet", "User_Love", QStringLiteral("唱歌")));
    EXPECT_EQ(Get(), kBom + "[UserSet]\r\nUser_Name=小明\r\nUser_Love=唱歌\r\n");
}

// Only the file's first three bytes are a byte-order mark; U+FEFF starting a
// later line belongs to that line's key.
TEST_F(ProfileFileTest, ZeroWidthNoBreakSpaceInsideTheFileIsText) {
    // The second mark starts the k=1 line, so that line's key is U+FEFF followed by k, and a plain
    // "k" finds only k=2.
    Put(kBom + "[S]\r\n" + kBom + "k=1\r\nk=2\r\n");
    ProfileFile ini(path);
    EXPECT_EQ(ini.ReadInteger("S", "k", 0), 2);
    EXPECT_EQ(ini.ReadInteger("S", QStringLiteral("\ufeffk"), 0), 1);
}

TEST_F(ProfileFileTest, ValueOutsideGbkSwitchesTheFileToUtf8) {
    Put("[UserSet]\r\nUser_Name=" + Gbk("小明") + "\r\n; " + Gbk("注释") + "\r\n");
    ProfileFile ini(path);
    // The emoji cannot be written in code page 936, so the whole file, including the existing name
    // and comment, is rewritten as UTF-8 with a mark.
    const QString love = QStringLiteral("축구 \U0001F3C0");
    ASSERT_TRUE(ini.WriteString("UserSet", "User_Love", love));
    EXPECT_EQ(Get(), kBom + "[UserSet]\r\nUser_Name=小明\r\n; 注释\r\nUser_Love=축구 🏀\r\n");
    EXPECT_EQ(ini.ReadString("UserSet", "User_Love", QString()), love);
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", QString()), QStringLiteral("小明"));
}

TEST_F(ProfileFileTest, NewFileIsCodePage936UnlessItMustNotBe) {
    ProfileFile ini(path);
    ASSERT_TRUE(ini.WriteString("UserSet", "User_Name", QStringLiteral("小明")));
    EXPECT_EQ(Get(), "[UserSet]\r\nUser_Name=" + Gbk("小明") + "\r\n");

    // The same object is used after the file is removed; the next write starts from nothing, and
    // this time the value forces UTF-8.
    QFile::remove(path);
    ASSERT_TRUE(ini.WriteString("UserSet", "User_Name", QStringLiteral("\U0001F600")));
    EXPECT_EQ(Get(), kBom + "[UserSet]\r\nUser_Name=😀\r\n");
}

TEST_F(ProfileFileTest, SectionsAndKeysMatchWhateverTheirCase) {
    // The section and key differ in case from the names asked for, and the key and value carry
    // blanks around them.
    Put("[userset]\r\n  user_NAME =  Tom  \r\n");
    ProfileFile ini(path);
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", QString()), QStringLiteral("Tom"));
    EXPECT_EQ(ini.ReadString("USERSET", "USER_NAME", QString()), QStringLiteral("Tom"));
    ASSERT_TRUE(ini.WriteString("UserSet", "User_Name", QStringLiteral("Ann")));
    // Rewritten in place under the file's own spelling, not added twice.
    EXPECT_EQ(Get(), "[userset]\r\nuser_NAME=Ann\r\n");
}

TEST_F(ProfileFileTest, ValuesLoseSurroundingBlanksAndOnePairOfQuotes) {
    struct Case {
        QByteArray stored;
        QString read;
    };
    // Blanks are trimmed first, then one pair of matching quotes is removed, either double or
    // single; a lone or mismatched quote stays. For example, ""Tom"" loses only its outer pair and
    // reads as "Tom".
    const Case cases[] = {
        {"  Tom  ", "Tom"},     {"\tTom\t", "Tom"}, {"\"Tom\"", "Tom"},
        {"  \"Tom\"  ", "Tom"}, {"'Tom'", "Tom"},   {"\"\"Tom\"\"", "\"Tom\""},
        {"\"Tom", "\"Tom"},     {"Tom\"", "Tom\""}, {"\"Tom'", "\"Tom'"},
        {"\"", "\""},           {"\"\"", ""},       {"", ""},
        {"a = b", "a = b"},     {"x ; y", "x ; y"}, {"\" padded \"", " padded "},
    };
    ProfileFile ini(path);
    for (const Case& c : cases) {
        // One object reads each new file content, which works only because every read goes back to
        // the file.
        Put("[S]\r\nk=" + c.stored + "\r\n");
        EXPECT_EQ(ini.ReadString("S", "k", "default"), c.read) << c.stored.toStdString();
    }
}

TEST_F(ProfileFileTest, RewriteKeepsCommentsAndUnknownLinesAndPlacesNewKeys) {
    // LF line ends, a comment and a stray line before any section, and a stray line and a blank
    // line inside [UserSet].
    Put("; settings of Ludora\n"
        "loose line before any section\n"
        "[UserSet]\n"
        "; the child's name\n"
        "User_Name=Tom\n"
        "not a key line\n"
        "\n"
        "[XHZSet]\n"
        "RemChinese=4\n");
    ProfileFile ini(path);
    ASSERT_TRUE(ini.WriteBool("UserSet", "bFullScreen", false));
    ASSERT_TRUE(ini.WriteInteger("XHZSet", "ibooksel", 1));
    ASSERT_TRUE(ini.WriteInteger("JZW", "icur", 9));
    // Nothing is dropped: bFullScreen goes after "not a key line" but before the blank line,
    // ibooksel goes at the end of [XHZSet], and [JZW] is appended.
    EXPECT_EQ(Get(), "; settings of Ludora\r\n"
                     "loose line before any section\r\n"
                     "[UserSet]\r\n"
                     "; the child's name\r\n"
                     "User_Name=Tom\r\n"
                     "not a key line\r\n"
                     "bFullScreen=0\r\n"
                     "\r\n"
                     "[XHZSet]\r\n"
                     "RemChinese=4\r\n"
                     "ibooksel=1\r\n"
                     "[JZW]\r\n"
                     "icur=9\r\n");
}

TEST_F(ProfileFileTest, CommentedKeyIsNotTheKey) {
    // A line starting with ; is a comment even when it looks like a key, so the read gives the
    // default and the write adds a real key after it.
    Put("[UserSet]\r\n;User_Name=Old\r\n");
    ProfileFile ini(path);
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", "none"), QStringLiteral("none"));
    ASSERT_TRUE(ini.WriteString("UserSet", "User_Name", "New"));
    EXPECT_EQ(Get(), "[UserSet]\r\n;User_Name=Old\r\nUser_Name=New\r\n");
}

TEST_F(ProfileFileTest, FirstSectionAndFirstKeyWinOnReadAndWrite) {
    // [s] matches [S] in name, but only the first such section is searched, so j=4 is not found;
    // only the first k is read and rewritten.
    Put("[S]\r\nk=1\r\nk=2\r\n[s]\r\nk=3\r\nj=4\r\n");
    ProfileFile ini(path);
    EXPECT_EQ(ini.ReadInteger("S", "k", 0), 1);
    EXPECT_EQ(ini.ReadInteger("S", "j", 0), 0);
    ASSERT_TRUE(ini.WriteInteger("S", "k", 5));
    EXPECT_EQ(Get(), "[S]\r\nk=5\r\nk=2\r\n[s]\r\nk=3\r\nj=4\r\n");
}

TEST_F(ProfileFileTest, FileWithoutFinalLineEndGetsOne) {
    // The last line has no line end; the rewrite gives it CRLF before appending [T].
    Put("[S]\r\nk=1");
    ProfileFile ini(path);
    EXPECT_EQ(ini.ReadInteger("S", "k", 0), 1);
    ASSERT_TRUE(ini.WriteInteger("T", "k", 2));
    EXPECT_EQ(Get(), "[S]\r\nk=1\r\n[T]\r\nk=2\r\n");
}

TEST_F(ProfileFileTest, IntegersFollowDelphiRules) {
    struct Case {
        const char* stored;
        int read; // default is -99
    };
    // Decimal with an optional sign, or hex after $, 0x or x; blanks and one pair of quotes are
    // removed first. Hex is taken as 32 bits, so $FFFFFFFF reads as -1, and -$10 as -16. Anything
    // out of range, partial or empty gives the default.
    const Case cases[] = {
        {"12", 12},
        {"-5", -5},
        {"+7", 7},
        {"007", 7},
        {" 42 ", 42},
        {"$1F", 31},
        {"$1f", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"x10", 16},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", -99},
        {"-2147483649", -99},
        {"99999999999999999999", -99},
        {"$100000000", -99},
        {"", -99},
        {"abc", -99},
        {"12abc", -99},
        {"1.5", -99},
        {"1 2", -99},
        {"$", -99},
        {"0x", -99},
        {"-", -99},
        {"$G", -99},
        {"\xef\xbc\x91\xef\xbc\x92", -99}, // full-width digits
        {"\"3\"", 3},
    };
    ProfileFile ini(path);
    for (const Case& c : cases) {
        Put(QByteArray("[S]\r\nn=") + c.stored + "\r\n");
        EXPECT_EQ(ini.ReadInteger("S", "n", -99), c.read) << c.stored;
    }
}

TEST_F(ProfileFileTest, BooleansAreIntegers) {
    struct Case {
        const char* stored;
        bool whenDefaultTrue;
        bool whenDefaultFalse;
    };
    // Any integer reads as true unless it is zero, and $0 counts as zero; text that is not an
    // integer, and an empty value, give the default.
    const Case cases[] = {
        {"1", true, true},    {"0", false, false},  {"-1", true, true},    {"2", true, true},
        {"$0", false, false}, {"yes", true, false}, {"true", true, false}, {"", true, false},
    };
    ProfileFile ini(path);
    for (const Case& c : cases) {
        Put(QByteArray("[UserSet]\r\nbNormal=") + c.stored + "\r\n");
        EXPECT_EQ(ini.ReadBool("UserSet", "bNormal", true), c.whenDefaultTrue) << c.stored;
        EXPECT_EQ(ini.ReadBool("UserSet", "bNormal", false), c.whenDefaultFalse) << c.stored;
    }

    QFile::remove(path);
    // Booleans are written as 1 and 0.
    ASSERT_TRUE(ini.WriteBool("UserSet", "bFullScreen", true));
    ASSERT_TRUE(ini.WriteBool("UserSet", "bNormal", false));
    EXPECT_EQ(Get(), "[UserSet]\r\nbFullScreen=1\r\nbNormal=0\r\n");
}

// The settings dialog: memory off writes -1, on again writes 0; the display
// box writes 0 / 1.
TEST_F(ProfileFileTest, ProgressMemoryAndFullScreenWrites) {
    Put("[UserSet]\r\nbFullScreen=1\r\n[XHZSet]\r\nRemChinese=15\r\n");
    ProfileFile ini(path);
    // -1 is written and read back as is, and 0 then replaces it in place.
    ASSERT_TRUE(ini.WriteInteger("XHZSet", "RemChinese", -1));
    EXPECT_EQ(ini.ReadInteger("XHZSet", "RemChinese", 0), -1);
    ASSERT_TRUE(ini.WriteInteger("XHZSet", "RemChinese", 0));
    EXPECT_EQ(ini.ReadInteger("XHZSet", "RemChinese", 5), 0);
    ASSERT_TRUE(ini.WriteBool("UserSet", "bFullScreen", false));
    EXPECT_FALSE(ini.ReadBool("UserSet", "bFullScreen", true));
    EXPECT_EQ(Get(), "[UserSet]\r\nbFullScreen=0\r\n[XHZSet]\r\nRemChinese=0\r\n");
}

TEST_F(ProfileFileTest, EveryReadSeesTheFileAsItIsNow) {
    // Two objects on one path hold no copies: each sees the other's writes and any outside change
    // at its next read.
    ProfileFile reader(path);
    ProfileFile writer(path);
    EXPECT_EQ(reader.ReadInteger("JZW", "icur", -1), -1);
    ASSERT_TRUE(writer.WriteInteger("JZW", "icur", 4));
    EXPECT_EQ(reader.ReadInteger("JZW", "icur", -1), 4);
    Put("[JZW]\r\nicur=8\r\n"); // another program
    EXPECT_EQ(reader.ReadInteger("JZW", "icur", -1), 8);
    // The reader's write starts from the current file, so the 8 written from outside survives.
    ASSERT_TRUE(reader.WriteInteger("CMY", "icur", 1));
    EXPECT_EQ(writer.ReadInteger("JZW", "icur", -1), 8);
}

TEST_F(ProfileFileTest, ReadOnlyFolderFailsAndLeavesTheFile) {
    const QByteArray original = "[UserSet]\r\nUser_Name=Tom\r\n";
    Put(original);
    // The folder loses write permission while the file keeps it.
    ASSERT_TRUE(QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    ProfileFile ini(path);
    EXPECT_FALSE(ini.WriteString("UserSet", "User_Name", "Ann"));
    EXPECT_FALSE(ini.WriteInteger("XHZSet", "RemChinese", -1));
    EXPECT_EQ(Get(), original);
    // Both writes fail, and no other entry is left in the folder.
    EXPECT_EQ(FolderEntries(), QStringList{"Set.ini"});
    // Reads still work after the failed writes.
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", QString()), QStringLiteral("Tom"));
}

TEST_F(ProfileFileTest, ReadOnlyFileFailsAndStaysAsItWas) {
    const QByteArray original = "[UserSet]\r\nUser_Name=Tom\r\n";
    Put(original);
    // The file is made read-only inside a writable folder.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    ProfileFile ini(path);
    EXPECT_FALSE(ini.WriteBool("UserSet", "bFullScreen", false));
    EXPECT_EQ(Get(), original);
    // The failed write must not have changed the file's permissions.
    EXPECT_EQ(QFileInfo(path).permissions() & QFileDevice::WriteOwner, 0);
    EXPECT_EQ(FolderEntries(), QStringList{"Set.ini"});
}

TEST_F(ProfileFileTest, MissingFolderIsCreatedOnlyWhenItsParentExists) {
    // Data/self is removed, but Data still exists, so the write can make Data/self again.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    ProfileFile ini(path);
    ASSERT_TRUE(ini.WriteInteger("XHZSet", "RemChinese", 3));
    EXPECT_EQ(ini.ReadInteger("XHZSet", "RemChinese", 0), 3);

    const QString deep = dir.filePath(QStringLiteral("Nowhere/self/Set.ini"));
    ProfileFile lost(deep);
    // Nowhere is missing too, and it is not created, so the write fails and the read gives its
    // default.
    EXPECT_FALSE(lost.WriteInteger("XHZSet", "RemChinese", 3));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Nowhere"))));
    EXPECT_EQ(lost.ReadInteger("XHZSet", "RemChinese", 6), 6);

    ASSERT_TRUE(QDir(folder()).removeRecursively());
    const QString data = QFileInfo(folder()).absolutePath();
    // With Data read-only, Data/self cannot be made, so the write fails; permission is given back
    // before the check so that TearDown can clean up.
    ASSERT_TRUE(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(ini.WriteInteger("XHZSet", "RemChinese", 3));
    QFile::setPermissions(data,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(ProfileFileTest, SuccessfulWriteLeavesNoTemporaryFile) {
    ProfileFile ini(path);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(ini.WriteInteger("JZW", "icur", i));
    EXPECT_EQ(FolderEntries(), QStringList{"Set.ini"});
}

TEST_F(ProfileFileTest, FolderInPlaceOfTheFileReadsAsUnreadable) {
    // A folder sits at the settings path.
    ASSERT_TRUE(QDir().mkdir(path));
    ProfileFile ini(path);
    bool ok = true;
    EXPECT_EQ(ini.ReadInteger("XHZSet", "RemChinese", 0, &ok), 0);
    // Unlike a missing file, an existing path that cannot be read sets ok to false, and the
    // defaults are returned.
    EXPECT_FALSE(ok);
    EXPECT_TRUE(ini.ReadBool("UserSet", "bFullScreen", true, &ok));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(ini.WriteInteger("XHZSet", "RemChinese", 1));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// Deterministic bytes of every value, with line ends here and there.
QByteArray Garbage() {
    QByteArray bytes;
    quint32 seed = 77;
    for (int i = 0; i < 4096; ++i) {
        // A linear congruential step that wraps modulo 2^32; the top eight bits of each state
        // become one byte, and the same seed always gives the same 4096 bytes.
        seed = seed * 1664525u + 1013904223u;
        bytes.append(static_cast<char>(seed >> 24));
    }
    // A first byte of 'G' keeps the bytes from starting with the byte-order mark.
    bytes[0] = 'G'; // not a byte-order mark
    return bytes;
}

TEST_F(ProfileFileTest, GarbageFileReadsAsDefaultsAndKeepsItsBytes) {
    const QByteArray garbage = Garbage();
    Put(garbage);
    ProfileFile ini(path);
    bool ok = false;
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", QString(), &ok), QString());
    // The garbage file is readable, so ok is true even though it holds no usable key.
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ini.ReadBool("UserSet", "bFullScreen", true));
    EXPECT_EQ(ini.ReadInteger("XHZSet", "RemChinese", 0), 0);

    ASSERT_TRUE(ini.WriteString("UserSet", "User_Name", QStringLiteral("小明")));
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", QString()), QStringLiteral("小明"));

    QByteArray expected;
    // Builds the expected rewrite: each garbage line keeps its bytes, loses one trailing CR and
    // ends with CRLF, and a trailing empty piece is dropped.
    QList<QByteArray> lines = garbage.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        expected += line + "\r\n";
    }
    // The new section is appended at the end in code page 936.
    expected += "[UserSet]\r\nUser_Name=" + Gbk("小明") + "\r\n";
    EXPECT_EQ(Get(), expected);
}

TEST_F(ProfileFileTest, LineBreaksInAValueCannotAddKeys) {
    Put("[UserSet]\r\nbFullScreen=1\r\n");
    ProfileFile ini(path);
    // Each line break in the value becomes one space, so it cannot start a new key or section:
    // "\r\n", "\n" and "\r" each turn into a single space.
    ASSERT_TRUE(ini.WriteString("UserSet", "User_Name", "Tom\r\nbFullScreen=0\n[XHZSet]\rX"));
    // bFullScreen is still 1, so the 0 carried in the value did not become a key.
    EXPECT_TRUE(ini.ReadBool("UserSet", "bFullScreen", false));
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", QString()),
              QStringLiteral("Tom bFullScreen=0 [XHZSet] X"));
    EXPECT_EQ(ini.ReadString("XHZSet", "X", "none"), QStringLiteral("none"));
}

TEST_F(ProfileFileTest, NamesThatCouldNotBeReadBackAreRefused) {
    const QByteArray original = "[S]\r\nk=1\r\n";
    Put(original);
    struct Case {
        QString section, key;
    };
    // Refused names: empty ones, ones containing ] or = or a line break, ones starting with ; or
    // [, and ones with outer blanks, all of which a read would not find again.
    const Case cases[] = {
        {"", "k"},   {"S", ""},      {"a]b", "k"},  {"S", "a=b"}, {"S", ";k"},
        {"S", "[k"}, {"S\r\n", "k"}, {"S", "k\nj"}, {" S", "k"},  {"S", "k "},
    };
    ProfileFile ini(path);
    for (const Case& c : cases) {
        EXPECT_FALSE(ini.WriteString(c.section, c.key, "v"))
            << c.section.toStdString() << " / " << c.key.toStdString();
    }
    // No refused write touches the file.
    EXPECT_EQ(Get(), original);
}

// A user's own file that starts from the program folder's settings.
TEST_F(ProfileFileTest, UserFileReadsTheProgramFoldersUntilItsFirstWrite) {
    Put(Gbk("[UserSet]\r\nUser_Name=小明\r\nbFullScreen=0\r\n"));
    const QByteArray shared = Get();
    const QString mine = dir.filePath(QStringLiteral("home/.config/ludora/Set.ini"));
    // The second path is where reads come from until the user's own file exists.
    ProfileFile ini(mine, path);
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", QString()), QStringLiteral("小明"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("home"))))
        << "reading makes no folder";

    // The first write creates the folders and the user file from the shared file's content plus
    // the new key; the shared file stays as it was.
    ASSERT_TRUE(ini.WriteBool("UserSet", "bNormal", true));
    EXPECT_EQ(Get(), shared) << "the program folder's file is never written";
    const ProfileFile written(mine);
    EXPECT_EQ(written.ReadString("UserSet", "User_Name", QString()), QStringLiteral("小明"));
    EXPECT_FALSE(written.ReadBool("UserSet", "bFullScreen", true));
    EXPECT_TRUE(written.ReadBool("UserSet", "bNormal", false));

    // From now on the user's file alone counts.
    Put("[UserSet]\r\nUser_Name=other\r\n");
    // After that write, the user file alone counts, so a change to the shared file is no longer
    // seen.
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", QString()), QStringLiteral("小明"));
}

TEST_F(ProfileFileTest, UserFileWithoutAnythingToStartFromStartsEmpty) {
    const QString mine = dir.filePath(QStringLiteral("a/b/Set.ini"));
    // No start path, a missing file, and a folder all count as nothing to start from.
    for (const QString& start : {QString(), dir.filePath(QStringLiteral("none.ini")), folder()}) {
        ProfileFile ini(mine, start);
        EXPECT_TRUE(ini.ReadBool("UserSet", "bFullScreen", true));
        ASSERT_TRUE(ini.WriteString("UserSet", "User_Age", QStringLiteral("5")));
        EXPECT_EQ(ProfileFile(mine).ReadString("UserSet", "User_Age", QString()),
                  QStringLiteral("5"));
        // Removing the user file makes each case start from its own start path again.
        ASSERT_TRUE(QFile::remove(mine));
    }
}

TEST_F(ProfileFileTest, UserFileWhoseFolderCannotBeMadeFailsAndWritesNothing) {
    Put("[UserSet]\r\nUser_Age=4\r\n");
    const QByteArray shared = Get();
    // The user path runs through the shared Set.ini as if it were a folder.
    ProfileFile ini(path + QStringLiteral("/ludora/Set.ini"), path); // a file where a folder goes
    EXPECT_FALSE(ini.WriteString("UserSet", "User_Age", QStringLiteral("5")));
    // After the failed write, reads still come from the shared file.
    EXPECT_EQ(ini.ReadString("UserSet", "User_Age", QString()), QStringLiteral("4"));
    EXPECT_EQ(Get(), shared);
}

TEST_F(ProfileFileTest, SeveralKeysAreWrittenTogetherOrNotAtAll) {
    const QByteArray original = "[UserSet]\r\nUser_Name=Tom\r\nbNormal=1\r\n";
    Put(original);
    ProfileFile ini(path);
    // One bad key name and nothing of the others reaches the file.
    EXPECT_FALSE(ini.WriteStrings("UserSet", {{"User_Name", "Ann"}, {"bad=key", "x"}}));
    EXPECT_EQ(Get(), original);

    // Existing keys are replaced in place, new keys follow the section's last line, and a new
    // section is appended holding its keys in the order given.
    ASSERT_TRUE(ini.WriteStrings("UserSet", {{"User_Name", "Ann"}, {"User_Age", "5"}}));
    ASSERT_TRUE(ini.WriteStrings("Other", {{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(Get(), QByteArray("[UserSet]\r\nUser_Name=Ann\r\nbNormal=1\r\nUser_Age=5\r\n"
                                "[Other]\r\na=1\r\nb=2\r\n"));

    ASSERT_TRUE(QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray before = Get();
    // With the folder read-only, the whole call fails and the file stays as it was.
    EXPECT_FALSE(ini.WriteStrings("UserSet", {{"User_Name", "Bo"}, {"User_Age", "6"}}));
    EXPECT_EQ(Get(), before);
}

} // namespace
} // namespace ludora
