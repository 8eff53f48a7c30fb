/*
 * Stands in for the program's dialogs: each call is recorded in its own list, and answers come
 * from FIFO queues filled by the test beforehand. When a queue is empty the call gets a fixed
 * answer instead of blocking, and ClearRecords empties the records but leaves the queues.
 */
#include "ScriptedDialogs.h"

#include <QDialog>

namespace ludora {

void ScriptedDialogs::ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                                  const QString& text) {
    // Recorded before the callback runs, so the callback already finds this message in Messages().
    messages_.append({owner, kind, caption, text});
    if (whileMessageShows) {
        // A copy: what runs may show another box and grow the list.
        const Message shown = messages_.last();
        whileMessageShows(shown);
    }
}

int ScriptedDialogs::ShowModal(QDialog& dialog) {
    // The call is recorded even when no answer is queued.
    modalCalls_.append({&dialog, dialog.objectName(), dialog.windowTitle()});
    if (modalAnswers_.isEmpty())
        return QDialog::Rejected;
    // The answer is taken off the queue before it runs, so a dialog it opens in turn gets the next
    // answer.
    const ModalAnswer answer = modalAnswers_.takeFirst();
    return answer(dialog);
}

QString ScriptedDialogs::OpenPicture(QWidget* owner, const QString& title) {
    pictureRequests_.append({owner, title});
    return pictures_.isEmpty() ? QString() : pictures_.takeFirst();
}

bool ScriptedDialogs::OpenWebPage(const QUrl& url) {
    webPages_.append(url);
    return webPageResult_;
}

void ScriptedDialogs::QueueModal(int result) {
    // Wraps a fixed result in an answer that leaves the dialog as it is.
    modalAnswers_.append([result](QDialog&) { return result; });
}

QStringList ScriptedDialogs::MessageTexts() const {
    QStringList texts;
    for (const Message& message : messages_)
        texts.append(message.text);
    return texts;
}

void ScriptedDialogs::ClearRecords() {
    // The queued pictures, modal answers and the web page result are kept.
    messages_.clear();
    pictureRequests_.clear();
    modalCalls_.clear();
    webPages_.clear();
}

} // namespace ludora
