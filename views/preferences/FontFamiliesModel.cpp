/*
 * Keeps the rows of a searchable font list in m_shown and rebuilds them whenever the search text
 * changes. The selection is not stored here: it is looked up from the settings' font family, and
 * choosing a row only writes that setting, whose change signal then announces the new current row.
 */
#include "FontFamiliesModel.h"

#include "SettingsTable.h"

#include <QCoreApplication>

#include <algorithm>

FontFamiliesModel::FontFamiliesModel(OverlaySettings& settings, QStringList families, QString ownFamily, QObject* parent)
    : QAbstractListModel(parent)
    , m_settings(settings)
    , m_families(std::move(families))
    , m_ownFamily(std::move(ownFamily))
{
    setSearch({});
    connect(&m_settings, &OverlaySettings::fontFamilyChanged, this, &FontFamiliesModel::currentChanged);
}

QString FontFamiliesModel::title() const
{
    return SettingsTable::title(SettingKey::fontFamily);
}

void FontFamiliesModel::setSearch(const QString& search)
{
    // The constructor's first call passes an empty search that equals m_search, so the emptiness
    // test is what lets it fill the rows.
    if (search == m_search && !m_shown.isEmpty())
        return;
    beginResetModel();
    m_search = search;
    // Row 0 is added without testing it against the search, so m_shown is not empty after
    // construction and the upper bound in move() cannot fall below 0.
    m_shown = {QString()};
    for (const QString& family : std::as_const(m_families)) {
        if (family.contains(search.trimmed(), Qt::CaseInsensitive))
            m_shown.append(family);
    }
    endResetModel();
    emit searchChanged();
    // The setting is unchanged, but its family may now stand in another row or in none.
    emit currentChanged();
}

int FontFamiliesModel::current() const
{
    // Gives -1 when the search hides the setting's family or the family is not installed.
    return int(m_shown.indexOf(m_settings.fontFamily()));
}

QString FontFamiliesModel::family() const
{
    return m_settings.fontFamily().isEmpty() ? m_ownFamily : m_settings.fontFamily();
}

void FontFamiliesModel::choose(int row)
{
    if (row >= 0 && row < m_shown.size())
        m_settings.setFontFamily(m_shown[row]);
}

void FontFamiliesModel::move(int step)
{
    const int now = current();
    // With 4 rows and row 3 current, a step of 1 gives clamp(4, 0, 3), so row 3 is chosen again.
    choose(now < 0 ? 0 : std::clamp(now + step, 0, int(m_shown.size()) - 1));
}

int FontFamiliesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant FontFamiliesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const QString& family = m_shown[index.row()];
    switch (role) {
    case familyRole: return family.isEmpty() ? m_ownFamily : family;
    case titleRole:
    case Qt::DisplayRole: return titleOf(family);
    default: return {};
    }
}

QHash<int, QByteArray> FontFamiliesModel::roleNames() const
{
    return {{familyRole, "family"}, {titleRole, "title"}};
}

QString FontFamiliesModel::titleOf(const QString& family) const
{
    return family.isEmpty() ? QCoreApplication::translate("Preferences", "Tunewisp’s Own (%1)").arg(m_ownFamily) : family;
}
