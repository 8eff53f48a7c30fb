#include "platform/stage/QmlStage.h"

#include "platform/DataPaths.h"
#include "platform/stage/MovieEngine.h"
#include "platform/stage/StageAccessibility.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>

// The frame lives in the library's resources, which a static library must
// register itself.
static void InitStageResources() {
    Q_INIT_RESOURCE(stage);
}

namespace ludora {
namespace {

Q_LOGGING_CATEGORY(lcStage, "ludora.stage")

bool HasMethod(const QObject* object, const char* signature) {
    return object && object->metaObject()->indexOfMethod(signature) >= 0;
}

QString VariantText(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        if (d == static_cast<double>(static_cast<qint64>(d)))
            return QString::number(static_cast<qint64>(d));
    }
    return value.toString();
}

} // namespace

QmlStage::QmlStage(QWidget* parent) : Stage(parent) {
    static const bool resources = (InitStageResources(), true);
    Q_UNUSED(resources);
    view_ = new QQuickWidget(&MovieEngine::Engine(), parent);
    view_->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view_->setClearColor(Qt::black);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->installEventFilter(this);
    view_->setSource(QUrl(QStringLiteral("qrc:/ludora/StageFrame.qml")));
    InstallStageAccessibility();
}

QmlStage::~QmlStage() {
    Unload();
}

void QmlStage::Unload() {
    if (root_) {
        disconnect(root_, nullptr, this, nullptr);
        root_->setVisible(false);
        root_->setParentItem(nullptr);
        // The movie may be running the very handler that asked for this load.
        root_->deleteLater();
    }
    root_ = nullptr;
    if (context_) {
        context_->deleteLater();
        context_ = nullptr;
    }
}

void QmlStage::LoadMovie(const QString& file) {
    Unload();
    movie_ = file;
    variables_.clear();

    const QString path = ResolveAbsolute(file);
    if (!QFileInfo(path).isFile()) {
        qCWarning(lcStage) << "movie not found:" << file;
        return;
    }
    QQmlEngine& engine = MovieEngine::Engine();
    QQmlComponent component(&engine, QUrl::fromLocalFile(path), QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        qCWarning(lcStage).noquote()
            << "movie cannot be loaded:" << file << component.errorString();
        return;
    }
    context_ = new QQmlContext(engine.rootContext());
    QObject* object = component.beginCreate(context_);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qCWarning(lcStage).noquote()
            << "movie is not a visual item:" << file << component.errorString();
        if (object)
            component.completeCreate();
        delete object;
        return;
    }
    component.completeCreate();
    if (component.isError()) {
        qCWarning(lcStage).noquote() << "movie failed to start:" << file << component.errorString();
        delete item;
        return;
    }
    root_ = item;
    if (auto* holder = view_->rootObject()->findChild<QQuickItem*>(QStringLiteral("movieHolder")))
        root_->setParentItem(holder);
    // Keys go to the movie: the kit's root answers Escape and the arrows, and
    // the part Tab reaches answers Enter and Space.
    root_->forceActiveFocus(Qt::OtherFocusReason);
    if (root_->metaObject()->indexOfSignal("fsCommand(QString,QString)") >= 0)
        connect(root_, SIGNAL(fsCommand(QString, QString)), this,
                SLOT(OnMovieCommand(QString, QString)));
}

bool QmlStage::eventFilter(QObject* watched, QEvent* event) {
    // The widget would take Tab to move between widgets; in a stage it moves
    // between the movie's parts.
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            const bool forward =
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            Invoke("tabFocus", forward);
            return true;
        }
    }
    return Stage::eventFilter(watched, event);
}

void QmlStage::OnMovieCommand(const QString& command, const QString& args) {
    emit FSCommand(command, args);
}

bool QmlStage::Invoke(const char* method, const QVariant& a, const QVariant& b,
                      QVariant* result) const {
    if (!root_)
        return false;
    QVariant ret;
    const QByteArray name(method);
    bool ok = false;
    if (HasMethod(root_, (name + "(QVariant,QVariant)").constData()))
        ok = QMetaObject::invokeMethod(root_, method, Q_RETURN_ARG(QVariant, ret),
                                       Q_ARG(QVariant, a), Q_ARG(QVariant, b));
    else if (HasMethod(root_, (name + "(QVariant)").constData()))
        ok = QMetaObject::invokeMethod(root_, method, Q_RETURN_ARG(QVariant, ret),
                                       Q_ARG(QVariant, a));
    else if (HasMethod(root_, (name + "()").constData()))
        ok = QMetaObject::invokeMethod(root_, method, Q_RETURN_ARG(QVariant, ret));
    if (ok && result)
        *result = ret;
    return ok;
}

void QmlStage::SetVariable(const QString& name, const QString& value) {
    variables_.insert(name, value);
    if (!root_)
        return;
    if (Invoke("hostSetVariable", name, value))
        return;
    // A movie without the kit's root: plain properties only.
    if (root_->metaObject()->indexOfProperty(name.toUtf8().constData()) >= 0)
        root_->setProperty(name.toUtf8().constData(), value);
}

QString QmlStage::GetVariable(const QString& name) const {
    QVariant value;
    if (Invoke("hostGetVariable", name, {}, &value))
        return VariantText(value);
    if (root_ && root_->metaObject()->indexOfProperty(name.toUtf8().constData()) >= 0)
        return VariantText(root_->property(name.toUtf8().constData()));
    return variables_.value(name);
}

void QmlStage::TCallFrame(const QString& target, int frame) {
    Invoke("callFrame", target, frame);
}

void QmlStage::GotoFrame(int frame) {
    Invoke("gotoFrame", frame);
}

void QmlStage::Play() {
    Invoke("play");
}

void QmlStage::Stop() {
    Invoke("stop");
}

bool QmlStage::IsPlaying() const {
    return root_ && root_->property("playing").toBool();
}

QWidget* QmlStage::Widget() {
    return view_;
}

void QmlStage::SetBackgroundColor(const QColor& color) {
    view_->setClearColor(color);
    if (QQuickItem* frame = view_->rootObject())
        frame->setProperty("color", color);
}

void QmlStage::SetEnabled(bool enabled) {
    view_->setEnabled(enabled);
}

void QmlStage::SetFocus() {
    view_->setFocus(Qt::OtherFocusReason);
}

} // namespace ludora
