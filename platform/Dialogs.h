#pragma once
// Every message box, modal box, picture picker and browser launch goes through
// this service. The program uses QtDialogs; tests use a scripted double so that
// no test ever waits on a modal loop.
#include <QString>
#include <QUrl>

class QWidget;
class QDialog;

namespace ludora {

enum class MessageKind { Information, Warning, Error };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // owner may be null (a box without owner). An empty caption shows no caption.
    virtual void ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                             const QString& text) = 0;
    // Shows an already prepared dialog modally and returns its result.
    virtual int ShowModal(QDialog& dialog) = 0;
    // Lets the user pick a picture file; empty when cancelled.
    virtual QString OpenPicture(QWidget* owner, const QString& title) = 0;
    // Opens a web page in the default browser.
    virtual bool OpenWebPage(const QUrl& url) = 0;
};

// Asks with OK and Cancel (an owned question box); true when the answer is OK.
bool AskOkCancel(Dialogs& dialogs, QWidget* owner, const QString& caption, const QString& text);

// The real boxes, styled large and friendly.
class QtDialogs final : public Dialogs {
public:
    void ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                     const QString& text) override;
    int ShowModal(QDialog& dialog) override;
    QString OpenPicture(QWidget* owner, const QString& title) override;
    bool OpenWebPage(const QUrl& url) override;
};

} // namespace ludora
