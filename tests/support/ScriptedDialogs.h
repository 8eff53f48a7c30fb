#pragma once
// A Dialogs double for tests: records every box, picker and web page request,
// and answers from a script instead of running a modal loop.
#include "platform/Dialogs.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace ludora {

class ScriptedDialogs final : public Dialogs {
public:
    struct Message {
        QWidget* owner;
        MessageKind kind;
        QString caption;
        QString text;
    };
    struct PictureRequest {
        QWidget* owner;
        QString title;
    };
    struct ModalCall {
        QDialog* dialog;
        QString objectName;
        QString windowTitle;
    };
    // Answers a ShowModal call; may change the dialog first (tick boxes, fill
    // fields) as a user would.
    using ModalAnswer = std::function<int(QDialog&)>;

    void ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                     const QString& text) override;
    int ShowModal(QDialog& dialog) override;
    QString OpenPicture(QWidget* owner, const QString& title) override;
    bool OpenWebPage(const QUrl& url) override;

    // Scripted answers, used in order. With none left, OpenPicture is cancelled
    // (empty), ShowModal returns QDialog::Rejected, OpenWebPage returns
    // WebPageResult().
    void QueuePicture(const QString& path) { pictures_.append(path); }
    void QueueModal(int result);
    void QueueModal(ModalAnswer answer) { modalAnswers_.append(std::move(answer)); }
    void SetWebPageResult(bool result) { webPageResult_ = result; }
    bool WebPageResult() const { return webPageResult_; }

    const QList<Message>& Messages() const { return messages_; }
    QStringList MessageTexts() const;
    const QList<PictureRequest>& PictureRequests() const { return pictureRequests_; }
    const QList<ModalCall>& ModalCalls() const { return modalCalls_; }
    const QList<QUrl>& WebPages() const { return webPages_; }
    int PendingAnswers() const { return static_cast<int>(pictures_.size() + modalAnswers_.size()); }

    // Forgets what was recorded; scripted answers stay.
    void ClearRecords();

    // Runs while each message box is up, as the program's own timers and
    // stage commands would in a real box's event loop.
    std::function<void(const Message&)> whileMessageShows;

private:
    QList<Message> messages_;
    QList<PictureRequest> pictureRequests_;
    QList<ModalCall> modalCalls_;
    QList<QUrl> webPages_;
    QStringList pictures_;
    QList<ModalAnswer> modalAnswers_;
    bool webPageResult_ = true;
};

} // namespace ludora
