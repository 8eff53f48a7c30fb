#include "platform/stage/QmlStage.h"

#include "platform/stage/MovieEngine.h"
#include "platform/stage/StageAccessibility.h"
#include "platform/stage/StageView.h"
#include "platform/stage/StageViewPool.h"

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

// The scene's picture cache keeps pictures no item shows any more, and the
// stage's renderer keeps a texture for each as long as the picture lives. A
// renderer freed before such a picture never frees that texture (megabytes per
// window made on demand), so unused pictures go while the renderer is alive.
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
    view_ = StageViewPool::Take(parent);
    if (!view_) {
        view_ = new StageView(&MovieEngine::Engine(), parent);
        view_->setResizeMode(QQuickWidget::SizeRootObjectToView);
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        view_->setFocusPolicy(Qt::StrongFocus);
        // The frame always fills the view with an opaque colour: the window need
        // not paint its background under it first (a full-screen fill each frame).
        view_->setAttribute(Qt::WA_OpaquePaintEvent);
        view_->setSource(QUrl(QStringLiteral("qrc:/ludora/StageFrame.qml")));
    }
    SetBackgroundColor(Qt::black);
    view_->installEventFilter(this);
    InstallStageAccessibility();
}

QmlStage::~QmlStage() {
    // No movie handler runs while its window is being freed, and a deferred
    // delete would never come when the window goes after the event loop ended.
    Unload(Deletion::Now);
    MovieEngine::ReleaseUnusedPictures();
    // The view is freed with the window unless it is parked first.
    if (view_ && view_->parent() == parent())
        StageViewPool::Park(view_);
}

void QmlStage::Unload(Deletion when) {
    if (root_) {
        disconnect(root_, nullptr, this, nullptr);
        root_->setVisible(false);
        root_->setParentItem(nullptr);
        if (when == Deletion::Now) {
            delete root_.data();
        } else {
            // The pictures are unused only once the movie is gone, which a
            // deferred delete may bring after any call posted now.
            connect(root_, &QObject::destroyed, qApp, &MovieEngine::ReleaseUnusedPictures,
                    Qt::QueuedConnection);
            root_->deleteLater(); // the movie may be running the handler that asked for this
        }
    }
    root_ = nullptr;
    pending_ = false;
    playWhenMade_.reset();
    if (context_) {
        if (when == Deletion::Now)
            delete context_;
        else
            context_->deleteLater();
        context_ = nullptr;
    }
}

void QmlStage::LoadMovie(const QString& file) {
    Unload(Deletion::Later);
    movie_ = file;
    variables_.clear();
    // A window made at start-up costs next to nothing until it is first shown:
    // its movie is made then, or as soon as the window talks to it.
    pending_ = true;
    if (view_->isVisible())
        MakeMovie();
}

void QmlStage::MakeMovie() const {
    if (pending_)
        const_cast<QmlStage*>(this)->CreateMovie(movie_);
}

void QmlStage::CreateMovie(const QString& file) {
    pending_ = false;
    const QUrl url = MovieEngine::MovieUrl(file);
    if (!QFileInfo(url.toLocalFile()).isFile()) {
        qCWarning(lcStage) << "movie not found:" << file;
        return;
    }
    QQmlEngine& engine = MovieEngine::Engine();
    QQmlComponent component(&engine, url, QQmlComponent::PreferSynchronous);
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
    painted_ = false;
    if (auto* holder = view_->rootObject()->findChild<QQuickItem*>(QStringLiteral("movieHolder")))
        root_->setParentItem(holder);
    // Keys go to the movie: the kit's root answers Escape and the arrows, and
    // the part Tab reaches answers Enter and Space.
    root_->forceActiveFocus(Qt::OtherFocusReason);
    if (root_->metaObject()->indexOfSignal("fsCommand(QString,QString)") >= 0)
        connect(root_, SIGNAL(fsCommand(QString, QString)), this,
                SLOT(OnMovieCommand(QString, QString)));
    if (playWhenMade_)
        Invoke(*playWhenMade_ ? "play" : "stop");
    playWhenMade_.reset();
}

bool QmlStage::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the view passes events here while it is being freed.
    if (event->type() == QEvent::Show && watched == view_)
        MakeMovie();
    if (event->type() == QEvent::Paint && watched == view_ && root_ && !painted_) {
        painted_ = true;
        // After this paint, not in it: what the movie makes then must not
        // hold up the frame it waited for.
        QMetaObject::invokeMethod(
            this,
            [movie = root_] {
                if (movie && movie->metaObject()->indexOfProperty("firstFramePainted") >= 0)
                    movie->setProperty("firstFramePainted", true);
            },
            Qt::QueuedConnection);
    }
    // The widget would take Tab to move between widgets; in a stage it moves
    // between the movie's parts.
    if (event->type() == QEvent::KeyPress && watched == view_) {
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
    MakeMovie();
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
    MakeMovie();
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
    // Making the movie can wait for the view to be laid out and shown: making
    // it now would have the first resize draw it once more for nothing.
    if (pending_) {
        playWhenMade_ = true;
        return;
    }
    Invoke("play");
}

void QmlStage::Stop() {
    if (pending_) {
        playWhenMade_ = false;
        return;
    }
    Invoke("stop");
}

bool QmlStage::IsPlaying() const {
    MakeMovie();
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
