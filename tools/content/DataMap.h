#pragma once
// data.map: files copied into Data/ as they are (movies, the notice file).
//
//   # comment
//   movies/SYS1.qml -> DLL/SYS1.Dll
//   data/news.txt -> systxt/news.txt
//   kit -> qml/Ludora            (a folder is copied whole)
//
// Sources are relative to the data.map's folder, targets to Data/.
#include "tools/content/SourceText.h"

#include <optional>

namespace ludora::content {

struct CopyRule {
    int line = 0;
    QString source; // absolute
    QString target; // under Data/
};

struct DataMap {
    QString file;
    QList<CopyRule> rules;
};

std::optional<DataMap> ParseDataMap(const QString& text, const QString& file, const QString& dir,
                                    SourceErrors& errors);
std::optional<DataMap> LoadDataMap(const QString& path, const QString& shownName,
                                   SourceErrors& errors);

// The files a rule copies, as (absolute source, target) pairs; a folder gives
// every file below it except hidden ones and data.map files.
QList<QPair<QString, QString>> ExpandCopyRule(const CopyRule& rule);

} // namespace ludora::content
