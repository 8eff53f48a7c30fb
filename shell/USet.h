#pragma once
// The settings dialog: start full-screen, remember the Chinese-character
// progress, and two usage tips. Shown without blocking from the main menu.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ludora {

class Program;

class Tfrmset final : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmset(Program& program);

    // Reads the settings into the boxes and shows the dialog (not modal).
    void ShowDialog();
    void FormShow();
    void btnnotfullClick();
    void BitBtn1Click();

    // What a parent reads when "保存并退出" could not write the settings file.
    static QString NotSavedText(const QString& path);

    QLabel* Label1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* btnnotfull;
    QPushButton* BitBtn1;

private:
    Program& program_;
    int remChinese_ = 0; // the RemChinese value read at show
};

} // namespace ludora
