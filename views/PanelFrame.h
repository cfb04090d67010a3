#pragma once

#include "CardRowsModel.h"
#include "LyricFrame.h"
#include "SecondLines.h"
#include "Theme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The lyrics as they stand at this frame: the current line or gap, the bar's second row, the
// card's rows, and how far a gap has come with whether the beat shows in it. The gap moves on its
// own signal, up to 75 times a second, so what reads only the line is not woken by it.
class PanelFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel's frame comes from FloaterState")
    Q_PROPERTY(QString lineKey READ lineKey NOTIFY changed)
    Q_PROPERTY(int lineIndex READ lineIndex NOTIFY changed)
    Q_PROPERTY(QString lineText READ lineText NOTIFY changed)
    Q_PROPERTY(bool gap READ gap NOTIFY changed)
    Q_PROPERTY(QString secondRow READ secondRow NOTIFY changed)
    Q_PROPERTY(bool secondRowSweeps READ secondRowSweeps NOTIFY changed)
    Q_PROPERTY(double secondRowAlpha READ secondRowAlpha NOTIFY changed)
    Q_PROPERTY(QString secondRowKey READ secondRowKey NOTIFY changed)
    Q_PROPERTY(CardRowsModel* cardRows READ cardRows CONSTANT)
    Q_PROPERTY(double gapProgress READ gapProgress NOTIFY gapChanged)
    Q_PROPERTY(bool beatShown READ beatShown NOTIFY gapChanged)

public:
    using QObject::QObject;

    // Takes the frame and its second row (whose text and kind are in `secondRowKey`); says
    // changed when the line, the gap or the row changed, and gapChanged when the gap moved.
    void take(LyricFrame frame, const SecondRow& secondRow, const QString& secondRowKey, bool beatShown);

    const LyricFrame& frame() const { return m_frame; }
    // A new line, or the same line shown in other letters, is a new key.
    QString lineKey() const { return QStringLiteral("%1:").arg(m_frame.id) + m_frame.text; }
    int lineIndex() const { return m_frame.lineIndex; }
    QString lineText() const { return m_frame.text; }
    bool gap() const { return m_frame.isGap; }
    QString secondRow() const { return m_secondRow.text; }
    // The second row is the current line's romanization, lit with the line's progress.
    bool secondRowSweeps() const { return m_secondRow.sweeps(); }
    // The next line shows dimmed, a translation at full strength.
    double secondRowAlpha() const { return m_secondRow.kind == SecondRow::Kind::translation ? Theme::translationAlpha : Theme::secondRowAlpha; }
    QString secondRowKey() const { return m_secondRowKey; }
    CardRowsModel* cardRows() { return &m_cardRows; }
    const CardRowsModel* cardRows() const { return &m_cardRows; }
    double gapProgress() const { return m_frame.isGap ? m_frame.gapProgress : 0.0; }
    bool beatShown() const { return m_beatShown; }

signals:
    void changed();
    void gapChanged();

private:
    LyricFrame m_frame;
    SecondRow m_secondRow;
    QString m_secondRowKey;
    bool m_beatShown = false;
    CardRowsModel m_cardRows;
};
