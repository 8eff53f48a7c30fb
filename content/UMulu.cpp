#include "content/UMulu.h"

#include "activities/pictures/UKtrwAll.h"
#include "content/Ubg.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/UMain.h"

#include <QSet>

namespace ludora {

Tfrmmulu::Tfrmmulu(Program& program_, Tfrmbg* backdrop)
    : StageForm(program_, QString(), QSize(768, 480), CloseAction::Free), backdrop_(backdrop) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetBordered(false);
}

void Tfrmmulu::FormShow() {
    if (StageForm* main = program.frmMain) {
        const int height = main->Height() * 99 / 100;
        const int width = main->Width() * 99 / 100;
        const QRect back = backdrop_
                               ? backdrop_->frameGeometry()
                               : QRect(main->Left(), main->Top(), main->Width(), main->Height());
        SetBounds(back.left() + back.width() / 200, back.top() + back.height() / 200, width,
                  height);
    }
    LoadMovie(QStringLiteral("Data/systxt/ML.txt"));
    const QString base = QStringLiteral("file:///") + program.ProgramFolderURL;
    Flashbg->SetVariable(QStringLiteral("strxml"),
                         base + QStringLiteral("Data/XML/") + program.CatalogueName + ".xml");
    Flashbg->SetVariable(QStringLiteral("strpath"),
                         base + (Hint == QStringLiteral("看图认物")
                                     ? QStringLiteral("Data/picture/ktrw/")
                                     : QStringLiteral("Data/picture/LookRec/")));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->SetFocus();
}

void Tfrmmulu::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("Listindex")) {
        bool ok = false;
        const int index = Flashbg->GetVariable(QStringLiteral("iListIndex")).trimmed().toInt(&ok);
        if (ok)
            SteerCatalogueOwner(program, program.CatalogueName, index);
        Close();
    }
}

void Tfrmmulu::FormClose(CloseAction& action) {
    if (backdrop_)
        backdrop_->Close();
    action = CloseAction::Free;
}

bool SteerCatalogueOwner(Program& program, const QString& name, int index) {
    // Lists owned by the lesson windows of the other areas; those windows take
    // their catalogue picks as they are added.
    static const QSet<QString> otherOwners = {
        QStringLiteral("知识大课堂"), QStringLiteral("学成语"),     QStringLiteral("绕口令"),
        QStringLiteral("中文儿歌"),   QStringLiteral("英文儿歌"),   QStringLiteral("童谣"),
        QStringLiteral("学古诗"),     QStringLiteral("弟子规"),     QStringLiteral("语文游戏"),
        QStringLiteral("童话故事"),   QStringLiteral("寓言故事"),   QStringLiteral("英语故事"),
        QStringLiteral("快乐连线"),   QStringLiteral("布置与装扮"), QStringLiteral("趣味填色"),
        QStringLiteral("跟我学折纸"), QStringLiteral("轻松说口语"), QStringLiteral("趣味游戏"),
        QStringLiteral("数学游戏"),   QStringLiteral("数学讲堂"),   QStringLiteral("图形天地"),
        QStringLiteral("七巧板"),     QStringLiteral("空间与方位")};
    if (otherOwners.contains(name))
        return false;
    Tfrmktrwall* learning = program.frmktrwall;
    if (!learning || index < 0 || index >= learning->lbList.GetCount())
        return false;
    learning->PictureIndex = index;
    learning->Getrec(QStringLiteral("iListIndex"));
    return true;
}

void RequestCatalogue(StageForm& requester, const QString& name, const QString& hint) {
    Program& program = requester.program;
    auto* backdrop = new Tfrmbg(program);
    backdrop->ShowOver(requester.Left(), requester.Top());
    program.CatalogueName = name;
    auto* catalogue = CreateForm<Tfrmmulu>(program, backdrop);
    catalogue->Hint = hint;
    program.frmmulu = catalogue;
    catalogue->Show();
}

} // namespace ludora
