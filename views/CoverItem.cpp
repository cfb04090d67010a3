/*
 * Swaps in the picked image when the model or its art changes, keeps the one before it and times
 * the fade between them. Progress is read from a clock on request; no timer here drives the
 * repaints.
 */
#include "CoverItem.h"

#include <algorithm>

CoverItem::CoverItem(Pick pick, double fadeSeconds, double radius, QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_pick(pick)
    , m_fadeSeconds(fadeSeconds)
    , m_radius(radius)
{
    setAntialiasing(true);
}

void CoverItem::setModel(PlayerModel* model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model)
        connect(model, &PlayerModel::artChanged, this, &CoverItem::artChanged);
    artChanged();
    emit modelChanged();
}

void CoverItem::setRadius(double radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

void CoverItem::artChanged()
{
    const QImage next = m_model && m_model->art() ? m_pick(*m_model->art()) : QImage();
    // Equal cache keys mean the same image, which must not start the fade again.
    if (next.cacheKey() == m_cover.cacheKey() && next.isNull() == m_cover.isNull())
        return;
    m_previous = m_cover;
    m_cover = next;
    m_fade.start();
    coverChanged();
    update();
}

double CoverItem::fadeProgress() const
{
    // With a fade of 0.5 s, 250 ms gives 0.5.
    return m_fade.isValid() ? std::min(m_fade.elapsed() / 1000.0 / m_fadeSeconds, 1.0) : 1.0;
}
