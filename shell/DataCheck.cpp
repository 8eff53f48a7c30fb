/*
 * Checks three things under the program folder in order: the Data folder, the movie kit's qmldir
 * file and the menu movie. It returns the first problem found as a message for the user, or an
 * empty string when all three pass.
 */
#include "shell/DataCheck.h"

#include "platform/DataPaths.h"
#include "platform/stage/MovieCheck.h"

#include <QDir>
#include <QFileInfo>

namespace ludora {
namespace {

const QString kMenuMovie = QStringLiteral("Data/DLL/DFS.dll");
const QString kMovieKit = QStringLiteral("Data/qml/Ludora/qmldir");

// found: the file is there but unusable; otherwise it was looked for there.
QString Problem(const QString& what, const QString& where, const QString& advice,
                bool found = false) {
    // The message is the cause, then a heading saying whether the file was found or only looked
    // for, then the path in native separators, then the advice.
    return QStringLiteral("Ludora 无法启动：") + what +
           (found ? QStringLiteral("\n\n文件位置：\n") : QStringLiteral("\n\n查找的位置：\n")) +
           QDir::toNativeSeparators(where) + QStringLiteral("\n\n") + advice;
}

} // namespace

QString DataProblem(const QString& programFolder) {
    const QString reinstall =
        QStringLiteral("请重新安装 Ludora，或把完整的 Data 文件夹放回程序所在的文件夹。");
    const QString data = ResolvePath(programFolder, QStringLiteral("Data"));
    // Each check returns as soon as it fails, so only one problem is reported.
    if (!QFileInfo(data).isDir())
        return Problem(QStringLiteral("找不到数据文件夹 Data。"), data, reinstall);
    const QString kit = ResolvePath(programFolder, kMovieKit);
    if (!QFileInfo(kit).isFile())
        return Problem(QStringLiteral("数据文件夹不完整，缺少画面组件。"), kit, reinstall);
    const QString menu = ResolvePath(programFolder, kMenuMovie);
    // An empty or broken menu file exists, so those messages pass found as true; a missing one
    // gets the looked-for heading.
    switch (CheckMovie(menu)) {
    case MovieState::Playable:
        return {};
    case MovieState::Missing:
        return Problem(QStringLiteral("数据文件夹不完整，缺少主菜单文件。"), menu, reinstall);
    case MovieState::Empty:
        return Problem(QStringLiteral("主菜单文件是空的。"), menu, reinstall, true);
    case MovieState::Broken:
        // Broken falls through to the return after the switch, which also covers any value the
        // switch does not name.
        break;
    }
    return Problem(QStringLiteral("主菜单文件已损坏，无法读取。"), menu, reinstall, true);
}

} // namespace ludora
