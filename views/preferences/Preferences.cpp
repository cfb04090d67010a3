/*
 * Carries the Preferences window's actions to the objects that own the values (settings, offsets,
 * login action, hot key, lyrics cache) and relays their change signals as its own. Setters mostly
 * write to the owner and leave the notification to the signal that comes back. Kept here is only
 * what has no other owner: the selected folder, the player rows as last listed, the recording
 * state and the messages shown. Folder edits need care with order, because the selection is an
 * index into a list held by the settings. Clearing the cache runs on a worker thread and reports
 * back through a future watcher.
 */
#include "Preferences.h"

#include "DecimalText.h"
#include "HotKeyRecording.h"
#include "LyricsFolders.h"
#include "PlayerChoice.h"
#include "PlayerChoices.h"
#include "PlayerModel.h"
#include "ServiceAddress.h"
#include "ServiceURL.h"
#include "SettingReading.h"
#include "SettingsTable.h"

#include <QAction>
#include <QDir>
#include <QLocale>
#include <QtConcurrent>

namespace {

// A folder in home as the setting writes it, from "~".
QString writtenFolder(const QString& path)
{
    const QString home = QDir::homePath();
    const QString clean = QDir::cleanPath(path);
    if (clean == home)
        return QStringLiteral("~");
    // The slash keeps a sibling folder from matching: with home /home/me, /home/me/Music becomes
    // ~/Music, while /home/me2 stays as it is.
    return clean.startsWith(home + u'/') ? u'~' + clean.mid(home.size()) : clean;
}

} // namespace

Preferences::Preferences(Services services, QObject* parent)
    : QObject(parent)
    , m_settings(services.settings)
    , m_model(services.model)
    , m_openAtLogin(services.openAtLogin)
    , m_hotKey(services.hotKey)
    , m_lyrics(services.lyrics)
    , m_style(m_settings, SettingKey::style)
    , m_solidColor(m_settings, SettingKey::solidColor)
    , m_solidOpacity(m_settings, SettingKey::solidOpacity, {0, 100, 5, tr("%1 %")})
    , m_textSize(m_settings, SettingKey::textSize)
    , m_fonts(m_settings, std::move(services.fontFamilies), std::move(services.ownFontFamily))
    , m_fontWeight(m_settings, SettingKey::fontWeight)
    , m_sungColor(m_settings, SettingKey::sungColor)
    , m_unsungColor(m_settings, SettingKey::unsungColor)
    , m_nextLineColor(m_settings, SettingKey::nextLineColor)
    , m_outlineWidth(m_settings, SettingKey::outlineWidth, {0, OverlaySettings::outlineWidthMaximum, 0.5, tr("%1 px")})
    , m_outlineColor(m_settings, SettingKey::outlineColor)
    , m_shadow(m_settings, SettingKey::shadow)
    , m_karaoke(m_settings, SettingKey::karaoke)
    , m_beats(m_settings, SettingKey::beats)
    , m_romanization(m_settings, SettingKey::romanization)
    , m_secondLine(m_settings, SettingKey::secondLine)
{
    connect(&m_settings, &OverlaySettings::styleChanged, this, &Preferences::styleChanged);
    connect(&m_settings, &OverlaySettings::fontWeightChanged, this, &Preferences::fontWeightChanged);
    connect(&m_settings, &OverlaySettings::lyricsFoldersChanged, this, &Preferences::foldersChanged);
    connect(&m_settings, &OverlaySettings::lyricsServiceURLChanged, this, &Preferences::serviceChanged);
    connect(&m_settings, &OverlaySettings::syncOffsetChanged, this, &Preferences::offsetChanged);
    // The chosen row is worked out in refreshPlayers(), so a changed setting goes through there
    // instead of being relayed directly.
    connect(&m_settings, &OverlaySettings::playerChanged, this, &Preferences::refreshPlayers);
    connect(&m_settings, &OverlaySettings::hotKeyChanged, this, &Preferences::hotKeyChanged);
    connect(&m_hotKey, &HotKeyBinding::changed, this, &Preferences::hotKeyChanged);
    connect(&m_openAtLogin, &QAction::changed, this, &Preferences::openAtLoginChanged);
    for (const auto changed : {&PlayerModel::playerNameChanged, &PlayerModel::stateChanged})
        connect(&m_model, changed, this, &Preferences::refreshPlayers);
    for (PreferenceColor* color : {&m_solidColor, &m_sungColor, &m_unsungColor, &m_nextLineColor, &m_outlineColor})
        connect(color, &PreferenceColor::pickRequested, this, &Preferences::colorPickRequested);
    // Runs once the worker is done, so the result is ready and m_lyrics is told to forget its
    // answers only after the clearing has ended.
    connect(&m_clearing, &QFutureWatcher<CachedLyrics::Cleared>::finished, this, [this] {
        const CachedLyrics::Cleared cleared = m_clearing.result();
        m_lyrics.forgetAnswers();
        const QString size = QLocale().formattedDataSize(cleared.bytes, 1, QLocale::DataSizeSIFormat);
        // Each of our languages has at most one form for one and another for more.
        if (cleared.files == 0)
            m_cacheStatus = tr("There were no cached lyrics to clear.");
        else if (cleared.files == 1)
            m_cacheStatus = tr("Cleared 1 file of cached lyrics (%1).").arg(size);
        else
            m_cacheStatus = tr("Cleared %1 files of cached lyrics (%2).").arg(QLocale().toString(cleared.files), size);
        if (!cleared.failure.isEmpty())
            m_cacheStatus += u' ' + tr("Some could not be deleted: %1").arg(cleared.failure);
        emit cacheChanged();
    });
    // Fills the player rows at once; until then they are empty and the index is -1.
    refreshPlayers();
}

// A window closed while it records gives the hot key back.
Preferences::~Preferences()
{
    if (m_recording)
        m_hotKey.pause(false);
    // Blocks until a running clear has ended, so its work does not go on after this object is
    // gone.
    m_clearing.waitForFinished();
}

int Preferences::fontWeightValue() const
{
    // Relies on the weight enum's values counting up by one from the lightest: 0 gives 300 and 4
    // gives 700.
    return 300 + 100 * int(m_settings.fontWeight());
}

bool Preferences::solidStyle() const
{
    return m_settings.style() == FloaterStyle::solid;
}

QStringList Preferences::folders() const
{
    return m_settings.lyricsFolders();
}

void Preferences::setCurrentFolder(int index)
{
    // Any index outside the list means no selection. The check reads the list in the settings, so
    // a changed list must be stored before a row in it is selected.
    const int current = index >= 0 && index < m_settings.lyricsFolders().size() ? index : -1;
    if (std::exchange(m_currentFolder, current) != current)
        emit foldersChanged();
}

void Preferences::selectFolder(int step)
{
    const int count = int(m_settings.lyricsFolders().size());
    // An empty list has nothing to select, and the clamp's upper bound would be -1.
    if (count > 0)
        setCurrentFolder(m_currentFolder < 0 ? 0 : std::clamp(m_currentFolder + step, 0, count - 1));
}

void Preferences::addFolder(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString written = writtenFolder(path);
    const QStringList folders = m_settings.lyricsFolders();
    const QStringList searched = LyricsFolders::fromSetting(folders, QDir::homePath());
    // Both the list and the new folder go through fromSetting() with the same home, so they are
    // compared in the same form and not as they happen to be written.
    const qsizetype listed = searched.indexOf(LyricsFolders::fromSetting({written}, QDir::homePath()).value(0));
    if (listed < 0)
        m_settings.setLyricsFolders(folders + QStringList{written});
    // folders is the list from before the addition, so its size is the index of the appended
    // entry: with 2 folders listed, the new one is row 2.
    setCurrentFolder(listed < 0 ? int(folders.size()) : int(listed));
}

void Preferences::removeFolder()
{
    QStringList folders = m_settings.lyricsFolders();
    const int removed = m_currentFolder;
    if (removed < 0 || removed >= folders.size())
        return;
    folders.removeAt(removed);
    // Clearing the selection first keeps the settings' change signal from showing the old index
    // against the shorter list. It also makes setCurrentFolder() below see a change and notify
    // when the same row number is selected again.
    m_currentFolder = -1;
    m_settings.setLyricsFolders(folders);
    // Of 3 folders, removing row 1 selects row 1, the one that followed; removing row 2 selects
    // min(2, 1) = 1. Removing the only folder gives -1.
    setCurrentFolder(std::min(removed, int(folders.size()) - 1));
}

void Preferences::moveFolder(int step)
{
    QStringList folders = m_settings.lyricsFolders();
    const int from = m_currentFolder;
    const int to = from + step;
    if (from < 0 || from >= folders.size() || to < 0 || to >= folders.size())
        return;
    folders.move(from, to);
    // Set before the list is stored, so that whoever reads the selection on the settings' signal
    // finds it on the moved folder. No signal is emitted here for the index itself.
    m_currentFolder = to;
    m_settings.setLyricsFolders(folders);
}

QString Preferences::serviceAddress() const
{
    return m_settings.lyricsServiceURL();
}

QString Preferences::defaultServiceAddress() const
{
    return ServiceURL::defaultURL().toString();
}

QString Preferences::serviceOverride() const
{
    const QString overriding = qEnvironmentVariable(ServiceURL::environmentVariable);
    return overriding.isEmpty() ? QString()
                                : tr("%1 is set, so the lyrics come from %2 while it is.")
                                      .arg(QString::fromLatin1(ServiceURL::environmentVariable), overriding);
}

void Preferences::applyServiceAddress(const QString& text)
{
    const std::optional<QString> refusal = ServiceAddress::refusal(text);
    // The text is stored without surrounding spaces. A refused text leaves the setting untouched.
    if (!refusal)
        m_settings.setLyricsServiceURL(text.trimmed());
    // std::exchange returns the old reason while the right side reads the new one, so the signal
    // goes out only when the reason differs. An accepted address clears it.
    if (std::exchange(m_serviceProblem, refusal.value_or(QString())) != m_serviceProblem)
        emit serviceProblemChanged();
}

int Preferences::offsetSteps() const
{
    // Rounds because a product such as 0.29 * 100 can land just below 29, which a plain cast would
    // cut to 28.
    return int(std::lround(m_model.offsets().global() * offsetStepsPerSecond));
}

void Preferences::setOffsetSteps(int steps)
{
    // Compares whole steps, so a stored offset of 0.254 s, shown as 25 steps, is not rewritten to
    // 0.25 when the field hands back 25.
    if (steps != offsetSteps())
        m_model.offsets().setGlobal(double(steps) / offsetStepsPerSecond);
}

int Preferences::offsetLimit() const
{
    return int(std::lround(SettingReading::maximumOffset * offsetStepsPerSecond));
}

QString Preferences::offsetText(int steps) const
{
    return tr("%1 s").arg(decimalText(double(steps) / offsetStepsPerSecond, 2, true));
}

int Preferences::offsetStepsOf(const QString& text) const
{
    QString number;
    for (const QChar c : text) {
        if (c.isDigit() || c == u'.' || c == u'-' || c == u'+')
            number.append(c);
        else if (c == u',')
            number.append(u'.');
        else if (c == u'−')
            number.append(u'-');
    }
    return int(std::lround(SettingReading::clampedOffset(number.toDouble()) * offsetStepsPerSecond));
}

void Preferences::clearCache()
{
    // One clear at a time: the watcher follows a single future, and a second run would replace the
    // one being watched.
    if (m_clearing.isRunning())
        return;
    m_cacheStatus = tr("Clearing…");
    // cacheFolder() is called here, on the caller's thread; the worker receives just its result.
    m_clearing.setFuture(QtConcurrent::run(&CachedLyrics::clear, m_lyrics.cacheFolder()));
    emit cacheChanged();
}

QStringList Preferences::players() const
{
    return m_playerTitles;
}

int Preferences::player() const
{
    return m_playerIndex;
}

void Preferences::setPlayer(int index)
{
    // Writes the setting and leaves m_playerIndex alone; playerChanged then leads to
    // refreshPlayers(), which moves the index.
    if (index >= 0 && index < m_playerChoices.size())
        m_settings.setPlayer(m_playerChoices[index]);
}

// The row the setting chose: Automatic and Any Player by their words, a player by its check mark
// (the setting may name it by another of its names).
void Preferences::refreshPlayers()
{
    const QList<PlayerChoices::Item> items = PlayerChoices::of(m_model.players(), m_settings.player());
    QStringList titles;
    QStringList choices;
    for (const PlayerChoices::Item& item : items) {
        titles.append(item.title);
        choices.append(item.choice);
    }
    // An empty setting is the first row and PlayerChoice::any the last, so the loop looks only at
    // the rows between: with 5 items, rows 1 to 3. It stops at the first checked one, and the
    // index stays -1 if there is none.
    int chosen = -1;
    if (m_settings.player().isEmpty())
        chosen = 0;
    else if (m_settings.player() == PlayerChoice::any)
        chosen = int(items.size()) - 1;
    else
        for (qsizetype i = 1; i < items.size() - 1 && chosen < 0; ++i)
            chosen = items[i].checked ? int(i) : -1;
    // The model's signals also arrive when nothing in the list has changed; stopping here spares
    // the window a needless update.
    if (titles == m_playerTitles && choices == m_playerChoices && chosen == m_playerIndex)
        return;
    m_playerTitles = titles;
    m_playerChoices = choices;
    m_playerIndex = chosen;
    emit playersChanged();
}

QString Preferences::openAtLoginTitle() const
{
    return m_openAtLogin.text();
}

bool Preferences::openAtLogin() const
{
    return m_openAtLogin.isChecked();
}

void Preferences::toggleOpenAtLogin()
{
    // Triggers the action as the menu would. The new state comes back through QAction::changed.
    m_openAtLogin.trigger();
}

QString Preferences::hotKeyTitle() const
{
    return SettingsTable::title(SettingKey::hotKey);
}

QString Preferences::hotKeyText() const
{
    if (m_recording)
        return tr("Press the new keys…");
    const QString shown = m_hotKey.shown();
    return shown.isEmpty() && m_hotKey.kind() == HotKeyBinding::Kind::desktop ? tr("Set by your desktop") : shown;
}

QString Preferences::hotKeyNote() const
{
    // The note from the last recording attempt comes before the general texts and stays until the
    // next recording starts or ends.
    if (!m_hotKeyNote.isEmpty())
        return m_hotKeyNote;
    switch (m_hotKey.kind()) {
    case HotKeyBinding::Kind::desktop: return tr("Your desktop provides this shortcut: change it in the desktop’s settings.");
    case HotKeyBinding::Kind::none:
        return tr("No global hot key here: bind “tunewisp --toggle” to keys of your own in the desktop’s settings.");
    case HotKeyBinding::Kind::recordable: break;
    }
    return m_recording ? tr("Escape keeps the key as it is.") : m_hotKey.trouble();
}

void Preferences::startRecording()
{
    if (m_recording || m_hotKey.kind() != HotKeyBinding::Kind::recordable)
        return;
    m_recording = true;
    m_hotKeyNote.clear();
    // Paired with pause(false) in stopRecording() and in the destructor. Without the pause,
    // pressing the present hot key would not reach the window to be recorded.
    m_hotKey.pause(true);
    emit hotKeyChanged();
}

void Preferences::cancelRecording()
{
    if (m_recording)
        stopRecording({});
}

void Preferences::record(int key, int modifiers)
{
    if (!m_recording)
        return;
    const HotKeyRecording::Step step = HotKeyRecording::step(key, Qt::KeyboardModifiers(modifiers));
    switch (step.kind) {
    case HotKeyRecording::Step::Kind::waiting: return;
    case HotKeyRecording::Step::Kind::cancelled: stopRecording({}); return;
    // Recording goes on after a refusal, so the user can try again at once with the note showing.
    case HotKeyRecording::Step::Kind::refused:
        m_hotKeyNote = tr("Hold Ctrl, Alt or Super with the key.");
        emit hotKeyChanged();
        return;
    // change() runs before stopRecording(), so the new key is bound while the old one is still
    // paused. Success returns no reason, which becomes an empty note.
    case HotKeyRecording::Step::Kind::recorded: stopRecording(m_hotKey.change(step.keys).value_or(QString())); return;
    }
}

void Preferences::stopRecording(const QString& note)
{
    // The state and note are set before the hot key resumes, so that a change signal it sends
    // meanwhile finds recording already over.
    m_recording = false;
    m_hotKeyNote = note;
    m_hotKey.pause(false);
    emit hotKeyChanged();
}
