#pragma once

#include "LyricLook.h"
#include "OverlaySettings.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// How the panel looks, as the user chose it: the lyrics' faces, their colours resolved (the
// cover's accent where a colour comes from the album), the outline and shadow around their
// glyphs, and the background: album colours, frosted glass, one colour at an opacity, or no
// panel at all. Only what draws the look reads it, so a colour change wakes nothing else.
class PanelLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel's look comes from FloaterState")
    Q_PROPERTY(FontFace face READ face NOTIFY changed)
    Q_PROPERTY(FontFace quietFace READ quietFace NOTIFY changed)
    Q_PROPERTY(QColor sung READ sung NOTIFY changed)
    Q_PROPERTY(QColor unsung READ unsung NOTIFY changed)
    Q_PROPERTY(QColor next READ next NOTIFY changed)
    Q_PROPERTY(double outlineWidth READ outlineWidth NOTIFY changed)
    Q_PROPERTY(QColor outlineColor READ outlineColor NOTIFY changed)
    Q_PROPERTY(bool shadow READ shadow NOTIFY changed)
    Q_PROPERTY(bool edged READ edged NOTIFY changed)
    Q_PROPERTY(QColor edgeColor READ edgeColor NOTIFY changed)
    Q_PROPERTY(bool album READ album NOTIFY changed)
    Q_PROPERTY(bool glass READ glass NOTIFY changed)
    Q_PROPERTY(bool solid READ solid NOTIFY changed)
    Q_PROPERTY(bool bare READ bare NOTIFY changed)
    Q_PROPERTY(QColor solidColor READ solidColor NOTIFY changed)

public:
    struct Values {
        LyricLook lyrics;
        FloaterStyle style = FloaterStyle::album;
        QColor solidColor;

        bool operator==(const Values&) const = default;

        static Values of(const OverlaySettings& settings, const QColor& accent);
    };

    using QObject::QObject;

    // Takes the look as it is now; says changed when anything of it did.
    void take(const Values& values);

    const Values& values() const { return m_values; }
    const LyricLook& lyrics() const { return m_values.lyrics; }
    FontFace face() const { return lyrics().face; }
    FontFace quietFace() const { return lyrics().quietFace; }
    QColor sung() const { return lyrics().sung; }
    QColor unsung() const { return lyrics().unsung; }
    QColor next() const { return lyrics().next; }
    double outlineWidth() const { return lyrics().outline; }
    QColor outlineColor() const { return lyrics().outlineColor; }
    bool shadow() const { return lyrics().shadow; }
    // Lines drawn as plain text (the rows that do not sweep, the statuses) have an edge of their
    // own while the lyrics have an outline or a shadow: Qt Quick's text outline, in the outline's
    // colour, or a shadow's dark one.
    bool edged() const { return lyrics().outline > 0 || lyrics().shadow; }
    QColor edgeColor() const;
    FloaterStyle style() const { return m_values.style; }
    bool album() const { return style() == FloaterStyle::album; }
    bool glass() const { return style() == FloaterStyle::glass; }
    bool solid() const { return style() == FloaterStyle::solid; }
    // No panel at all: only the text.
    bool bare() const { return style() == FloaterStyle::none; }
    QColor solidColor() const { return m_values.solidColor; }

signals:
    void changed();

private:
    Values m_values;
};
