/*
 * Maps two design faces to lists of installed CJK families and sets the application's default
 * font.
 */
#include "shell/Fonts.h"

#include <QApplication>
#include <QFont>

namespace ludora {

void InstallFontSubstitutes() {
    const QStringList sans = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC"),
                              QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Sans")};
    const QStringList serif = {QStringLiteral("Noto Serif CJK SC"),
                               QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Serif")};
    // Each face gets the same list under its Chinese name and its English name, so text asking for
    // either name finds the same families.
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"), sans);
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"), sans);
    QFont::insertSubstitutions(QStringLiteral("宋体"), serif);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), serif);
    QFont base(QStringLiteral("Noto Sans CJK SC"));
    // The size is set in pixels, so the default does not change with the screen's DPI.
    base.setPixelSize(15);
    QApplication::setFont(base);
}

} // namespace ludora
