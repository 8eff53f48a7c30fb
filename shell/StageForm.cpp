#include "shell/StageForm.h"

#include "platform/Clock.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StageWindowProc.h"
#include "shell/Program.h"
#include "shell/USound.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>

namespace ludora {
namespace {
Q_LOGGING_CATEGORY(lcForm, "ludora.form")

// The offscreen platform (tests, benchmarks) cannot raise windows and says so.
void BringToFrontOf(QWidget* window) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    window->raise();
    window->activateWindow();
}

// What a child does on purpose: press a button or a key. Hover stays live so
// the screen does not look frozen.
bool IsPress(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

// The other half of a press, dropped with the press it belongs to.
bool IsPressEnd(QEvent::Type type) {
    return type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease ||
           type == QEvent::TouchUpdate || type == QEvent::TouchEnd;
}

constexpr Qt::WindowFlags kBorderedFlags = Qt::Window | Qt::CustomizeWindowHint |
                                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
} // namespace

StageForm::StageForm(Program& program_, const QString& caption, QSize designClient,
                     CloseAction closeAction)
    : QWidget(nullptr, kBorderedFlags), program(program_), closeAction_(closeAction) {
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    geometry_.frame = program.Screen().frame;
    geometry_.clientWidth = designClient.width();
    geometry_.clientHeight = designClient.height();
    QWidget::resize(designClient);

    Flashbg = program.stages().CreateStage(this);
    connect(Flashbg, &Stage::FSCommand, this, &StageForm::DeliverCommand);
    StageWindowProc::Install(Flashbg);
    // Installed last, so it sees input before the right-click conversion.
    if (QWidget* stage = Flashbg->Widget())
        stage->installEventFilter(this);

    tim_form.setInterval(20);
    connect(&tim_form, &QTimer::timeout, this, [this] { tim_formTimer(); });
}

StageForm::~StageForm() = default;

void StageForm::Create() {
    LayoutStage();
    FormCreate();
}

void StageForm::DeliverCommand(const QString& command, const QString& args) {
    FlashbgFSCommand(command, args);
}

void StageForm::Show() {
    visible_ = true;
    closing_ = false;
    // The handler may lay the window out in several steps; the platform sees
    // only the outcome, so the window appears once, where and as it ends up
    // (and is not made, mapped and remade at each step).
    layingOut_ = true;
    FormShow();
    layingOut_ = false;
    ApplyToPlatform();
    if (QWidget::isVisible())
        BringToFront();
    emit Shown();
}

void StageForm::BringToFront() {
    BringToFrontOf(this);
}

void StageForm::Hide() {
    visible_ = false;
    ApplyToPlatform();
}

void StageForm::Close() {
    if (closing_)
        return;
    closing_ = true;
    CloseAction action = closeAction_;
    FormClose(action);
    visible_ = false;
    tim_form.stop();
    ApplyToPlatform();
    emit Closed();
    if (action == CloseAction::Free)
        deleteLater();
    else
        closing_ = false;
}

bool StageForm::InputGuarded() const {
    return program.clock().NowMs() < guardUntilMs_;
}

void StageForm::GuardInput() {
    guardUntilMs_ = program.clock().NowMs() + kInputGuardMs;
}

bool StageForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!InputGuarded() || (!IsPress(type) && !IsPressEnd(type)))
        return QWidget::eventFilter(watched, event);
    if (IsPress(type))
        GuardInput();
    return true;
}

void StageForm::tim_formTimer() {
    tim_form.stop();
    FlipOffScreen();
}

void StageForm::SetGeometry(const FormGeometry& geometry) {
    geometry_ = geometry;
    ApplyToPlatform();
}

void StageForm::SetBounds(int left, int top, int width, int height) {
    geometry_.left = left;
    geometry_.top = top;
    geometry_.SetWidth(width);
    geometry_.SetHeight(height);
    ApplyToPlatform();
}

void StageForm::SetPosition(int left, int top) {
    geometry_.left = left;
    geometry_.top = top;
    ApplyToPlatform();
}

void StageForm::SetClientSize(int width, int height) {
    geometry_.clientWidth = width;
    geometry_.clientHeight = height;
    ApplyToPlatform();
}

void StageForm::SetOuterHeight(int height) {
    geometry_.SetHeight(height);
    ApplyToPlatform();
}

void StageForm::SetBordered(bool bordered) {
    geometry_.bordered = bordered;
    geometry_.frame = program.Screen().frame;
    ApplyToPlatform();
}

void StageForm::FlipOffScreen() {
    ludora::FlipOffScreen(geometry_);
    ApplyToPlatform();
}

void StageForm::ApplyScreenMode() {
    setCursor(Qt::ArrowCursor);
    if (ludora::ApplyScreenMode(geometry_, program.mode, program.Screen()))
        ApplyToPlatform();
}

QRect StageForm::ScaleControl(int left, int top, int width, int height) const {
    return ludora::ScaleControl(program.mode, program.Screen(), left, top, width, height);
}

void StageForm::LoadMovie(const QString& relativePath) {
    Flashbg->LoadMovie(program.DataFile(relativePath));
}

void StageForm::LoadPlaceholder() {
    LoadMovie(QStringLiteral("Data/systxt/key.swf"));
}

void StageForm::OpenWindow(StageForm* other) {
    if (other) {
        try {
            other->Show();
        } catch (...) {
            qCWarning(lcForm) << "showing" << other->windowTitle() << "failed";
        }
    }
    tim_form.start();
}

void StageForm::PauseMusic() {
    if (program.MusicOn)
        program.sounds().PauseBackgroundMusic();
}

void StageForm::ResumeMusic() {
    if (program.MusicOn)
        program.sounds().ResumeBackgroundMusic();
}

void StageForm::LayoutStage() {
    if (QWidget* stage = Flashbg ? Flashbg->Widget() : nullptr)
        stage->setGeometry(StageRect());
}

void StageForm::ApplyToPlatform() {
    if (layingOut_)
        return;
    const ScreenInfo screen = program.Screen();
    if (!visible_ || geometry_.IsOffScreen(screen)) {
        if (QWidget::isVisible())
            QWidget::hide();
        return;
    }
    // Only the border follows the layout; staying on top is the window's own.
    // A frameless window must not ask for title-bar parts: Qt would drop the
    // frameless hint again.
    const Qt::WindowFlags wanted =
        (geometry_.bordered ? kBorderedFlags : Qt::Window | Qt::FramelessWindowHint) |
        (windowFlags() & Qt::WindowStaysOnTopHint);
    applying_ = true;
    if (windowFlags() != wanted)
        setWindowFlags(wanted);
    setFixedSize(geometry_.clientWidth, geometry_.clientHeight);
    QWidget::move(geometry_.left, geometry_.top);
    if (!QWidget::isVisible()) {
        QWidget::show();
        GuardInput();
        if (Flashbg)
            Flashbg->SetFocus();
    }
    applying_ = false;
}

void StageForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The user dragged the window: that is where it is now, and where it comes
    // back to after leaving the screen.
    if (!applying_ && visible_ && QWidget::isVisible() &&
        !geometry_.IsOffScreen(program.Screen())) {
        geometry_.left = x();
        geometry_.top = y();
    }
}

void StageForm::closeEvent(QCloseEvent* event) {
    // The close box runs the window's own close, which decides hide or free.
    event->ignore();
    if (InputGuarded()) {
        GuardInput();
        return;
    }
    Close();
}

void StageForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        MinimizeAll();
}

void StageForm::MinimizeAll() {
    static bool busy = false;
    if (busy)
        return;
    busy = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->isMinimized())
            window->showMinimized();
    }
    busy = false;
}

void StageForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutStage();
}

} // namespace ludora
