/*
 * Implements the dialog service with real Qt boxes. Messages go to the program's own MessageBox,
 * sized for the owner's screen. Other calls go straight to Qt's modal loop, file dialog and
 * desktop services. AskOkCancel builds its question box and routes it through ShowModal, so a test
 * double can answer it.
 */
#include "platform/Dialogs.h"

#include "platform/MessageBox.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

namespace ludora {

bool AskOkCancel(Dialogs& dialogs, QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                    owner);
    return dialogs.ShowModal(box) == QMessageBox::Ok;
}

void QtDialogs::ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                            const QString& text) {
    const QScreen* screen =
        owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a 1024 by 768 area is assumed, so the box still gets a size limit.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    MessageBox box(owner, kind, caption, text, area);
    box.exec();
}

int QtDialogs::ShowModal(QDialog& dialog) {
    return dialog.exec();
}

QString QtDialogs::OpenPicture(QWidget* owner, const QString& title) {
    // Cameras name their files in capitals, and the filter is case-sensitive
    // here; start where a parent keeps pictures.
    return QFileDialog::getOpenFileName(
        owner, title, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;"
                       "所有文件 (*)"));
}

bool QtDialogs::OpenWebPage(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace ludora
