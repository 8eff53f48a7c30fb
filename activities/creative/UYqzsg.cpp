/*
 * The handcraft window: a side list of craft names read from the 一起做手工 XML file, and a movie that
 * shows one step at a time. Showminxi reads the chosen craft's steps into StepTexts and
 * StepPictures and starts at the first one. ShowStep passes the current step to the movie and
 * plays its sound, and Getrec moves between steps. The list slides in when the pointer enters its
 * strip at the left edge; while the movie's catalogue is open, the strip is zero wide.
 */
#include "activities/creative/UYqzsg.h"

#include "controls/uIListControl.h"
#include "platform/Dialogs.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

#include <QMouseEvent>

namespace ludora {
namespace {

const QString kRoot = QStringLiteral("_root");
const QString kPictureFolder = QStringLiteral("DATA/picture/yqzsg/");

} // namespace

const QString Tfrmyqzsg::kListName = QStringLiteral("一起做手工");

Tfrmyqzsg::Tfrmyqzsg(Program& program_, StageForm* hub)
    : HubActivity(program_, kListName, QSize(1299, 647), hub,
                  QStringLiteral("Data/DLL/HandAll.dll"), Music::Keep) {
    lbList = new TIListBox(this);
    // Rows as tall as a child's finger, not as the font.
    lbList->SetAutoItemHeight(false);
    lbList->SetItemHeight(56);
    lbList->SetColor(QColor(82, 82, 82));
    lbList->setAccessibleName(QStringLiteral("播放列表"));
    lbList->setWindowTitle(QStringLiteral("播放列表"));
    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(16);
    lbList->setFont(font);
    lbList->hide();
    connect(lbList, &TIListControl::Click, this, &Tfrmyqzsg::lbListClick);

    // XMLRead keeps the parsed document for the step reads in Showminxi; the list names come from
    // a separate read of the same file.
    XMLRead.Load(
        program.DataFile(QStringLiteral("Data/XML/") + kListName + QStringLiteral(".xml")));
    try {
        // Each row holds an entry's ChineseName, the key Showminxi later looks the craft up by.
        lbList->Items().Assign(ListAttributeRaw(
            program.DataFile(QStringLiteral("Data/XML/") + kListName + QStringLiteral(".xml")),
            QStringLiteral("list"), QStringLiteral("ChineseName")));
    } catch (const ContentFileError&) {
        // No crafts: the window shows an empty board and its way back works.
    }
    if (lbList->GetCount() > 0)
        lbList->SetItemIndex(0);
    if (QWidget* view = Flashbg->Widget()) {
        view->setMouseTracking(true);
        // Pointer moves over the stage widget are caught in eventFilter to slide the list; mouse
        // tracking delivers them without a pressed button.
        view->installEventFilter(this);
    }
    PlaceList();
}

void Tfrmyqzsg::FormShow() {
    HubActivity::FormShow();
    // Each showing redisplays the current craft from its first step; with an empty list, Showminxi
    // sets str_missing instead.
    Showminxi(CurrentProject);
}

void Tfrmyqzsg::Stopping() {
    program.sounds().StopEffect();
}

void Tfrmyqzsg::PlaceList() {
    // The list spans the full height at the left edge; a width of 0, used while the catalogue is
    // open, hides its strip.
    lbList->setGeometry(0, 0, listWidth_, height());
}

void Tfrmyqzsg::resizeEvent(QResizeEvent* event) {
    HubActivity::resizeEvent(event);
    PlaceList();
}

QString Tfrmyqzsg::PicturePath(int step) const {
    if (step < 0 || step >= StepPictures.size())
        return QString();
    // Example: the picture name "a1" gives ProgramFolderURL + "DATA/picture/yqzsg/a1.jpg"; a step
    // outside the list gives an empty string.
    return program.ProgramFolderURL + kPictureFolder + StepPictures[step] + QStringLiteral(".jpg");
}

bool Tfrmyqzsg::Showminxi(int curNo) {
    if (curNo < 0 || curNo >= lbList->GetCount()) {
        // Nothing to show: an empty board, never an entry of nothing.
        Flashbg->SetVariable(QStringLiteral("str_missing"), QStringLiteral("true"));
        Flashbg->TCallFrame(kRoot, 1);
        return false;
    }
    CurrentProject = curNo;
    const QString name = lbList->Item(curNo);
    const ListKey key{QStringLiteral("ChineseName"), name};
    StepPictures.clear();
    StepTexts.clear();
    // Steps are read as buzhou1, buzhou2 and so on, up to twelve, stopping at the first blank
    // text, so a step after a gap is never shown.
    for (int n = 1; n <= kMaxSteps; ++n) {
        const QString text =
            ReadListAttribute(XMLRead, key, QStringLiteral("buzhou%1").arg(n)).trimmed();
        // A missing step reads as a blank; a one-character step is still a step.
        if (text.isEmpty())
            break;
        StepTexts.append(text);
        StepPictures.append(
            ReadListAttribute(XMLRead, key, QStringLiteral("buzhou%1_pic").arg(n)).trimmed());
    }
    // Example: three non-blank texts give StepCount 3, with picture names at indexes 0 to 2, any
    // of which may be empty.
    StepCount = static_cast<int>(StepTexts.size());
    CurrentStep = 0;
    Flashbg->SetVariable(QStringLiteral("str_missing"), QStringLiteral("false"));
    Flashbg->SetVariable(QStringLiteral("txtbiaoti"), name);
    ShowStep();
    return true;
}

void Tfrmyqzsg::ShowStep() {
    // A craft without steps shows blanks and "0" of "0".
    const bool any = CurrentStep < StepCount;
    Flashbg->SetVariable(QStringLiteral("str_pic"), any ? PicturePath(CurrentStep) : QString());
    Flashbg->SetVariable(QStringLiteral("txtneirong"), any ? StepTexts[CurrentStep] : QString());
    Flashbg->SetVariable(QStringLiteral("str_step"), QString::number(any ? CurrentStep + 1 : 0));
    Flashbg->SetVariable(QStringLiteral("str_steps"), QString::number(StepCount));
    Flashbg->TCallFrame(kRoot, 1);
    // The step's picture name is also what PlayEffect gets, so a step without a picture name plays
    // nothing.
    if (any && !StepPictures[CurrentStep].isEmpty())
        program.sounds().PlayEffect(StepPictures[CurrentStep], QStringLiteral("yqzsg"));
}

void Tfrmyqzsg::StepBox(const QString& text) {
    program.dialogs().ShowMessage(this, MessageKind::Warning,
                                  QStringLiteral("[ 一起做手工 ] 学习说明！"), text);
}

void Tfrmyqzsg::Getrec(const QString& strkey) {
    // With no crafts, the step buttons and the catalogue index do nothing.
    if (lbList->GetCount() == 0)
        return;
    if (strkey == QLatin1String("prior")) {
        if (CurrentStep > 0) {
            --CurrentStep;
            ShowStep();
        } else {
            StepBox(QStringLiteral("这已经是本手工的第一步了！"));
        }
    } else if (strkey == QLatin1String("next")) {
        // At the last step, or with StepCount 0 where StepCount - 1 is -1, next shows the message
        // instead of moving.
        if (CurrentStep < StepCount - 1) {
            ++CurrentStep;
            ShowStep();
        } else {
            StepBox(QStringLiteral(
                "这已经是本手工的最后一步了！\r\r点击目录，可以学习其它手工的制作！"));
        }
    } else if (strkey == QLatin1String("iListIndex")) {
        Showminxi(CurrentProject);
    }
}

void Tfrmyqzsg::lbListClick() {
    const int i = lbList->ItemIndex();
    if (i >= 0)
        Showminxi(i);
}

void Tfrmyqzsg::FlashbgMouseMove(int x) {
    // Example: with the strip 145 wide, x 100 shows the list and x 200 hides it; with the strip at
    // 0, no x shows it.
    if (x < lbList->width()) {
        lbList->show();
        lbList->raise();
        lbList->setFocus();
    } else if (!lbList->isHidden()) {
        lbList->hide();
    }
}

bool Tfrmyqzsg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched == Flashbg->Widget()) {
        auto* move = static_cast<QMouseEvent*>(event);
        // The position is mapped from the stage widget into this window, whose coordinates the
        // list is placed in.
        FlashbgMouseMove(
            static_cast<QWidget*>(watched)->mapTo(this, move->position().toPoint()).x());
    }
    return HubActivity::eventFilter(watched, event);
}

void Tfrmyqzsg::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("btnprev")) {
        Getrec(QStringLiteral("prior"));
    } else if (command == QLatin1String("btnnext")) {
        Getrec(QStringLiteral("next"));
    } else if (command == QLatin1String("btnplay")) {
        // Setting step 1 and then calling prior lands on step 0 and shows it, restarting the
        // craft.
        CurrentStep = 1;
        Getrec(QStringLiteral("prior"));
    } else if (command == QLatin1String("btnmulu")) {
        // The catalogue receives the list file and the picture folder as file URLs. The side list
        // is then hidden and kept zero wide, so pointer moves cannot slide it over the catalogue.
        Flashbg->SetVariable(QStringLiteral("strxml"),
                             QStringLiteral("file:///") + program.ProgramFolderURL +
                                 QStringLiteral("Data/XML/") + kListName + QStringLiteral(".xml"));
        Flashbg->SetVariable(QStringLiteral("strpath"), QStringLiteral("file:///") +
                                                            program.ProgramFolderURL +
                                                            kPictureFolder);
        Flashbg->GotoFrame(2);
        Flashbg->TCallFrame(kRoot, 3);
        listWidth_ = 0;
        lbList->hide();
        PlaceList();
    } else if (command == QLatin1String("muluclose")) {
        listWidth_ = kListWidth;
        PlaceList();
    } else if (command == QLatin1String("Listindex")) {
        bool ok = false;
        // The movie hands over the chosen index in its iListIndex variable, not in args.
        const int index = Flashbg->GetVariable(QStringLiteral("iListIndex")).trimmed().toInt(&ok);
        // An index the list does not hold leaves the craft on show as it is.
        if (ok && index >= 0 && index < lbList->GetCount()) {
            CurrentProject = index;
            lbList->SetItemIndex(index);
            lbListClick();
        }
        // Frame 1 and the list strip come back whether or not the index was usable.
        Flashbg->GotoFrame(1);
        listWidth_ = kListWidth;
        PlaceList();
    }
}

} // namespace ludora
