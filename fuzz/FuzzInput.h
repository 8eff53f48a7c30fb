#pragma once
// The readers under test take file paths: each fuzz input is written to one
// file per process (in memory where /dev/shm exists), removed at exit.
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <unistd.h>

inline const QString& FuzzInputPath() {
    static const QString path = [] {
        const QString shm = QStringLiteral("/dev/shm");
        const QString dir = QDir(shm).exists() ? shm : QDir::tempPath();
        std::atexit([] { QFile::remove(FuzzInputPath()); });
        return dir + QStringLiteral("/ludora-fuzz-%1").arg(getpid());
    }();
    return path;
}
