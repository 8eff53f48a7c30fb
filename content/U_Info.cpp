/*
 * Builds and shows the modal wrong-answer box: a fixed 479 x 290 dialog whose full-size label
 * carries the artwork, with a large red label for the correct answer and a confirm button over it.
 * The constructor only lays out the widgets. The first ShowAnswer calls Decorate, which loads the
 * artwork once. ShowAnswer then sets the text, centres the box and hands it to the program's
 * Dialogs for the modal run, which the button ends as accepted.
 */
#include "content/U_Info.h"

#include "platform/Dialogs.h"
#include "shell/Program.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>

namespace ludora {

QString Tfrminfo::ArtworkPath() {
    return QStringLiteral("Data/picture/ui/info.svg");
}

Tfrminfo::Tfrminfo(Program& program) : QDialog(nullptr), program_(program) {
    setWindowTitle(QStringLiteral("答错啦！"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // The fixed size matches the 479 x 290 area that Decorate renders the artwork into.
    setFixedSize(479, 290);
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);

    Image2 = new QLabel(this);
    Image2->setGeometry(0, 0, 479, 290);
    lblkey = new QLabel(this);
    lblkey->setGeometry(307, 47, 171, 40);
    lblkey->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label is transparent, so the artwork in Image2 shows around the answer text.
    lblkey->setAttribute(Qt::WA_TranslucentBackground);
    QFont keyFont(QStringLiteral("宋体"));
    keyFont.setPixelSize(29);
    keyFont.setBold(true);
    lblkey->setFont(keyFont);
    lblkey->setStyleSheet(QStringLiteral("color: red; background: transparent;"));

    Button5 = new QPushButton(QStringLiteral("确定"), this);
    Button5->setGeometry(326, 232, 141, 46);
    QFont buttonFont(QStringLiteral("微软雅黑"));
    buttonFont.setPixelSize(14);
    buttonFont.setBold(true);
    Button5->setFont(buttonFont);
    Button5->setStyleSheet(
        QStringLiteral("QPushButton { color: red; background: #fff3d6; border: 2px solid #f4a340;"
                       " border-radius: 12px; } QPushButton:hover { background: #ffe6a8; }"));
    // As the default button it also takes the Enter key.
    Button5->setDefault(true);
    connect(Button5, &QPushButton::clicked, this, &Tfrminfo::Button5Click);
}

void Tfrminfo::Decorate() {
    // Drawn at the first showing: the box is made at start-up, before the menu
    // is on screen, and most runs never show it.
    if (decorated_)
        return;
    decorated_ = true;
    Button5->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    const QString artwork = program_.DataFile(ArtworkPath());
    QSvgRenderer art;
    // When the artwork is missing or fails to load, the plain window colour set above stays.
    if (QFile::exists(artwork) && art.load(artwork)) {
        // The pixmap is rendered at twice the size and tagged with ratio 2, so it keeps the same
        // logical size but stays sharp on scaled screens.
        QPixmap pixmap(479 * 2, 290 * 2);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        art.render(&painter);
        painter.end();
        pixmap.setDevicePixelRatio(2.0);
        Image2->setPixmap(pixmap);
    }
}

int Tfrminfo::ShowAnswer(const QString& answer) {
    Decorate();
    lblkey->setText(answer);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    return program_.dialogs().ShowModal(*this);
}

void Tfrminfo::Button5Click() {
    done(QDialog::Accepted);
}

} // namespace ludora
