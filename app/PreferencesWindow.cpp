#include "PreferencesWindow.h"

#include "AppLog.h"
#include "PreferencesView.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

PreferencesWindow::PreferencesWindow(Preferences::Services services)
    : m_settings(services.settings)
    , m_preferences(std::move(services))
{
    setTitle(QCoreApplication::translate("Preferences", "Tunewisp Preferences"));
    setResizeMode(QQuickView::SizeRootObjectToView);
    connect(&m_preferences, &Preferences::closeRequested, this, &QWindow::close);
    connect(&m_preferences, &Preferences::folderPickRequested, this, &PreferencesWindow::pickFolder);
    connect(&m_preferences, &Preferences::colorPickRequested, this, &PreferencesWindow::pickColor);
    // While it records, every key comes here, also one another program holds: that one is then
    // refused with its reason, instead of doing the other program's work unseen.
    connect(&m_preferences, &Preferences::hotKeyChanged, this, [this] { setKeyboardGrabEnabled(m_preferences.recording()); });
}

// The view's bindings go before the Preferences they read, which go before the window's base.
PreferencesWindow::~PreferencesWindow()
{
    delete m_dialog;
    setSource(QUrl());
}

bool PreferencesWindow::open()
{
    if (!m_loaded) {
        const QList<QQmlError> errors = PreferencesView::load(*this, m_preferences);
        for (const QQmlError& error : errors)
            qCWarning(appLog).noquote() << "the Preferences could not be made:" << error.toString();
        if (!errors.isEmpty())
            return false;
        m_loaded = true;
        resize(m_settings.preferencesSize().expandedTo(minimumSize()));
    }
    show();
    raise();
    requestActivate();
    return true;
}

// However it closes (Escape, Close, the window manager's close button), the size is kept.
bool PreferencesWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        m_settings.setPreferencesSize(size());
        emit closed();
    }
    return QQuickView::event(event);
}

// The dialogs are the platform's (or Qt's own where it has none), in front of this window; the
// answer comes later, so the window stays drawn meanwhile.
void PreferencesWindow::pickFolder()
{
    auto* dialog = new QFileDialog(nullptr, QCoreApplication::translate("Preferences", "Choose a Lyrics Folder"), QDir::homePath());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->winId();
    dialog->windowHandle()->setTransientParent(this);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& folder) { m_preferences.addFolder(folder); });
    m_dialog = dialog;
    dialog->open();
}

void PreferencesWindow::pickColor(PreferenceColor* color)
{
    auto* dialog = new QColorDialog(color->color());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(color->title());
    dialog->winId();
    dialog->windowHandle()->setTransientParent(this);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QColorDialog::colorSelected, color, [color](const QColor& chosen) { color->apply(chosen.name()); });
    m_dialog = dialog;
    dialog->open();
}
