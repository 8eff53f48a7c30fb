#pragma once
// The wrong-answer box: a small modal picture box that shows the right answer
// (in `lblkey`) after a wrong one. Callers set the text and show it through
// Dialogs::ShowModal.
#include <QDialog>

class QLabel;
class QPushButton;

namespace ludora {

class Program;

class Tfrminfo final : public QDialog {
    Q_OBJECT
public:
    explicit Tfrminfo(Program& program);

    QLabel* Image2;
    QLabel* lblkey;
    QPushButton* Button5;

    // Sets the answer, centres the box and shows it modally; returns the result.
    int ShowAnswer(const QString& answer);
    void Button5Click();
    // The box's artwork (Data/picture/ui/info.svg); exposed for tests.
    static QString ArtworkPath();
    // Draws the artwork and the button's icon; done by the first ShowAnswer.
    void Decorate();

private:
    Program& program_;
    bool decorated_ = false;
};

} // namespace ludora
