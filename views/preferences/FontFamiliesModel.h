#pragma once

#include "OverlaySettings.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQmlIntegration>

// The font families the lyrics may take, for the Preferences window's searchable list: first the
// overlay's own (the setting empty), then every family installed, those whose name holds the
// search text (regardless of case). The row of the setting's family is the current one; choosing
// a row sets it.
class FontFamiliesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Preferences make the font list.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(int current READ current NOTIFY currentChanged)
    Q_PROPERTY(QString family READ family NOTIFY currentChanged)

public:
    enum Role { familyRole = Qt::UserRole + 1, titleRole };

    // families: those installed, in order; ownFamily: the overlay's own (OverlayFont::family()).
    FontFamiliesModel(OverlaySettings& settings, QStringList families, QString ownFamily, QObject* parent = nullptr);

    QString title() const;
    QString search() const { return m_search; }
    void setSearch(const QString& search);
    int current() const;
    // The family in use, the overlay's own for none.
    QString family() const;

    Q_INVOKABLE void choose(int row);
    // Chooses the row step rows from the current one (the first when none is), within the list.
    Q_INVOKABLE void move(int step);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void searchChanged();
    void currentChanged();

private:
    QString titleOf(const QString& family) const;

    OverlaySettings& m_settings;
    QStringList m_families;
    QString m_ownFamily;
    QString m_search;
    QStringList m_shown; // the rows: "" for the overlay's own, then families
};
