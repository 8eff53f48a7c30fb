// A category file far beyond what a content list holds: the learning window
// shows nothing of it, stays responsive, and the child can still leave.
#include "PicturesFixture.h"

#include "content/UReadXML.h"

namespace ludora::testing {
namespace {

TEST_F(PicturesTest, AnOversizedCategoryIsRefusedAndTheWindowGoesOn) {
    // A few entries whose names are far longer than any a list holds.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
    for (int i = 0; i < 3; ++i)
        xml += "<list ChineseName=\"" + QByteArray(ContentLimits::kValueBytes * 8, 'x') + "\"/>\n";
    fixture.Write(QStringLiteral("Data/XML/认识动物.xml"), xml + "</root>\n");
    Start();
    OpenCategory();
    EXPECT_EQ(Learn().lbList.GetCount(), 0);
    EXPECT_TRUE(Learn().Visible());
    // Stepping an empty category changes nothing; leaving still works.
    LearnStage().Raise(QStringLiteral("btnnext"));
    EXPECT_EQ(Learn().lbList.GetCount(), 0);
    LearnStage().Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(Learn().Visible());
    EXPECT_TRUE(program->frmKtrw->Visible());
}

} // namespace
} // namespace ludora::testing
