#include "platform/Dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace ludora {

void QtDialogs::ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                            const QString& text) {
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(kind == MessageKind::Information ? QMessageBox::Information
                : kind == MessageKind::Warning   ? QMessageBox::Warning
                                                 : QMessageBox::Critical);
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    // Boxes float above the always-on-top stages and read well for a child.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setStyleSheet(QStringLiteral(
        "QMessageBox { background: #fff8e7; }"
        "QLabel#qt_msgbox_label { font-size: 18px; color: #3a2a10; min-width: 360px; }"
        "QPushButton { font-size: 18px; font-weight: bold; padding: 8px 28px;"
        " border-radius: 12px; background: #ff9f1c; color: white; }"));
    box.exec();
}

int QtDialogs::ShowModal(QDialog& dialog) {
    return dialog.exec();
}

QString QtDialogs::OpenPicture(QWidget* owner, const QString& title) {
    return QFileDialog::getOpenFileName(
        owner, title, QString(),
        QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif);;所有文件 (*)"));
}

bool QtDialogs::OpenWebPage(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace ludora
