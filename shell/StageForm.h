#pragma once
// The conventions every window with a stage follows, in one place: the stage
// filling the client area, right-click suppression, logical geometry with
// FlipOffScreen and ApplyScreenMode, opening another window and leaving the
// screen 20 ms later, restoring the opener on close, the music pause, the
// placeholder movie, minimise-all, the two close behaviours and the input
// guard of a window that appears.
//
// A window derives from StageForm, is made with CreateForm<T>(program), and
// overrides the handlers it needs (FormCreate, FormShow, FormClose,
// FlashbgFSCommand, tim_formTimer).
#include "shell/Position_Scale.h"

#include <QString>
#include <QTimer>
#include <QWidget>

namespace ludora {

class Program;
class Stage;

// What closing does to the window: hide it (windows that live for the whole
// run) or free it (windows made on demand).
enum class CloseAction { Hide, Free };

class StageForm : public QWidget {
    Q_OBJECT
public:
    StageForm(Program& program, const QString& caption, QSize designClient,
              CloseAction closeAction);
    ~StageForm() override;

    Program& program;
    Stage* Flashbg = nullptr;
    QTimer tim_form; // 20 ms: leaves the screen after opening another window
    QString Hint;    // the hint text some openers set to say who they are

    // Runs FormCreate; CreateForm calls it once, right after construction.
    void Create();

    // Delphi-style visibility: a window may be "visible" and still off screen.
    void Show();
    void Hide();
    void Close();
    bool Visible() const { return visible_; }
    bool Closing() const { return closing_; }

    const FormGeometry& Geometry() const { return geometry_; }
    int Left() const { return geometry_.left; }
    int Top() const { return geometry_.top; }
    int Width() const { return geometry_.Width(); }
    int Height() const { return geometry_.Height(); }
    int ClientWidth() const { return geometry_.clientWidth; }
    int ClientHeight() const { return geometry_.clientHeight; }
    void SetGeometry(const FormGeometry& geometry);
    void SetBounds(int left, int top, int width, int height);
    void SetPosition(int left, int top);
    void SetClientSize(int width, int height);
    void SetOuterHeight(int height);
    void SetBordered(bool bordered);

    void FlipOffScreen();
    void ApplyScreenMode();
    void BringToFront();
    // A control rectangle from 768 x 480 design units.
    QRect ScaleControl(int left, int top, int width, int height) const;

    // movie := program folder + relative path.
    void LoadMovie(const QString& relativePath);
    // The placeholder movie windows load when they close.
    void LoadPlaceholder();
    // Shows another window (its errors swallowed) and starts tim_form.
    void OpenWindow(StageForm* other);
    // Stops / resumes the menu music, when the music is on.
    void PauseMusic();
    void ResumeMusic();

    // Called when the stage raises a command; public so tests and owners can
    // deliver commands the way the stage does.
    void DeliverCommand(const QString& command, const QString& args);

    // A window that appears (opened, or back after the window above it closed)
    // ignores presses, keys and its close box until the child has held still
    // this long: a double click that closed the window above must not land on
    // whatever this one has in the same place. Every ignored press starts the
    // wait again, so mashing never gets through.
    static constexpr qint64 kInputGuardMs = 600;
    bool InputGuarded() const;
    // tim_form's handler: stop the timer and leave the screen.
    virtual void tim_formTimer();

signals:
    void Shown();
    void Closed();

protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormClose(CloseAction& action) { Q_UNUSED(action); }
    virtual void FlashbgFSCommand(const QString& command, const QString& args) {
        Q_UNUSED(command);
        Q_UNUSED(args);
    }
    // Where the stage sits in the client area (all of it unless overridden).
    virtual QRect StageRect() const { return rect(); }
    void LayoutStage();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void ApplyToPlatform();
    static void MinimizeAll();
    void GuardInput();

    FormGeometry geometry_;
    CloseAction closeAction_;
    bool visible_ = false;
    bool closing_ = false;
    bool applying_ = false;
    bool layingOut_ = false; // in FormShow: the geometry reaches the platform after it
    qint64 guardUntilMs_ = 0;
};

template <class T, class... Args> T* CreateForm(Program& program, Args&&... args) {
    T* form = new T(program, std::forward<Args>(args)...);
    form->Create();
    return form;
}

} // namespace ludora
