// The build manifest: keys that cannot collide by concatenation, and entries
// that can never point outside Data/.
#include "tools/content/Cache.h"
#include "ToolTestSupport.h"

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

// MakeKey must not simply join its parts. Joining would make ("ab","c") and ("a","bc") both "abc",
// and an added empty part would change nothing.
TEST(Cache, KeysSeparateTheirParts) {
    EXPECT_EQ(MakeKey({"ab", "c"}), MakeKey({"ab", "c"}));
    EXPECT_NE(MakeKey({"ab", "c"}), MakeKey({"a", "bc"}));
    EXPECT_NE(MakeKey({"abc"}), MakeKey({"abc", ""}));
    EXPECT_NE(MakeKey({"x"}), MakeKey({"y"}));
}

TEST(Cache, SavesAndLoadsEntries) {
    QTemporaryDir dir;
    const QString path = dir.filePath(BuildCache::FileName());
    BuildCache cache;
    // The paths hold Chinese characters and a blank, and both must come back as saved. Entries are
    // compared as a whole map.
    cache.Set(QStringLiteral("XML/认识动物.xml"), QStringLiteral("k1"));
    cache.Set(QStringLiteral("Sound/word/ice cream.mp3"), QStringLiteral("k2"));
    ASSERT_TRUE(cache.Save(path));
    BuildCache loaded;
    loaded.Load(path);
    EXPECT_EQ(loaded.Entries(), cache.Entries());
}

TEST(Cache, AMissingOrBrokenManifestIsEmpty) {
    QTemporaryDir dir;
    BuildCache cache;
    // The same cache object loads a missing file and then a truncated JSON file. Both times it
    // ends with no entries.
    cache.Load(dir.filePath(QStringLiteral("none.json")));
    EXPECT_TRUE(cache.Entries().isEmpty());
    testing::WriteAll(dir.filePath(QStringLiteral("broken.json")), "{\"outputs\": {\"a\": ");
    cache.Load(dir.filePath(QStringLiteral("broken.json")));
    EXPECT_TRUE(cache.Entries().isEmpty());
}

TEST(Cache, EntriesOutsideTheDataFolderAreIgnored) {
    QTemporaryDir dir;
    const QString path = dir.filePath(BuildCache::FileName());
    // Only "XML/a.xml" may survive. "../outside.txt", the absolute "/etc/x" and "a/../../b", which
    // resolves above Data/, are dropped, and so is "n", whose value is a number rather than a
    // string.
    testing::WriteAll(path, R"({"format": 1, "outputs": {"../outside.txt": "k", "/etc/x": "k",
                                "a/../../b": "k", "XML/a.xml": "k", "n": 3}})");
    BuildCache cache;
    cache.Load(path);
    EXPECT_EQ(QStringList(cache.Entries().keys()), QStringList({"XML/a.xml"}));
}

} // namespace
} // namespace ludora::content
