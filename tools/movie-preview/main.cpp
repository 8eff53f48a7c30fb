// ludora-movie-preview: loads one movie into a real stage at a given size, runs
// the steps given on the command line in order (variables, frames, clicks,
// waits, screenshots) and prints every command the movie raises.
//
//   ludora-movie-preview [--data FOLDER] [--size WxH] MOVIE STEP...
//
// Steps: --set NAME=VALUE  --call [TARGET:]FRAME  --goto FRAME  --click OBJECTNAME
//        --focus OBJECTNAME
//        --wait MS  --resize WxH  --shot FILE.png  --list
#include "platform/stage/MovieEngine.h"
#include "platform/stage/QmlStage.h"
#include "shell/Fonts.h"

#include "content/MovieServices.h"
#include <QAccessible>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

// Flushes after every line so that output shows at once, even when stdout is piped.
void Print(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// Returns 2 so that main can return it directly as the exit status.
int Fail(const QString& message) {
    std::fputs(qPrintable(QStringLiteral("ludora-movie-preview: ") + message + u'\n'), stderr);
    return 2;
}

void Usage() {
    std::fputs("usage: ludora-movie-preview [--data FOLDER] [--size WxH] MOVIE STEP...\n"
               "  FOLDER   program folder holding Data/ (default: found above this program)\n"
               "  MOVIE    movie file, absolute or relative to FOLDER (Data/DLL/DFS.dll)\n"
               "steps, run in order:\n"
               "  --set NAME=VALUE        SetVariable\n"
               "  --call [TARGET:]FRAME   TCallFrame (target _root by default)\n"
               "  --goto FRAME            GotoFrame\n"
               "  --click OBJECTNAME      left click on the middle of that element\n"
               "  --focus OBJECTNAME      give that element the keyboard focus (its ring shows)\n"
               "  --wait MS               let the movie run (animations, timers)\n"
               "  --resize WxH            resize the stage, as a screen-mode switch does\n"
               "  --shot FILE.png         save what the stage shows\n"
               "  --list                  print every element that has an objectName\n"
               "Commands the movie raises are printed as: command WORD ARGS\n",
               stderr);
}

// Case-insensitive WxH: "1280X800" gives 1280×800. A wrong number of parts gives an invalid size,
// and a part that is not a number becomes 0, which the callers reject as empty.
QSize ParseSize(const QString& text) {
    const QStringList parts = text.toLower().split(u'x');
    if (parts.size() != 2)
        return {};
    return QSize(parts[0].toInt(), parts[1].toInt());
}

// The program folder is the build folder that holds Data/, above the tool.
QString FindProgramFolder() {
    // Looks in the program's own folder and up to three parents, returning the first that holds
    // Data with a trailing slash, or empty.
    QDir dir(QCoreApplication::applicationDirPath());
    for (int i = 0; i < 4; ++i) {
        if (dir.exists(QStringLiteral("Data")))
            return dir.absolutePath() + u'/';
        if (!dir.cdUp())
            break;
    }
    return {};
}

// Depth first, each parent before its children, in childItems order.
void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item)
        return;
    visit(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        Walk(child, visit);
}

// The first visible match in Walk's order wins; hidden items with the same name are skipped.
QQuickItem* FindVisible(QQuickItem* root, const QString& name) {
    QQuickItem* found = nullptr;
    Walk(root, [&](QQuickItem* item) {
        if (!found && item->objectName() == name && item->isVisible())
            found = item;
    });
    return found;
}

QString AccessibleName(QQuickItem* item) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(item);
    // Empty when the item has no accessible interface.
    return a ? a->text(QAccessible::Name) : QString();
}

} // namespace

int main(int argc, char** argv) {
    // The dummy SDL audio driver and the software scene graph are set before the application
    // exists, so the tool runs without a sound device or GPU.
    qputenv("SDL_AUDIODRIVER", "dummy");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    ludora::InstallFontSubstitutes();

    QStringList args = app.arguments().mid(1);
    // --help anywhere prints usage and exits 0; no arguments at all exits 2.
    if (args.isEmpty() || args.contains(QStringLiteral("--help"))) {
        Usage();
        return args.isEmpty() ? 2 : 0;
    }
    QString folder;
    QSize size(1280, 800);
    // --data and --size are read only before the movie name; placed after it they count as steps
    // and fail as unknown.
    while (!args.isEmpty() && (args.first() == u"--data" || args.first() == u"--size")) {
        const QString option = args.takeFirst();
        if (args.isEmpty())
            return Fail(option + QStringLiteral(" needs a value"));
        const QString value = args.takeFirst();
        if (option == u"--data")
            folder = QDir(value).absolutePath() + u'/';
        else
            size = ParseSize(value);
    }
    if (!size.isValid() || size.isEmpty())
        return Fail(QStringLiteral("a size is WIDTHxHEIGHT"));
    if (folder.isEmpty())
        folder = FindProgramFolder();
    if (folder.isEmpty())
        return Fail(QStringLiteral("no Data/ folder found; give --data"));
    if (args.isEmpty())
        return Fail(QStringLiteral("no movie given"));
    QString movie = args.takeFirst();
    // A relative path that exists from the current directory is used as it is; otherwise it is
    // taken relative to the program folder.
    if (QFileInfo(movie).isRelative() && !QFileInfo::exists(movie))
        movie = folder + movie;

    ludora::RegisterMovieServices();
    ludora::MovieEngine::Configure(folder, nullptr);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ludora movie preview"));
    ludora::QmlStage stage(&window);
    QObject::connect(&stage, &ludora::Stage::FSCommand,
                     [](const QString& word, const QString& argsText) {
                         // Trimmed so that a command without arguments has no trailing blank.
                         Print(QStringLiteral("command %1 %2").arg(word, argsText).trimmed());
                     });
    // The stage widget is sized to fill the window by hand, both here and on --resize.
    auto resize = [&](QSize s) {
        window.resize(s);
        stage.Widget()->setGeometry(0, 0, s.width(), s.height());
    };
    resize(size);
    window.show();
    stage.LoadMovie(movie);
    // A null movie root means the movie did not load.
    if (!stage.MovieRoot())
        return Fail(QStringLiteral("the movie did not load (see the messages above)"));
    // Runs the event loop for 50 ms before the first step.
    QTest::qWait(50);

    while (!args.isEmpty()) {
        const QString step = args.takeFirst();
        // --list is the only step that takes no value.
        if (step == u"--list") {
            Walk(stage.MovieRoot(), [](QQuickItem* item) {
                if (!item->objectName().isEmpty())
                    Print(QStringLiteral("element %1 \"%2\"%3")
                              .arg(item->objectName(), AccessibleName(item),
                                   item->isVisible() ? QString() : QStringLiteral(" (hidden)")));
            });
            continue;
        }
        if (args.isEmpty())
            return Fail(step + QStringLiteral(" needs a value"));
        const QString value = args.takeFirst();
        if (step == u"--set") {
            const qsizetype eq = value.indexOf(u'=');
            if (eq < 0)
                return Fail(QStringLiteral("--set NAME=VALUE"));
            stage.SetVariable(value.left(eq), value.mid(eq + 1));
        } else if (step == u"--call") {
            // The last colon splits target from frame; without a colon the target is _root and the
            // whole value is the frame. A frame that is not a number becomes 0.
            const qsizetype colon = value.lastIndexOf(u':');
            stage.TCallFrame(colon < 0 ? QStringLiteral("_root") : value.left(colon),
                             value.mid(colon + 1).toInt());
        } else if (step == u"--goto") {
            stage.GotoFrame(value.toInt());
        } else if (step == u"--wait") {
            // A value that is not a number waits 0 ms.
            QTest::qWait(value.toInt());
        } else if (step == u"--resize") {
            const QSize s = ParseSize(value);
            if (!s.isValid() || s.isEmpty())
                return Fail(QStringLiteral("a size is WIDTHxHEIGHT"));
            resize(s);
            QTest::qWait(50);
        } else if (step == u"--click") {
            QQuickItem* item = FindVisible(stage.MovieRoot(), value);
            if (!item)
                return Fail(QStringLiteral("no visible element named ") + value);
            // The item's centre in scene coordinates is the point clicked on the stage widget.
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QTest::mouseClick(stage.Widget(), Qt::LeftButton, {}, centre.toPoint());
        } else if (step == u"--focus") {
            QQuickItem* item = FindVisible(stage.MovieRoot(), value);
            if (!item)
                return Fail(QStringLiteral("no visible element named ") + value);
            // The stage widget takes focus first, then the item, both with the Tab reason, so the
            // item becomes the active focus item as if reached by Tab.
            stage.Widget()->setFocus(Qt::TabFocusReason);
            item->forceActiveFocus(Qt::TabFocusReason);
        } else if (step == u"--shot") {
            // A 20 ms wait before the grab; the step fails if the stage widget is not a
            // QQuickWidget or the file cannot be written.
            QTest::qWait(20);
            auto* view = qobject_cast<QQuickWidget*>(stage.Widget());
            if (!view || !view->grabFramebuffer().save(value))
                return Fail(QStringLiteral("cannot save ") + value);
            Print(QStringLiteral("saved ") + value);
        } else {
            // Any other step, including a misplaced --data or --size, prints usage and fails with
            // status 2.
            Usage();
            return Fail(QStringLiteral("unknown step ") + step);
        }
    }
    return 0;
}
