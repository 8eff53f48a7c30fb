#pragma once
// The tool as a whole: find the sources in the repo, plan one job per output,
// build what changed in parallel, drop what no source makes any more.
#include "tools/content/SourceText.h"

#include <QStringList>
#include <QTextStream>

#include <functional>

namespace ludora::content {

struct Sources {
    QStringList maps, tables, phrases, melodies; // absolute paths, sorted
};

// Skips hidden folders, build* and tests/ at the top, third_party/node_modules.
Sources FindSources(const QString& repo);

struct Job {
    QString output; // under Data/, '/'-separated
    QString kind;   // "xml", "speech", "picture", "music", "copy", "movie"
    QString origin; // "file:line" of the source that asks for it
    QString key;
    std::function<void(const QString& path)> build; // writes the file; throws BuildError
};

struct Plan {
    QList<Job> jobs;
    SourceErrors errors;
    QStringList warnings;
};

// Parses every source and plans its outputs. Parsing and planning errors go
// to plan.errors; the jobs of sound sources are still planned.
Plan MakePlan(const QString& repo);

QString TwemojiFolder(const QString& repo);
QString StrokeDataFolder(const QString& repo);

struct BuildOptions {
    int jobs = 2;
    bool verbose = false;
};

struct BuildReport {
    int items = 0;   // outputs the sources ask for
    int rebuilt = 0; // built this run
    int removed = 0; // no source makes them any more
    int failed = 0;  // outputs that could not be built or removed
    int sourceErrors = 0;
    double seconds = 0;

    bool Ok() const { return failed == 0 && sourceErrors == 0; }
};

// Brings dataDir up to date with the sources of repo and prints one line:
// items, rebuilt, removed, seconds. Problems go to err.
BuildReport BuildData(const QString& repo, const QString& dataDir, const BuildOptions& options,
                      QTextStream& out, QTextStream& err);

// The command line: --source <repo> --out <Data folder> [--jobs N] [--verbose],
// or --render-wav <file.melody> <folder> to listen to / inspect a note table.
// Returns the exit code: non-zero when any source is bad or any output failed.
int RunTool(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace ludora::content
