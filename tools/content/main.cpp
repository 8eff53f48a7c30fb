// ludora-content: builds Data/ from the readable sources in the repo.
#include "tools/content/Pipeline.h"

#include <QGuiApplication>

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform complains about a missing XDG_RUNTIME_DIR on build
// machines; the tool never uses it, and the build log should show only news.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths: ")))
        return;
    g_defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    // Pictures are drawn without a display, also on build machines.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(QuietHandler);
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return ludora::content::RunTool(app.arguments().mid(1), out, err);
}
