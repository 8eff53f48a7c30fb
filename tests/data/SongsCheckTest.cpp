// The songs of the music carousel in the generated Data/: every collection
// reaches its count, and every song has its movie and a sound that lasts as
// long as its words are sung.
#include "ToolTestSupport.h"
#include "content/UReadXML.h"
#include "tools/content/Melody.h"

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

using testing::GeneratedData;
using testing::SourceDir;

// Describes one collection: the list name under the generated XML/, the folder its movies and
// sounds use, and the fewest titles the list may have.
struct Collection {
    const char* list;
    const char* folder;
    int atLeast;
};

const Collection kCollections[] = {
    {"中文儿歌", "CHsong", 12},
    {"英文儿歌", "essong", 15},
    {"童谣", "TongYao", 15},
};

// Every song piece of the sources, by its sound's name under Data/Sound/.
QHash<QString, Piece> Songs() {
    QHash<QString, Piece> songs;
    SourceErrors errors;
    // The errors gathered while loading are never looked at. A melody that fails to load just adds
    // no songs, and that shows up later as "no song piece". Only pieces with singing are kept,
    // keyed by their output name.
    for (const QString& path : FindSources(SourceDir()).melodies)
        if (const auto melody = LoadMelody(path, path, errors))
            for (const Piece& piece : melody->pieces)
                if (piece.singing)
                    songs.insert(piece.output, piece);
    return songs;
}

TEST(SongsCheck, EveryCollectionHasItsSongsWithMovieAndSound) {
    const QHash<QString, Piece> songs = Songs();
    for (const Collection& c : kCollections) {
        SCOPED_TRACE(c.list);
        QStringList titles;
        // When the list is missing, the failure is recorded and the loop goes on with no titles,
        // so the count check fails as well.
        try {
            titles = ListAttributeRaw(GeneratedData() + QStringLiteral("/XML/%1.xml").arg(c.list),
                                      QStringLiteral("list"), QStringLiteral("ChineseName"));
        } catch (const ContentFileError&) {
            ADD_FAILURE() << "no list";
        }
        EXPECT_GE(titles.size(), c.atLeast);
        EXPECT_EQ(titles.size(), QSet<QString>(titles.begin(), titles.end()).size())
            << "two songs of one title";
        // Songs are numbered from 1 in list order. Title n has RES/Music/<folder>/n.dat,
        // Sound/movie/music/<folder>/n.mp3, and a piece whose output is movie/music/<folder>/n.
        for (int n = 1; n <= titles.size(); ++n) {
            SCOPED_TRACE(titles[n - 1].toStdString());
            const QString name = QStringLiteral("music/%1/%2").arg(c.folder).arg(n);
            EXPECT_TRUE(QFileInfo::exists(
                GeneratedData() + QStringLiteral("/RES/Music/%1/%2.dat").arg(c.folder).arg(n)));
            const auto song = songs.constFind(QStringLiteral("movie/") + name);
            ASSERT_NE(song, songs.cend()) << "no song piece " << name.toStdString();
            ASSERT_FALSE(song->singing->lines.isEmpty());
            // This converts the end beat of the last sung line into seconds: the time the last
            // word stops.
            const double sung = song->Seconds(song->singing->lines.last().end);
            Audio sound;
            ASSERT_NO_THROW(sound = ReadAudio(GeneratedData() + QStringLiteral("/Sound/movie/") +
                                              name + QStringLiteral(".mp3")));
            EXPECT_GE(sound.Seconds(), sung) << "the sound stops before the words";
            // This rejects a sound file that exists and is long enough but is silent.
            EXPECT_GT(Rms(sound), 0.01);
        }
        // Title count n must not be exceeded: a movie for n+1 would have no list entry.
        EXPECT_FALSE(QFileInfo::exists(
            GeneratedData() +
            QStringLiteral("/RES/Music/%1/%2.dat").arg(c.folder).arg(titles.size() + 1)))
            << "a movie without its list entry";
    }
}

} // namespace
} // namespace ludora::content
