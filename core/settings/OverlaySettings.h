#pragma once

#include "SettingsStore.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include <array>

// The user's settings, one typed property each, read once from the store and written back as
// soon as one changes. The only code that reads or writes the settings file's keys: what each key
// is called, its default, the values it may take and its title are in one table
// (SettingsTable.h). A stored value that does not read is its key's default, with one log line.
// Lives on the main thread.
class OverlaySettings final : public QObject {
    Q_OBJECT
    Q_PROPERTY(double syncOffset READ syncOffset WRITE setSyncOffset NOTIFY syncOffsetChanged)
    Q_PROPERTY(bool karaoke READ karaoke WRITE setKaraoke NOTIFY karaokeChanged)
    Q_PROPERTY(bool beats READ beats WRITE setBeats NOTIFY beatsChanged)
    Q_PROPERTY(TextSize textSize READ textSize WRITE setTextSize NOTIFY textSizeChanged)
    Q_PROPERTY(FloaterStyle style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(RomanizationMode romanization READ romanization WRITE setRomanization NOTIFY romanizationChanged)
    Q_PROPERTY(SecondLine secondLine READ secondLine WRITE setSecondLine NOTIFY secondLineChanged)
    Q_PROPERTY(double reactionTime READ reactionTime WRITE setReactionTime NOTIFY reactionTimeChanged)
    Q_PROPERTY(QString player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(bool clickThrough READ clickThrough WRITE setClickThrough NOTIFY clickThroughChanged)
    Q_PROPERTY(ResizeMode resizeMode READ resizeMode WRITE setResizeMode NOTIFY resizeModeChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QSize size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QPoint origin READ origin WRITE setOrigin NOTIFY originChanged)
    Q_PROPERTY(QStringList originByScreens READ originByScreens WRITE setOriginByScreens NOTIFY originByScreensChanged)
    Q_PROPERTY(QSize chooserSize READ chooserSize WRITE setChooserSize NOTIFY chooserSizeChanged)
    Q_PROPERTY(QSize syncSize READ syncSize WRITE setSyncSize NOTIFY syncSizeChanged)
    Q_PROPERTY(QString lyricsServiceURL READ lyricsServiceURL WRITE setLyricsServiceURL NOTIFY lyricsServiceURLChanged)
    Q_PROPERTY(QStringList lyricsFolders READ lyricsFolders WRITE setLyricsFolders NOTIFY lyricsFoldersChanged)
    Q_PROPERTY(QString solidColor READ solidColor WRITE setSolidColor NOTIFY solidColorChanged)
    Q_PROPERTY(int solidOpacity READ solidOpacity WRITE setSolidOpacity NOTIFY solidOpacityChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(FontWeight fontWeight READ fontWeight WRITE setFontWeight NOTIFY fontWeightChanged)
    Q_PROPERTY(QString sungColor READ sungColor WRITE setSungColor NOTIFY sungColorChanged)
    Q_PROPERTY(QString unsungColor READ unsungColor WRITE setUnsungColor NOTIFY unsungColorChanged)
    Q_PROPERTY(QString nextLineColor READ nextLineColor WRITE setNextLineColor NOTIFY nextLineColorChanged)
    Q_PROPERTY(double outlineWidth READ outlineWidth WRITE setOutlineWidth NOTIFY outlineWidthChanged)
    Q_PROPERTY(QString outlineColor READ outlineColor WRITE setOutlineColor NOTIFY outlineColorChanged)
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow NOTIFY shadowChanged)
    Q_PROPERTY(QSize preferencesSize READ preferencesSize WRITE setPreferencesSize NOTIFY preferencesSizeChanged)
    Q_PROPERTY(QString hotKey READ hotKey WRITE setHotKey NOTIFY hotKeyChanged)

public:
    // `window` scales the text with the panel; the others are fixed sizes.
    enum class TextSize { window, small, medium, large };
    Q_ENUM(TextSize)
    // `album` draws with the cover's colours; `glass` as frosted glass; `solid` as one colour at an
    // opacity (solidColor, solidOpacity); `none` draws no panel, only the lyrics.
    enum class FloaterStyle { album, glass, solid, none };
    Q_ENUM(FloaterStyle)
    // Lines in other scripts also in Latin letters: `belowEachLine` under the line, `instead` in
    // its place.
    enum class RomanizationMode { off, belowEachLine, instead };
    Q_ENUM(RomanizationMode)
    // What the bar's second row and the card's line under each row show: the next line, the
    // line's romanization or its translation (ShownSecondLine.h says how it meets Romanization).
    enum class SecondLine { nextLine, romanization, translation };
    Q_ENUM(SecondLine)
    // Which panel edges a drag may resize: all, left and right (a corner acts as its left or
    // right edge), top and bottom, none.
    enum class ResizeMode { both, width, height, locked };
    Q_ENUM(ResizeMode)
    // The lyrics' weight, from light (300) to bold (700); medium is the overlay's own.
    enum class FontWeight { light, regular, medium, semibold, bold };
    Q_ENUM(FontWeight)

    // One per stored value, named as its key in the file and as its property.
    enum class Key {
        syncOffset,
        karaoke,
        beats,
        textSize,
        style,
        romanization,
        secondLine,
        reactionTime,
        player,
        clickThrough,
        resizeMode,
        visible,
        size,
        origin,
        originByScreens,
        chooserSize,
        syncSize,
        lyricsServiceURL,
        lyricsFolders,
        solidColor,
        solidOpacity,
        fontFamily,
        fontWeight,
        sungColor,
        unsungColor,
        nextLineColor,
        outlineWidth,
        outlineColor,
        shadow,
        preferencesSize,
        hotKey,
    };
    Q_ENUM(Key)
    static constexpr int keyCount = int(Key::hotKey) + 1;

    // The store must outlive the settings.
    explicit OverlaySettings(SettingsStore& store, QObject* parent = nullptr);

    // The user's settings file (QSettingsStore), for the whole process, made on first use.
    static OverlaySettings& user();

    // The key's name in the file ("syncOffset").
    static QString keyName(Key key);

    // Seconds the lyrics show earlier (positive) or later, for every song; within ±10.
    double syncOffset() const { return m_values[int(Key::syncOffset)].toDouble(); }
    void setSyncOffset(double seconds) { set(Key::syncOffset, seconds); }
    bool karaoke() const { return m_values[int(Key::karaoke)].toBool(); }
    void setKaraoke(bool on) { set(Key::karaoke, on); }
    bool beats() const { return m_values[int(Key::beats)].toBool(); }
    void setBeats(bool on) { set(Key::beats, on); }
    TextSize textSize() const { return m_values[int(Key::textSize)].value<TextSize>(); }
    void setTextSize(TextSize size) { set(Key::textSize, QVariant::fromValue(size)); }
    FloaterStyle style() const { return m_values[int(Key::style)].value<FloaterStyle>(); }
    void setStyle(FloaterStyle style) { set(Key::style, QVariant::fromValue(style)); }
    RomanizationMode romanization() const { return m_values[int(Key::romanization)].value<RomanizationMode>(); }
    void setRomanization(RomanizationMode mode) { set(Key::romanization, QVariant::fromValue(mode)); }
    SecondLine secondLine() const { return m_values[int(Key::secondLine)].value<SecondLine>(); }
    void setSecondLine(SecondLine line) { set(Key::secondLine, QVariant::fromValue(line)); }
    // Seconds taken off each stamp of Sync Lyrics…: how long a tap comes after what it marks;
    // within [0, 1].
    double reactionTime() const { return m_values[int(Key::reactionTime)].toDouble(); }
    void setReactionTime(double seconds) { set(Key::reactionTime, seconds); }
    // The player to follow as the bridges take it: "" for automatic, "any", or a name
    // (SettingReading::playerChoice); setting "automatic" removes the key.
    QString player() const { return m_values[int(Key::player)].toString(); }
    void setPlayer(const QString& choice) { set(Key::player, choice); }
    bool clickThrough() const { return m_values[int(Key::clickThrough)].toBool(); }
    void setClickThrough(bool on) { set(Key::clickThrough, on); }
    ResizeMode resizeMode() const { return m_values[int(Key::resizeMode)].value<ResizeMode>(); }
    void setResizeMode(ResizeMode mode) { set(Key::resizeMode, QVariant::fromValue(mode)); }
    // Whether the panel shows at launch: only a stored false hides it.
    bool visible() const { return m_values[int(Key::visible)].toBool(); }
    void setVisible(bool shown) { set(Key::visible, shown); }
    // The panel's size; a stored size under panelMinimumSize reads as panelDefaultSize.
    QSize size() const { return m_values[int(Key::size)].toSize(); }
    void setSize(QSize size) { set(Key::size, size); }
    // The panel's top-left corner in global coordinates, when one was ever stored.
    bool hasOrigin() const { return m_values[int(Key::origin)].isValid(); }
    QPoint origin() const { return m_values[int(Key::origin)].toPoint(); }
    void setOrigin(QPoint origin) { set(Key::origin, origin); }
    // The origin for each layout of screens, most recent first (ScreenLayouts).
    QStringList originByScreens() const { return m_values[int(Key::originByScreens)].toStringList(); }
    void setOriginByScreens(const QStringList& entries) { set(Key::originByScreens, entries); }
    QSize chooserSize() const { return m_values[int(Key::chooserSize)].toSize(); }
    void setChooserSize(QSize size) { set(Key::chooserSize, size); }
    // The Sync Lyrics window's size.
    QSize syncSize() const { return m_values[int(Key::syncSize)].toSize(); }
    void setSyncSize(QSize size) { set(Key::syncSize, size); }
    // The lyrics service's base URL as written; empty for the default (ServiceURL checks it).
    QString lyricsServiceURL() const { return m_values[int(Key::lyricsServiceURL)].toString(); }
    void setLyricsServiceURL(const QString& url) { set(Key::lyricsServiceURL, url); }
    // The lyrics folders as written, "~" included (LyricsFolders reads them).
    QStringList lyricsFolders() const { return m_values[int(Key::lyricsFolders)].toStringList(); }
    void setLyricsFolders(const QStringList& folders) { set(Key::lyricsFolders, folders); }

    // Colours are "#rrggbb"; the lyrics' own may also be fromAlbum, the accent colour the album
    // style takes from the cover (SettingReading::color).
    static inline const QString fromAlbum = QStringLiteral("album");
    // The solid style's panel colour, and how opaque it is in percent (0 to 100).
    QString solidColor() const { return m_values[int(Key::solidColor)].toString(); }
    void setSolidColor(const QString& color) { set(Key::solidColor, color); }
    int solidOpacity() const { return m_values[int(Key::solidOpacity)].toInt(); }
    void setSolidOpacity(int percent) { set(Key::solidOpacity, percent); }
    // The lyrics' font family; empty for the overlay's own (OverlayFont).
    QString fontFamily() const { return m_values[int(Key::fontFamily)].toString(); }
    void setFontFamily(const QString& family) { set(Key::fontFamily, family); }
    FontWeight fontWeight() const { return m_values[int(Key::fontWeight)].value<FontWeight>(); }
    void setFontWeight(FontWeight weight) { set(Key::fontWeight, QVariant::fromValue(weight)); }
    // The text sung so far, the text still to sing and the next line, each drawn as today's white
    // is, at its alpha.
    QString sungColor() const { return m_values[int(Key::sungColor)].toString(); }
    void setSungColor(const QString& color) { set(Key::sungColor, color); }
    QString unsungColor() const { return m_values[int(Key::unsungColor)].toString(); }
    void setUnsungColor(const QString& color) { set(Key::unsungColor, color); }
    QString nextLineColor() const { return m_values[int(Key::nextLineColor)].toString(); }
    void setNextLineColor(const QString& color) { set(Key::nextLineColor, color); }
    // The outline around the lyrics' glyphs in logical pixels, 0 (none) to outlineWidthMaximum.
    double outlineWidth() const { return m_values[int(Key::outlineWidth)].toDouble(); }
    void setOutlineWidth(double pixels) { set(Key::outlineWidth, pixels); }
    QString outlineColor() const { return m_values[int(Key::outlineColor)].toString(); }
    void setOutlineColor(const QString& color) { set(Key::outlineColor, color); }
    bool shadow() const { return m_values[int(Key::shadow)].toBool(); }
    void setShadow(bool on) { set(Key::shadow, on); }
    QSize preferencesSize() const { return m_values[int(Key::preferencesSize)].toSize(); }
    void setPreferencesSize(QSize size) { set(Key::preferencesSize, size); }
    // Show or hide lyrics from anywhere: a key combination in Qt's portable text ("Alt+Meta+L"),
    // with Ctrl, Alt or Meta (SettingReading::keyCombination).
    QString hotKey() const { return m_values[int(Key::hotKey)].toString(); }
    void setHotKey(const QString& keys) { set(Key::hotKey, keys); }

    // Any setting by its key, in its property's type; for what treats every setting alike (the
    // menu's toggles and choices).
    QVariant value(Key key) const { return m_values[int(key)]; }
    void setValue(Key key, const QVariant& value) { set(key, value); }

    static constexpr QSize panelDefaultSize{600, 92};
    static constexpr QSize panelMinimumSize{260, 36};
    static constexpr QSize panelMaximumSize{2000, 1400};
    static constexpr double outlineWidthMaximum = 4;
    static inline const QString defaultHotKey = QStringLiteral("Alt+Meta+L");

signals:
    void syncOffsetChanged();
    void karaokeChanged();
    void beatsChanged();
    void textSizeChanged();
    void styleChanged();
    void romanizationChanged();
    void secondLineChanged();
    void reactionTimeChanged();
    void playerChanged();
    void clickThroughChanged();
    void resizeModeChanged();
    void visibleChanged();
    void sizeChanged();
    void originChanged();
    void originByScreensChanged();
    void chooserSizeChanged();
    void syncSizeChanged();
    void lyricsServiceURLChanged();
    void lyricsFoldersChanged();
    void solidColorChanged();
    void solidOpacityChanged();
    void fontFamilyChanged();
    void fontWeightChanged();
    void sungColorChanged();
    void unsungColorChanged();
    void nextLineColorChanged();
    void outlineWidthChanged();
    void outlineColorChanged();
    void shadowChanged();
    void preferencesSizeChanged();
    void hotKeyChanged();
    // After any of the above, with the key that changed.
    void changed(OverlaySettings::Key key);

private:
    void set(Key key, const QVariant& value);

    SettingsStore& m_store;
    std::array<QVariant, keyCount> m_values;
};

using TextSize = OverlaySettings::TextSize;
using FloaterStyle = OverlaySettings::FloaterStyle;
using RomanizationMode = OverlaySettings::RomanizationMode;
using SecondLine = OverlaySettings::SecondLine;
using ResizeMode = OverlaySettings::ResizeMode;
using FontWeight = OverlaySettings::FontWeight;
using SettingKey = OverlaySettings::Key;
