// The catalogue movie: a content list as pages of pictures; a pick tells the
// window which entry through "iListIndex".
#include "MovieItems.h"
#include "tests/movies/MovieHarness.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

namespace ludora::testing {
namespace {

class CatalogueMovie : public MovieTest {
protected:
    // What the catalogue window sends at show.
    bool Open(const QString& xml, const QString& pictures) {
        if (!Load(QStringLiteral("Data/systxt/ML.txt"), QSize(1014, 634)))
            return false;
        stage().SetVariable(QStringLiteral("strxml"), xml);
        stage().SetVariable(QStringLiteral("strpath"), pictures);
        stage().TCallFrame(QStringLiteral("_root"), 0);
        Wait(100);
        return true;
    }

    static QString Url(const QString& relative) {
        return QStringLiteral("file:///") + BuildProgramFolder() + relative;
    }

    static QString WriteList(const QTemporaryDir& dir, const QString& name,
                             const QByteArray& entries) {
        const QString path = dir.filePath(name + QStringLiteral(".xml"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n" + entries + "</root>\n");
        return path;
    }
};

TEST_F(CatalogueMovie, PicksAnEntryOnAnyPage) {
    ASSERT_TRUE(Open(Url(QStringLiteral("Data/XML/认识动物.xml")),
                     Url(QStringLiteral("Data/picture/ktrw/"))));
    EXPECT_TRUE(ShowsText(QStringLiteral("大象")));
    EXPECT_TRUE(ShowsText(QStringLiteral("目录 · 认识动物")));
    QQuickItem* first = Find(QStringLiteral("entry0"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AccessibleName(first), QStringLiteral("大象"));

    Click(QStringLiteral("entry3"));
    EXPECT_EQ(TakeCommands(), QStringList{"Listindex"});
    EXPECT_EQ(stage().GetVariable(QStringLiteral("iListIndex")), QStringLiteral("3"));

    // The second page counts on from the first.
    Click(QStringLiteral("nextPage"));
    Wait(600);
    EXPECT_TRUE(TakeCommands().isEmpty());
    Click(QStringLiteral("entry12"));
    EXPECT_EQ(TakeCommands(), QStringList{"Listindex"});
    EXPECT_EQ(stage().GetVariable(QStringLiteral("iListIndex")), QStringLiteral("12"));

    QQuickItem* close = Find(QStringLiteral("btnexit"));
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(AccessibleName(close).isEmpty());
    Click(QStringLiteral("btnexit"));
    EXPECT_EQ(TakeCommands(), QStringList{"btnexit"});
}

// The keyboard focus ring lies a little outside its entry; the page view clips
// what it holds, so it must leave that room round every entry of a page.
TEST_F(CatalogueMovie, TheFocusRingOfEveryEntryOnAPageIsWhole) {
    ASSERT_TRUE(Open(Url(QStringLiteral("Data/XML/认识动物.xml")),
                     Url(QStringLiteral("Data/picture/ktrw/"))));
    ASSERT_NE(Find(QStringLiteral("entry9")), nullptr);
    EXPECT_EQ(CutFocusRings(Root()), QStringList());
}

// A list that is missing or empty, or whose pictures are missing, still opens
// and can be closed or picked from.
TEST_F(CatalogueMovie, CopesWithMissingListsAndPictures) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* what;
        QString xml;
        bool hasEntries;
    };
    const Case cases[] = {
        {"missing file", Url(QStringLiteral("Data/XML/没有这个.xml")), false},
        {"empty variable", QString(), false},
        {"empty list", WriteList(dir, QStringLiteral("empty"), QByteArray()), false},
        {"missing pictures",
         WriteList(dir, QStringLiteral("odd"),
                   "<list ChineseName=\"不存在\"/>\n<list ChineseName=\"&lt;b&gt;&amp;\"/>\n"
                   "<list/>\n"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Open(c.xml, Url(QStringLiteral("Data/picture/ktrw/"))));
        EXPECT_EQ(ShowsText(QStringLiteral("这里还没有内容哦")), !c.hasEntries);
        if (c.hasEntries) {
            EXPECT_TRUE(ShowsText(QStringLiteral("<b>&")));
            Click(QStringLiteral("entry2"));
            EXPECT_EQ(TakeCommands(), QStringList{"Listindex"});
            EXPECT_EQ(stage().GetVariable(QStringLiteral("iListIndex")), QStringLiteral("2"));
        }
        Click(QStringLiteral("btnexit"));
        EXPECT_EQ(TakeCommands(), QStringList{"btnexit"});
    }
}

} // namespace
} // namespace ludora::testing
