#pragma once
// The wrong-word book: a small table of the words a child got wrong and how
// often; a click on a row speaks its word. Made at start-up and only hidden
// when closed.
#include <QWidget>

class QTreeWidget;

namespace ludora {

class Program;
class WrongWordTally;

class Tfrmcuoci final : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmcuoci(Program& program);

    QTreeWidget* LVmodify;

    // Fills the table from the tally and shows the window on top, centred.
    void ShowTally(const WrongWordTally& tally);
    // Fills the table from the tally where the window is, shown or not.
    void Fill(const WrongWordTally& tally);
    // Speaks the word of the selected row.
    void LVmodifyClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Program& program_;
};

} // namespace ludora
