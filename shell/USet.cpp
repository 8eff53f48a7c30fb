/*
 * Builds the settings dialog in code and moves three options between its check boxes and the
 * program's settings file. ShowDialog sets the button icons once, calls FormShow to read the file
 * into the boxes, centres the window and shows it without blocking. The save button writes the
 * boxes back, updates Program::FlickerFree for the running session and warns when any write
 * failed. Both buttons then only close, so the next ShowDialog reads the file again.
 */
#include "shell/USet.h"

#include "platform/Dialogs.h"
#include "platform/ProfileFile.h"
#include "shell/Program.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace ludora {
namespace {
// Section names in the settings file; the splash reads UserSet/bFullScreen the same way, so a name
// changed here must change there too.
const QString kUserSet = QStringLiteral("UserSet");
const QString kXhzSet = QStringLiteral("XHZSet");
} // namespace

Tfrmset::Tfrmset(Program& program) : QDialog(nullptr), program_(program) {
    setWindowTitle(QStringLiteral("《Ludora》提示与配置"));
    // Staying on top keeps the non-modal dialog from disappearing behind the program's other
    // windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(631, 386);
    setModal(false);
    setObjectName(QStringLiteral("Tfrmset"));
    setStyleSheet(QStringLiteral(
        "#Tfrmset { background: #fffaf0; }"
        "QLabel, QCheckBox { font-size: 15px; color: #3b2a1a; }"
        "QCheckBox::indicator { width: 20px; height: 20px; }"
        "QPushButton { font-size: 16px; font-weight: bold; padding: 8px 22px;"
        " border-radius: 10px; color: white; }"
        "#btnnotfull { background: #06a77d; } #btnnotfull:hover { background: #07c08f; }"
        "#BitBtn1 { background: #ef476f; } #BitBtn1:hover { background: #f2668a; }"));

    Label1 = new QLabel(QStringLiteral("软件设置"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: #e0102f; font-size: 22px; font-weight: bold;"));
    CheckBox1 = new QCheckBox(QStringLiteral("直接全屏启动软件(需要重新启动本软件）"));
    CheckBox3 = new QCheckBox(QStringLiteral("汉字学习时，自动记忆进度"));
    CheckBox2 = new QCheckBox(
        QStringLiteral("界面启用无闪模式（如启用后界面显示有问题，请取消——默认不启用）"));
    CheckBox2->setToolTip(QStringLiteral("如果启用无闪模式，进入软件各界面正常，\r\n\r\n"
                                         "那么建议启用，否则请重新将本设置取消。"));
    // The flicker-free box is hidden but still read and saved, so saving writes back the value the
    // file already held.
    CheckBox2->setVisible(false);
    Label2 = new QLabel(QStringLiteral("小提示"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet(QStringLiteral("color: #0a8a3a; font-size: 20px; font-weight: bold;"));
    Label3 =
        new QLabel(QStringLiteral("1、在大部分学习界面，双击动画播放内容，就可以最大化显示动画！"));
    Label4 = new QLabel(QStringLiteral(
        "2、绝大多数有“目录”的模块中，鼠标移到左侧，可以直接显示目录列表，方便选择！"));
    Label3->setWordWrap(true);
    Label4->setWordWrap(true);

    // The buttons' icons come with the first showing (the style's icons are
    // slow to load, and the dialog is made at start-up).
    btnnotfull = new QPushButton(QStringLiteral("保存并退出"));
    // These object names are the selectors the style sheet above uses to colour the two buttons.
    btnnotfull->setObjectName(QStringLiteral("btnnotfull"));
    BitBtn1 = new QPushButton(QStringLiteral("直接退出"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    connect(btnnotfull, &QPushButton::clicked, this, &Tfrmset::btnnotfullClick);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfrmset::BitBtn1Click);

    auto* settings = new QVBoxLayout;
    settings->setContentsMargins(40, 0, 40, 0);
    settings->setSpacing(14);
    settings->addWidget(CheckBox1);
    settings->addWidget(CheckBox3);
    settings->addWidget(CheckBox2);
    auto* tips = new QVBoxLayout;
    tips->setContentsMargins(40, 0, 40, 0);
    tips->addWidget(Label3);
    tips->addWidget(Label4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnnotfull);
    buttons->addSpacing(24);
    buttons->addWidget(BitBtn1);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 18, 16, 18);
    layout->addWidget(Label1);
    layout->addSpacing(4);
    layout->addLayout(settings);
    layout->addStretch(1);
    layout->addWidget(Label2);
    layout->addSpacing(4);
    layout->addLayout(tips);
    layout->addStretch(2);
    layout->addLayout(buttons);
}

void Tfrmset::ShowDialog() {
    // A null icon means this is the first showing, so the style's icons are fetched once and then
    // kept.
    if (btnnotfull->icon().isNull()) {
        btnnotfull->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    }
    // FormShow runs before show, so the boxes reflect the file and not clicks left unsaved last
    // time.
    FormShow();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void Tfrmset::FormShow() {
    ProfileFile* ini = program_.SettingsIni.get();
    bool ok = true;
    // RemChinese doubles as the on/off switch, and a negative value means progress is not
    // remembered. An unreadable value or a missing settings file counts as 0, which means on.
    remChinese_ = ini ? ini->ReadInteger(kXhzSet, QStringLiteral("RemChinese"), 0, &ok) : 0;
    if (!ok)
        remChinese_ = 0;
    CheckBox3->setChecked(remChinese_ >= 0);

    bool normal = ini ? ini->ReadBool(kUserSet, QStringLiteral("bNormal"), false, &ok) : false;
    // Just opening the dialog refreshes the program-wide flag from the file, because FlickerFree
    // is also set here.
    program_.FlickerFree = ok && normal;
    CheckBox2->setChecked(program_.FlickerFree);

    bool full = ini ? ini->ReadBool(kUserSet, QStringLiteral("bFullScreen"), true, &ok) : true;
    // A missing or unreadable bFullScreen counts as full screen, the same as the default of true.
    CheckBox1->setChecked(!ok || full);
}

void Tfrmset::btnnotfullClick() {
    ProfileFile* ini = program_.SettingsIni.get();
    // With no settings file nothing can be written, so saving starts as failed and the warning
    // below shows without a path.
    bool saved = ini != nullptr;
    if (ini) {
        // Each write may fail on its own; the others still run.
        saved &= ini->WriteBool(kUserSet, QStringLiteral("bNormal"), CheckBox2->isChecked());
        saved &= ini->WriteBool(kUserSet, QStringLiteral("bFullScreen"), CheckBox1->isChecked());
        // RemChinese is written only when the box changes its meaning. Unchecked stores -1, and
        // checked over a negative value stores 0. Checked over a value such as 37 writes nothing,
        // so the stored progress survives.
        if (!CheckBox3->isChecked())
            saved &= ini->WriteInteger(kXhzSet, QStringLiteral("RemChinese"), -1);
        else if (remChinese_ < 0)
            saved &= ini->WriteInteger(kXhzSet, QStringLiteral("RemChinese"), 0);
    }
    // The session takes the new flicker-free choice even when writing failed.
    program_.FlickerFree = CheckBox2->isChecked();
    // A parent who pressed "save" must not be left believing it worked.
    if (!saved)
        program_.dialogs().ShowMessage(this, MessageKind::Warning, windowTitle(),
                                       NotSavedText(ini ? ini->Path() : QString()));
    close();
}

// With an empty path only the first and last sentences appear. Otherwise the file's native path
// and a request to check write access sit between them.
QString Tfrmset::NotSavedText(const QString& path) {
    QString text = QStringLiteral("设置没有保存成功。");
    if (!path.isEmpty())
        text += QStringLiteral("\n\n无法写入设置文件：\n") + QDir::toNativeSeparators(path) +
                QStringLiteral("\n\n请检查这个文件和它所在的文件夹是否可以写入。");
    return text + QStringLiteral("\n\n软件可以继续正常使用。");
}

void Tfrmset::BitBtn1Click() {
    close();
}

} // namespace ludora
