/*
 * Turns the repository's source files into the program's Data folder and keeps that folder up to
 * date. FindSources walks the repo for tables, phrase lists, melodies and data maps. Planner reads
 * them into a Plan whose jobs each name one output file, a key that changes whenever that output
 * would, and a function that writes it. BuildData compares each key with the cache manifest, runs
 * only the jobs whose key changed or whose file is gone on a thread pool, records the new keys and
 * removes outputs no job makes any more. RunTool turns the command line into a BuildData run or a
 * RenderWav check of one melody.
 */
#include "tools/content/Pipeline.h"
#include "tools/content/AudioFile.h"
#include "tools/content/Cache.h"
#include "tools/content/ContentTable.h"
#include "tools/content/CountingPicture.h"
#include "tools/content/DataMap.h"
#include "tools/content/Drawings.h"
#include "tools/content/Melody.h"
#include "tools/content/PhraseTable.h"
#include "tools/content/Pictures.h"
#include "tools/content/SentenceRecording.h"
#include "tools/content/Singing.h"
#include "tools/content/Speech.h"
#include "tools/content/Synth.h"
#include "tools/content/XmlWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSaveFile>
#include <QThread>
#include <QThreadPool>

#include <filesystem>

namespace ludora::content {
namespace {

// Bump when the drawing of pictures changes, so that they are drawn again.
const QByteArray kPictureRecipe = "picture 3";

// The top-level folders of the Data folder: BuildData creates all of them up front, and
// RemoveEmptyParents never removes them.
const QStringList kDataFolders = {QStringLiteral("XML"), QStringLiteral("Sound"),
                                  QStringLiteral("RES"), QStringLiteral("picture"),
                                  QStringLiteral("DLL"), QStringLiteral("systxt"),
                                  QStringLiteral("qml"), QStringLiteral("self")};

// The walk goes in name order, so the source lists, and with them the plan order, come out the
// same on every run. Hidden folders, the top-level tests folder, third_party/node_modules and
// top-level folders whose names begin with build are skipped. Files are sorted into the four
// source lists by name or extension, and all others are ignored.
void Walk(const QDir& dir, const QString& relative, Sources& sources) {
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const QString path = relative.isEmpty() ? name : relative + u'/' + name;
        if (entry.isDir()) {
            if (name.startsWith(u'.') || path == u"tests" || path == u"third_party/node_modules" ||
                (relative.isEmpty() && name.startsWith(QStringLiteral("build"))))
                continue;
            Walk(QDir(entry.absoluteFilePath()), path, sources);
        } else if (name == u"data.map") {
            sources.maps.append(entry.absoluteFilePath());
        } else if (name.endsWith(QStringLiteral(".tsv"))) {
            sources.tables.append(entry.absoluteFilePath());
        } else if (name.endsWith(QStringLiteral(".sounds"))) {
            sources.phrases.append(entry.absoluteFilePath());
        } else if (name.endsWith(QStringLiteral(".melody"))) {
            sources.melodies.append(entry.absoluteFilePath());
        }
    }
}

// Location used in messages: "file:line", or the file alone when the line is 0 or less.
QString Origin(const QString& file, int line) {
    return line > 0 ? QStringLiteral("%1:%2").arg(file).arg(line) : file;
}

// Collects the jobs, errors and warnings of all sources into plan_. The build functions capture by
// value what they need, because they run on pool threads after the Planner is gone.
class Planner {
public:
    explicit Planner(const QString& repo) : repo_(QDir(repo).absolutePath()) {}

    // Order matters beyond songs. Add keeps the first job for an output, so earlier sources win
    // when two make the same file. data.map copies, planned last, never replace a made file: a
    // copy into such an output is dropped, with an error when the keys differ.
    Plan Make() {
        const Sources sources = FindSources(repo_);
        // Songs first: a song movie's table reads the times of its song.
        QList<MelodyFile> melodies;
        for (const QString& path : sources.melodies)
            if (const auto melody = LoadMelody(path, Shown(path), plan_.errors))
                melodies.append(*melody);
        for (const MelodyFile& melody : melodies)
            for (const Piece& piece : melody.pieces)
                if (piece.singing)
                    songs_.insert(piece.output, piece);
        for (const QString& path : sources.tables)
            if (const auto table = LoadContentTable(path, Shown(path), plan_.errors))
                PlanTable(*table);
        for (const QString& path : sources.phrases)
            if (const auto phrases = LoadPhraseTable(path, Shown(path), plan_.errors))
                PlanPhrases(*phrases);
        for (const MelodyFile& melody : melodies)
            PlanMelody(melody);
        for (const QString& path : sources.maps)
            if (const auto map = LoadDataMap(path, Shown(path), plan_.errors))
                for (const CopyRule& rule : map->rules)
                    PlanCopy(rule, Origin(map->file, rule.line));
        // Runs last, over the finished job list, so it sees outputs from every kind of source.
        CheckCaseCollisions();
        return plan_;
    }

private:
    // Repo-relative path used in messages.
    QString Shown(const QString& path) const { return QDir(repo_).relativeFilePath(path); }

    void Error(const QString& file, int line, const QString& message) {
        plan_.errors.append({file, line, message});
    }

    // Each output has exactly one job. A second job for the same output is dropped, and if its key
    // differs the two sources disagree about the file, which is reported at the second job's
    // origin and names the first. byOutput_ maps each output to its index in plan_.jobs.
    void Add(Job job) {
        if (const auto it = byOutput_.constFind(job.output); it != byOutput_.cend()) {
            const Job& first = plan_.jobs[*it];
            if (first.key != job.key)
                plan_.errors.append({job.origin, 0,
                                     QStringLiteral("makes \"%1\" differently from %2")
                                         .arg(job.output, first.origin)});
            return;
        }
        byOutput_.insert(job.output, static_cast<int>(plan_.jobs.size()));
        plan_.jobs.append(std::move(job));
    }

    void AddSpeech(const QString& output, const QString& origin, const SpeechRequest& request) {
        Job job;
        job.output = output;
        job.kind = QStringLiteral("speech");
        job.origin = origin;
        // The key covers the speech recipe, the voice and the exact text, so changing any of them
        // gives a new key and BuildData speaks the sound again.
        QList<QByteArray> key = {"speech", SpeechRecipe().toUtf8(), request.voice.toUtf8(),
                                 request.text.toUtf8()};
        // Only a pace of its own changes the key: the voice's own keeps older keys.
        if (request.speed > 0)
            key.append("speed " + QByteArray::number(request.speed));
        job.key = MakeKey(key);
        job.build = [request](const QString& path) { BuildSpeech(request, path); };
        Add(std::move(job));
    }

    // A table with recording directives can only write its XML after the speaking, so it takes the
    // recorded path. The sounds, pictures and movies of its rows are planned either way.
    void PlanTable(const ContentTable& table) {
        if (!table.recordings.isEmpty())
            PlanRecordedTable(table);
        else
            PlanXml(table);
        PlanRowFiles(table);
    }

    void PlanXml(const ContentTable& table) {
        const QByteArray xml = WriteContentXml(table);
        Job job;
        job.output = QStringLiteral("XML/%1.xml").arg(table.listName);
        job.kind = QStringLiteral("xml");
        job.origin = table.file;
        // The key is the XML itself, so the list is rewritten only when its text changes.
        job.key = MakeKey({"xml", xml});
        job.build = [xml](const QString& path) { WriteBytes(path, xml); };
        Add(std::move(job));
    }

    // The marks are known only once the sentences are spoken: the list and the
    // recording share one speaking, made by whichever job needs it first.
    void PlanRecordedTable(const ContentTable& table) {
        // The XML job's key starts from the unmarked XML and gains each recording's key below, so
        // a changed sentence, voice or speech recipe also rewrites the list with new marks.
        QByteArrayList xmlKey = {"recorded xml", WriteContentXml(table), SpeechRecipe().toUtf8()};
        QList<std::pair<int, std::shared_ptr<SharedRecording>>> fills;
        for (const RecordingDirective& d : table.recordings) {
            QStringList texts;
            for (const TableRow& row : table.rows)
                texts.append(table.Value(row, d.column));
            // There is one SharedRecording per directive, held through shared_ptr by both the WAV
            // job and the XML job. Whichever job runs first does the speaking, the other reuses
            // it, and the object lives on after the Planner.
            auto shared = std::make_shared<SharedRecording>(texts, d.voice);
            // Pairs the index of the column that receives the marks with the recording that
            // supplies them.
            fills.append({table.Column(d.marksColumn), shared});
            const QString key = MakeKey({"recording", SpeechRecipe().toUtf8(), d.voice.toUtf8(),
                                         texts.join(QChar(0)).toUtf8()});
            xmlKey.append(key.toUtf8());
            Job job;
            job.output = d.output;
            job.kind = QStringLiteral("speech");
            job.origin = Origin(table.file, d.line);
            job.key = key;
            job.build = [shared](const QString& path) { WriteWav(shared->Get().audio, path); };
            Add(std::move(job));
        }
        Job job;
        job.output = QStringLiteral("XML/%1.xml").arg(table.listName);
        job.kind = QStringLiteral("xml");
        job.origin = table.file;
        job.key = MakeKey(xmlKey);
        // The table is copied into the job. Marks replace the marks column row by row, and a row
        // beyond the last mark gets an empty string from value(). If the speaking failed, Get
        // throws, and this job fails as well.
        job.build = [table, fills](const QString& path) {
            ContentTable marked = table;
            for (const auto& [column, shared] : fills) {
                const QStringList& marks = shared->Get().marks;
                for (qsizetype r = 0; r < marked.rows.size(); ++r)
                    marked.rows[r].values[column] = marks.value(r);
            }
            WriteBytes(path, WriteContentXml(marked));
        };
        Add(std::move(job));
    }

    void PlanRowFiles(const ContentTable& table) {
        for (const SpeechDirective& d : table.speech) {
            for (const TableRow& row : table.rows) {
                const QString name = table.Value(row, d.column);
                // Rows without a file name make no sound.
                if (name.isEmpty())
                    continue;
                // The bad row is reported as a source error and skipped, so the other rows are
                // still planned.
                if (!IsSafeFileName(name)) {
                    Error(table.file, row.line,
                          QStringLiteral("\"%1\" cannot be a file name").arg(name));
                    continue;
                }
                QString warning;
                // With a fromColumn, that column's value for the row is passed in as well and any
                // warning is collected. Without one, only the name goes in and no warning can come
                // back.
                SpeechRequest request =
                    d.fromColumn.isEmpty()
                        ? MakeSpeechRequest(d.voice, name, {}, nullptr)
                        : MakeSpeechRequest(d.voice, name, table.Value(row, d.fromColumn),
                                            &warning);
                request.speed = d.speed;
                if (!warning.isEmpty())
                    plan_.warnings.append(Origin(table.file, row.line) + QStringLiteral(": ") +
                                          warning);
                AddSpeech(QStringLiteral("Sound/%1/%2.mp3").arg(d.folder, name),
                          Origin(table.file, row.line), request);
            }
        }

        // Pictures are made only for rows whose @picture cell is filled. That cell's text
        // describes the picture, while the directive's column gives the file name.
        const int pictureColumn = table.Column(QStringLiteral("@picture"));
        for (const PictureDirective& d : table.pictures) {
            for (const TableRow& row : table.rows) {
                if (row.values[pictureColumn].isEmpty())
                    continue;
                const QString name = table.Value(row, d.column);
                if (!IsSafeFileName(name)) {
                    Error(table.file, row.line,
                          QStringLiteral("\"%1\" cannot be a file name").arg(name));
                    continue;
                }
                PlanPicture(QStringLiteral("picture/%1/%2.%3").arg(d.folder, name, d.format),
                            Origin(table.file, row.line), row.values[pictureColumn], table.dir);
            }
        }
        PlanMovies(table);
    }

    // One movie per row: the row's values go into the template as string
    // literals; "{{n}}" is the row's number from 1, "{{strokes:Column}}" the
    // stroke order data of the character in Column.
    void PlanMovies(const ContentTable& table) {
        // A template that cannot be read is reported through plan_.errors, and its movies are
        // skipped.
        for (const MovieDirective& d : table.movies) {
            const QString templatePath = QDir(table.dir).filePath(d.templateFile);
            QString templ;
            if (!ReadSourceText(templatePath, Shown(templatePath), templ, plan_.errors))
                continue;
            for (qsizetype i = 0; i < table.rows.size(); ++i) {
                const TableRow& row = table.rows[i];
                // The lookup captures i and row by reference and is used only within this
                // iteration. In row 3, "{{n}}" gives "3" and "{{Word}}" gives that row's Word
                // cell; a name that is neither a special form nor a column fails, with the reason
                // in why.
                const PlaceholderLookup lookup = [&](const QString& name,
                                                     QString* why) -> std::optional<QString> {
                    if (name == u"n")
                        return QString::number(i + 1);
                    if (name.startsWith(QStringLiteral("strokes:")))
                        return StrokeData(table.Value(row, name.mid(8)), why);
                    if (name.startsWith(QStringLiteral("song:")))
                        return SongTimes(table.Value(row, name.mid(5)), why);
                    if (table.Column(name) >= 0)
                        return table.Value(row, name);
                    *why = QStringLiteral("no column \"%1\" for \"%2\"").arg(name, d.templateFile);
                    return std::nullopt;
                };
                QString why;
                const std::optional<QString> output =
                    ExpandOutputPattern(d.outputPattern, lookup, &why);
                // The output name is expanded first and the template is filled only if that
                // worked, so why holds the first failure.
                const std::optional<QString> qml =
                    output ? FillMovieTemplate(templ, lookup, &why) : std::nullopt;
                if (!qml) {
                    Error(table.file, row.line, why);
                    continue;
                }
                const QByteArray bytes = qml->toUtf8();
                Job job;
                job.output = *output;
                job.kind = QStringLiteral("movie");
                job.origin = Origin(table.file, row.line);
                // The key is the filled QML, so any change in the template, the row values, the
                // stroke data or the song times makes a new movie.
                job.key = MakeKey({"movie", bytes});
                job.build = [bytes](const QString& path) { WriteBytes(path, bytes); };
                Add(std::move(job));
            }
        }
    }

    // The lines of a song and their times, from the song piece of that name
    // (a sound of the movies: Data/Sound/movie/<name>.mp3).
    std::optional<QString> SongTimes(const QString& name, QString* why) const {
        // Songs are keyed by piece output, and a movie's song is looked up under movie/.
        const auto song = songs_.constFind(QStringLiteral("movie/") + name);
        if (song == songs_.cend()) {
            *why = QStringLiteral("no song \"!piece movie/%1\" with \"!sing\"").arg(name);
            return std::nullopt;
        }
        return SongTimesJson(*song);
    }

    // The stroke data of one character from hanzi-writer-data, as its JSON text.
    std::optional<QString> StrokeData(const QString& character, QString* why) const {
        QFile file(StrokeDataFolder(repo_) + u'/' + character + QStringLiteral(".json"));
        // The name checks come before open() in the condition, so an empty character or one
        // IsSafeFileName rejects never reaches the file system.
        if (character.isEmpty() || !IsSafeFileName(character) || !file.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("no stroke data for \"%1\" in %2 (scripts/setup.sh installs it)")
                       .arg(character, Shown(StrokeDataFolder(repo_)));
            return std::nullopt;
        }
        // Trimmed so that surrounding whitespace from the file does not enter the template.
        return QString::fromUtf8(file.readAll()).trimmed();
    }

    void PlanPicture(const QString& output, const QString& origin, const QString& text,
                     const QString& tableDir) {
        // Counting pictures have their own spec format and their own renderer.
        if (IsCountingSpec(text)) {
            PlanCountingPicture(output, origin, text);
            return;
        }
        QString why;
        const std::optional<PictureSpec> spec = ParsePictureSpec(text, &why);
        if (!spec) {
            plan_.errors.append({origin, 0, why});
            return;
        }
        // Stays empty for colour, shape and drawn pictures, which need no file.
        QByteArray svg;
        // Twemoji and SVG pictures read their SVG during planning, so its bytes enter both the key
        // and the job.
        if (spec->kind == PictureSpec::Kind::Twemoji || spec->kind == PictureSpec::Kind::Svg) {
            const QString path =
                spec->kind == PictureSpec::Kind::Twemoji
                    ? TwemojiFolder(repo_) + u'/' + spec->name + QStringLiteral(".svg")
                    : QDir(tableDir).filePath(spec->name);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                plan_.errors.append(
                    {origin, 0,
                     spec->kind == PictureSpec::Kind::Twemoji
                         ? QStringLiteral("no Twemoji \"%1\" in %2 (scripts/setup.sh installs "
                                          "the set)")
                               .arg(spec->name, Shown(TwemojiFolder(repo_)))
                         : QStringLiteral("cannot read \"%1\"").arg(spec->name)});
                return;
            }
            svg = file.readAll();
        }
        Job job;
        job.output = output;
        job.kind = QStringLiteral("picture");
        job.origin = origin;
        const QByteArray drawing =
            spec->kind == PictureSpec::Kind::Drawing ? QByteArray(kDrawingRecipe) : QByteArray();
        // The key holds the recipe, the spec text and the SVG bytes, plus the drawing recipe for
        // drawings. A changed Twemoji file, a changed drawing recipe or a bumped kPictureRecipe
        // therefore redraws the picture.
        job.key = MakeKey({"picture", kPictureRecipe, text.toUtf8(), svg + drawing});
        const PictureSpec s = *spec;
        // The output's extension picks the format: .jpg is saved as JPEG at quality 92, and
        // anything else as PNG at Qt's default quality of -1.
        const bool jpeg = output.endsWith(QStringLiteral(".jpg"));
        job.build = [s, svg, jpeg](const QString& path) {
            QImage image = RenderPicture(s, svg);
            if (jpeg) {
                // JPEG keeps no transparency: the picture lies on white.
                QImage flat(image.size(), QImage::Format_RGB32);
                flat.fill(Qt::white);
                QPainter(&flat).drawImage(0, 0, image);
                image = flat;
            }
            if (!image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 92 : -1))
                throw BuildError(QStringLiteral("cannot write %1").arg(path));
        };
        Add(std::move(job));
    }

    void PlanCountingPicture(const QString& output, const QString& origin, const QString& text) {
        QString why;
        const std::optional<CountingSpec> spec = ParseCountingSpec(text, &why);
        if (!spec) {
            plan_.errors.append({origin, 0, why});
            return;
        }
        QHash<QString, QByteArray> svgs;
        // Each emoji's SVG goes into the key, so replacing one redraws the picture; any missing
        // emoji drops the whole picture with an error.
        QByteArrayList keyParts{kCountingRecipe, text.toUtf8()};
        for (const QString& code : spec->Emoji()) {
            QFile file(TwemojiFolder(repo_) + u'/' + code + QStringLiteral(".svg"));
            if (!file.open(QIODevice::ReadOnly)) {
                plan_.errors.append(
                    {origin, 0,
                     QStringLiteral("no Twemoji \"%1\" in %2 (scripts/setup.sh installs the set)")
                         .arg(code, Shown(TwemojiFolder(repo_)))});
                return;
            }
            svgs.insert(code, file.readAll());
            keyParts.append(svgs.value(code));
        }
        Job job;
        job.output = output;
        job.kind = QStringLiteral("picture");
        job.origin = origin;
        job.key = MakeKey(keyParts);
        // The spec and the SVG bytes are copied into the job, so rendering reads no files.
        job.build = [s = *spec, svgs](const QString& path) {
            if (!RenderCountingPicture(s, svgs).save(path, "PNG"))
                throw BuildError(QStringLiteral("cannot write %1").arg(path));
        };
        Add(std::move(job));
    }

    void PlanPhrases(const PhraseTable& table) {
        for (const Phrase& p : table.phrases) {
            QString warning;
            const SpeechRequest request = MakeSpeechRequest(p.voice, p.text, p.pinyin, &warning);
            if (!warning.isEmpty())
                plan_.warnings.append(Origin(table.file, p.line) + QStringLiteral(": ") + warning);
            AddSpeech(QStringLiteral("Sound/%1/%2.mp3").arg(p.folder, p.name),
                      Origin(table.file, p.line), request);
        }
    }

    void PlanMelody(const MelodyFile& melody) {
        for (const Piece& piece : melody.pieces) {
            Job job;
            // The piece's output already includes its subfolder, such as movie/name, unlike phrase
            // sounds, whose folder comes separately.
            job.output = QStringLiteral("Sound/%1.mp3").arg(piece.output);
            job.kind = QStringLiteral("music");
            job.origin = Origin(melody.file, piece.line);
            // Sung pieces and synthesised music use different recipes, so a change to one kind's
            // recipe rebuilds only that kind.
            if (piece.singing) {
                job.key = MakeKey({"song", SongRecipe().toUtf8(), piece.text.toUtf8()});
                job.build = [piece](const QString& path) { BuildSong(piece, path); };
            } else {
                job.key = MakeKey({"music", SynthRecipe().toUtf8(), piece.text.toUtf8()});
                job.build = [piece](const QString& path) { BuildPiece(piece, path); };
            }
            Add(std::move(job));
        }
    }

    void PlanCopy(const CopyRule& rule, const QString& origin) {
        // Source files are read during planning, and the key is their bytes alone, so a target is
        // copied again only when its source changes. An unreadable source is reported, and the
        // rule's other files still go ahead.
        for (const auto& [source, target] : ExpandCopyRule(rule)) {
            QFile file(source);
            if (!file.open(QIODevice::ReadOnly)) {
                plan_.errors.append({origin, 0, QStringLiteral("cannot read %1").arg(source)});
                continue;
            }
            const QByteArray bytes = file.readAll();
            Job job;
            job.output = target;
            job.kind = QStringLiteral("copy");
            job.origin = origin;
            job.key = MakeKey({"copy", bytes});
            job.build = [bytes](const QString& path) { WriteBytes(path, bytes); };
            Add(std::move(job));
        }
    }

    // The program finds data files whatever their case; two outputs that
    // differ only in case would be one file to it.
    void CheckCaseCollisions() {
        // Maps each case-folded output to the first output seen with it. A later match gives only
        // a warning, so it neither counts as a source error nor stops stale outputs from being
        // removed.
        QHash<QString, QString> seen;
        for (const Job& job : plan_.jobs) {
            const QString folded = job.output.toCaseFolded();
            if (const auto it = seen.constFind(folded); it != seen.cend())
                plan_.warnings.append(
                    QStringLiteral("%1: \"%2\" and \"%3\" differ only in case; the program may "
                                   "find either")
                        .arg(job.origin, job.output, *it));
            else
                seen.insert(folded, job.output);
        }
    }

    // Throws BuildError unless every byte is written and flushed; BuildOne then deletes the
    // partial file.
    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            throw BuildError(QStringLiteral("cannot write %1").arg(path));
    }

    // One speaking of a recording's sentences for the jobs that need it.
    class SharedRecording {
    public:
        SharedRecording(QStringList texts, QString voice)
            : texts_(std::move(texts)), voice_(std::move(voice)) {}
        // The mutex is held for the whole speaking, so a second caller waits and then gets the
        // same result. A failure is stored and rethrown to every later caller without speaking
        // again. The returned reference stays valid because result_ is set once and never cleared.
        const SentenceRecording& Get() {
            QMutexLocker lock(&mutex_);
            if (!result_ && error_.isEmpty()) {
                try {
                    result_ = MakeSentenceRecording(texts_, voice_);
                } catch (const BuildError& e) {
                    error_ = e.Message();
                }
            }
            if (!result_)
                throw BuildError(error_);
            return *result_;
        }

    private:
        QStringList texts_;
        QString voice_;
        QMutex mutex_;
        std::optional<SentenceRecording> result_;
        QString error_;
    };

    QString repo_;
    Plan plan_;
    // Output path mapped to its job's index in plan_.jobs.
    QHash<QString, int> byOutput_;
    // Filled from the melodies before any table is planned.
    QHash<QString, Piece> songs_; // by output
};

struct Outcome {
    // Index into plan.jobs, so that outcomes can be sorted back into plan order.
    int index = 0;
    QString error; // empty: built
};

// Builds into a hidden file beside the target and renames it, so that an
// interrupted build never leaves half a file under the real name.
QString BuildOne(const Job& job, const QString& dataDir) {
    const QString target = dataDir + u'/' + job.output;
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("cannot create %1").arg(info.absolutePath());
    // The part file is hidden by its leading dot and sits in the target's own folder, so the
    // rename stays within one folder; for Sound/a/b.mp3 it is Sound/a/.b.mp3.part.
    const QString part =
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".part");
    try {
        job.build(part);
        std::error_code ec;
        // The error_code overload reports failure instead of throwing; the failure is turned into
        // a BuildError so that the part file is removed below.
        std::filesystem::rename(part.toStdString(), target.toStdString(), ec);
        if (ec)
            throw BuildError(QStringLiteral("cannot rename to %1").arg(target));
    } catch (const BuildError& e) {
        // Any failure removes the part file and returns its message; an empty return means the
        // output was built.
        QFile::remove(part);
        return e.Message();
    } catch (const std::exception& e) {
        QFile::remove(part);
        return QString::fromLocal8Bit(e.what());
    }
    return {};
}

// Walks up from folder, removing empty folders, until it leaves dataDir, reaches a top-level data
// folder, or finds a folder that is not empty or cannot be removed. After the last file in
// Sound/animals is removed, Sound/animals goes and the walk stops at Sound.
void RemoveEmptyParents(const QString& dataDir, QString folder) {
    const QString root = QDir(dataDir).absolutePath();
    while (folder.startsWith(root + u'/')) {
        const QString relative = QDir(root).relativeFilePath(folder);
        if (kDataFolders.contains(relative) || !QDir(folder).isEmpty() || !QDir().rmdir(folder))
            return;
        folder = QFileInfo(folder).absolutePath();
    }
}

// Checks a melody file outside the build. Each piece is rendered with RenderSong into
// <folder>/<piece name>.wav, and its length, peak and RMS are printed. Returns 1 at the first
// failure and 0 otherwise.
int RenderWav(const QString& melodyPath, const QString& folder, QTextStream& out,
              QTextStream& err) {
    SourceErrors errors;
    const auto melody = LoadMelody(melodyPath, melodyPath, errors);
    for (const SourceError& e : errors)
        err << "error: " << e.Text() << Qt::endl;
    if (!melody)
        return 1;
    // Any failure to create the folder shows up as a write error for the first piece.
    QDir().mkpath(folder);
    for (const Piece& piece : melody->pieces) {
        Audio audio;
        try {
            audio = RenderSong(piece);
        } catch (const BuildError& e) {
            err << "error: " << e.Message() << Qt::endl;
            return 1;
        }
        const QString path =
            folder + u'/' + QFileInfo(piece.output).fileName() + QStringLiteral(".wav");
        try {
            WriteWav(audio, path);
        } catch (const BuildError& e) {
            err << "error: " << e.Message() << Qt::endl;
            return 1;
        }
        // For a loop: the step from the last sample to the first, against the
        // largest step inside.
        float wrap = 0;
        float largest = 0;
        const size_t n = audio.Frames();
        // For each channel, wrap is the jump from the last frame back to the first, and largest is
        // the biggest jump between neighbouring frames. A wrap no larger than largest means the
        // seam is no steeper than the sound itself. Both stay 0 below two frames.
        for (int c = 0; c < audio.channels && n > 1; ++c) {
            wrap = std::max(wrap, std::abs(audio.samples[c] - audio.samples[(n - 1) * 2 + c]));
            for (size_t i = 1; i < n; ++i)
                largest = std::max(
                    largest, std::abs(audio.samples[i * 2 + c] - audio.samples[(i - 1) * 2 + c]));
        }
        out << path << ": " << QString::number(audio.Seconds(), 'f', 2) << " s, peak "
            << QString::number(ToDb(Peak(audio)), 'f', 1) << " dBFS, RMS "
            << QString::number(ToDb(Rms(audio)), 'f', 1) << " dBFS";
        if (piece.loop)
            out << ", loop step " << QString::number(wrap, 'f', 4) << " (largest step "
                << QString::number(largest, 'f', 4) << ")";
        out << Qt::endl;
    }
    return 0;
}

} // namespace

Sources FindSources(const QString& repo) {
    Sources sources;
    Walk(QDir(repo), QString(), sources);
    return sources;
}

QString StrokeDataFolder(const QString& repo) {
    return QDir(repo).absolutePath() +
           QStringLiteral("/third_party/node_modules/hanzi-writer-data");
}

QString TwemojiFolder(const QString& repo) {
    return QDir(repo).absolutePath() + QStringLiteral("/third_party/node_modules/@twemoji/svg");
}

Plan MakePlan(const QString& repo) {
    return Planner(repo).Make();
}

BuildReport BuildData(const QString& repo, const QString& dataDir, const BuildOptions& options,
                      QTextStream& out, QTextStream& err) {
    QElapsedTimer timer;
    timer.start();
    BuildReport report;
    Plan plan = MakePlan(repo);
    for (const QString& warning : plan.warnings)
        err << "warning: " << warning << Qt::endl;
    for (const SourceError& error : plan.errors)
        err << "error: " << error.Text() << Qt::endl;
    report.items = static_cast<int>(plan.jobs.size());
    // Source errors count against the report even when every job builds.
    report.sourceErrors = static_cast<int>(plan.errors.size());

    for (const QString& folder : kDataFolders)
        QDir().mkpath(dataDir + u'/' + folder);
    const QString manifestPath = dataDir + u'/' + BuildCache::FileName();
    BuildCache cache;
    cache.Load(manifestPath);

    QList<int> todo;
    for (int i = 0; i < plan.jobs.size(); ++i) {
        const Job& job = plan.jobs[i];
        // A job runs when its key differs from the manifest's, including when the manifest has no
        // entry for it, or when its file is missing from the Data folder.
        if (cache.Key(job.output) != job.key || !QFileInfo::exists(dataDir + u'/' + job.output))
            todo.append(i);
    }

    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, options.jobs));
    QMutex mutex;
    QList<Outcome> outcomes;
    for (const int index : todo) {
        // The shared plan and outcomes are captured by reference, and waitForDone below keeps them
        // alive until every task ends. Only the appends to outcomes need the mutex, because the
        // plan is only read here.
        pool.start([&, index] {
            const QString error = BuildOne(plan.jobs[index], dataDir);
            QMutexLocker lock(&mutex);
            outcomes.append({index, error});
        });
    }
    pool.waitForDone();

    // Tasks finish in any order; sorting by job index makes the log follow plan order on every
    // run.
    std::sort(outcomes.begin(), outcomes.end(),
              [](const Outcome& a, const Outcome& b) { return a.index < b.index; });
    for (const Outcome& o : outcomes) {
        const Job& job = plan.jobs[o.index];
        if (o.error.isEmpty()) {
            ++report.rebuilt;
            // The manifest is updated on the calling thread, only after every task has ended.
            cache.Set(job.output, job.key);
            if (options.verbose)
                out << "built " << job.output << Qt::endl;
        } else {
            // Forgotten, so that the next run tries again.
            ++report.failed;
            // The failed output is dropped from the manifest, so it counts as out of date on the
            // next run.
            cache.Remove(job.output);
            err << "error: " << job.origin << ": " << job.output << ": " << o.error << Qt::endl;
        }
    }

    // Outputs nobody makes any more. With a bad source its outputs are not
    // known, so nothing is removed until it is fixed.
    if (plan.errors.isEmpty()) {
        QSet<QString> planned;
        for (const Job& job : plan.jobs)
            planned.insert(job.output);
        // The entries are a copy, so removing from the cache inside the loop does not disturb the
        // iteration.
        const QMap<QString, QString> entries = cache.Entries();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (planned.contains(it.key()))
                continue;
            const QString path = dataDir + u'/' + it.key();
            // A file that is already gone only loses its manifest entry. A file that cannot be
            // removed keeps its entry, so the next run tries again.
            if (QFile::exists(path) && !QFile::remove(path)) {
                err << "error: cannot remove " << path << Qt::endl;
                ++report.failed;
                continue;
            }
            cache.Remove(it.key());
            RemoveEmptyParents(dataDir, QFileInfo(path).absolutePath());
            ++report.removed;
            if (options.verbose)
                out << "removed " << it.key() << Qt::endl;
        }
    }
    // The manifest is saved even after failures, so the jobs that did build are not built again.
    if (!cache.Save(manifestPath)) {
        err << "error: cannot write " << manifestPath << Qt::endl;
        ++report.failed;
    }
    report.seconds = timer.elapsed() / 1000.0;

    out << "ludora-content: " << report.items << " items, " << report.rebuilt << " rebuilt, "
        << report.removed << " removed";
    if (!report.Ok())
        out << ", " << report.failed << " failed, " << report.sourceErrors << " source errors";
    out << ", " << QString::number(report.seconds, 'f', 1) << " s" << Qt::endl;
    return report;
}

int RunTool(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString source;
    QString dataDir;
    // The default is one job per ideal thread and never fewer than 1; a --jobs value that is not a
    // number reads as 0 and also becomes 1.
    int jobs = std::max(1, QThread::idealThreadCount());
    bool verbose = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == u"--source" && hasValue) {
            source = args[++i];
        } else if (a == u"--out" && hasValue) {
            dataDir = args[++i];
        } else if (a == u"--jobs" && hasValue) {
            jobs = std::max(1, args[++i].toInt());
        } else if (a == u"--verbose" || a == u"-v") {
            verbose = true;
        } else if (a == u"--render-wav" && i + 2 < args.size()) {
            return RenderWav(args[i + 1], args[i + 2], out, err);
        } else {
            err << "usage: ludora-content --source <repo> --out <Data folder> [--jobs N] "
                   "[--verbose]\n"
                   "       ludora-content --render-wav <file.melody> <folder>"
                << Qt::endl;
            return 2;
        }
    }
    if (source.isEmpty() || dataDir.isEmpty() || !QFileInfo(source).isDir()) {
        err << "ludora-content: --source <repo folder> and --out <Data folder> are needed"
            << Qt::endl;
        return 2;
    }
    const BuildReport report = BuildData(QDir(source).absolutePath(), QDir(dataDir).absolutePath(),
                                         {jobs, verbose}, out, err);
    // Exit code 0 when the report is Ok and 1 otherwise; 2 is kept for usage errors above.
    return report.Ok() ? 0 : 1;
}

} // namespace ludora::content
