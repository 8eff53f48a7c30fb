// Placeholder until the content pipeline lands: makes an empty Data/.
#include <QCoreApplication>
#include <QDir>
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int out = static_cast<int>(args.indexOf(QStringLiteral("--out")));
    if (out > 0 && out + 1 < args.size())
        QDir().mkpath(args[out + 1]);
    return 0;
}
