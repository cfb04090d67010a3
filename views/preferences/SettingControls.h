#pragma once

#include "OverlaySettings.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQmlIntegration>

// One setting of OverlaySettings as a control of the Preferences window binds to it: its title
// and cases from the settings table, its value read and written through the settings, so a
// change counts at once and a change made elsewhere (the menu) shows (`changed`).
class PreferenceControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Preferences make their controls.")
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    PreferenceControl(OverlaySettings& settings, SettingKey key, QObject* parent = nullptr);
    QString title() const;

signals:
    void changed();

protected:
    // The setting changed: `changed` by default.
    virtual void settingChanged();
    QVariant value() const { return m_settings.value(m_key); }
    void setValue(const QVariant& value) { m_settings.setValue(m_key, value); }

    OverlaySettings& m_settings;
    const SettingKey m_key;
};

// A flag, as a check box.
class PreferenceToggle : public PreferenceControl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Preferences make their controls.")
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY changed)

public:
    using PreferenceControl::PreferenceControl;
    bool on() const { return value().toBool(); }
    void setOn(bool on) { setValue(on); }
};

// A choice, as a list of its cases' titles and the index of the one chosen.
class PreferenceChoice : public PreferenceControl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Preferences make their controls.")
    Q_PROPERTY(QStringList titles READ titles CONSTANT)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY changed)

public:
    using PreferenceControl::PreferenceControl;
    QStringList titles() const;
    int index() const;
    void setIndex(int index);
};

// A number within its range, in steps, as a slider with a readout ("1.5 px", "85 %").
class PreferenceNumber : public PreferenceControl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Preferences make their controls.")
    Q_PROPERTY(double value READ number WRITE setNumber NOTIFY changed)
    Q_PROPERTY(double minimum MEMBER m_minimum CONSTANT)
    Q_PROPERTY(double maximum MEMBER m_maximum CONSTANT)
    Q_PROPERTY(double step MEMBER m_step CONSTANT)
    Q_PROPERTY(QString readout READ readout NOTIFY changed)

public:
    // unit: the readout's form, with %1 for the number ("%1 px").
    struct Range {
        double minimum;
        double maximum;
        double step;
        QString unit;
    };
    PreferenceNumber(OverlaySettings& settings, SettingKey key, Range range, QObject* parent = nullptr);
    double number() const { return value().toDouble(); }
    void setNumber(double number) { setValue(number); }
    QString readout() const;

private:
    double m_minimum;
    double m_maximum;
    double m_step;
    QString m_unit;
};

// A colour, as a swatch, its "#rrggbb" text and, for the lyrics' own colours, "From the Album".
class PreferenceColor : public PreferenceControl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Preferences make their controls.")
    Q_PROPERTY(bool albumAllowed READ albumAllowed CONSTANT)
    Q_PROPERTY(bool fromAlbum READ fromAlbum WRITE setFromAlbum NOTIFY changed)
    // The colour shown, also while the album's is used: the one it goes back to.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)

public:
    PreferenceColor(OverlaySettings& settings, SettingKey key, QObject* parent = nullptr);
    bool albumAllowed() const;
    bool fromAlbum() const;
    void setFromAlbum(bool fromAlbum);
    QString text() const { return m_color; }
    QColor color() const { return QColor(m_color); }

    // Takes "#rrggbb" (or "rrggbb") as the setting's colour; false, and nothing changes, for
    // anything else.
    Q_INVOKABLE bool apply(const QString& text);
    // Asks for the platform's colour dialog (the window's owner opens it).
    Q_INVOKABLE void pick() { emit pickRequested(this); }

signals:
    void pickRequested(PreferenceColor* color);

private:
    void settingChanged() override;

    QString m_color; // "#rrggbb"
};
