// ludora-icons: renders the application icon (SVG) to the PNG sizes of the
// icon theme: ludora-icons <icon.svg> <out folder> <size>...
// Writes <out folder>/<size>x<size>/apps/<icon name>.png.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Usage errors and bad sizes return 2, an unusable SVG or an unwritable folder returns 1. Sizes
// are handled in order, so sizes before a bad one have already been written.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: ludora-icons <icon.svg> <out folder> <size>...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "ludora-icons: %s is not a usable SVG\n", qPrintable(args[1]));
        return 1;
    }
    // completeBaseName drops only the last suffix: app.icon.svg gives app.icon.
    const QString name = QFileInfo(args[1]).completeBaseName();
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "ludora-icons: %s is not an icon size\n", qPrintable(args[i]));
            return 2;
        }
        // Premultiplied ARGB, cleared to transparent so the empty parts of the SVG stay clear.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The painter lives in its own scope so it has finished before the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        // For example "out" and size 48 give out/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + u'/' + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "ludora-icons: cannot write into %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
