/*
 * Builds JSON text by joining pieces that are already valid JSON, leaving only string escaping to
 * Qt.
 */
#include "JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>

namespace Json {

QByteArray number(double value)
{
    if (!std::isfinite(value))
        return "null";
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray string(const QString& value)
{
    // A document's top level is an array or object, so the string travels in an array whose
    // brackets are then cut off.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

QByteArray boolean(bool value) { return value ? "true" : "false"; }

QByteArray optionalString(const std::optional<QString>& value) { return value ? string(*value) : "null"; }

QByteArray optionalNumber(const std::optional<double>& value) { return value ? number(*value) : "null"; }

ObjectWriter& ObjectWriter::field(const char* key, const QByteArray& json)
{
    // out begins as "{", so a longer text already has a field. key is written unescaped and must
    // need no escaping.
    if (out.size() > 1)
        out += ',';
    out += '"';
    out += key;
    out += "\":";
    out += json;
    return *this;
}

QByteArray array(const QList<QByteArray>& items) { return '[' + items.join(',') + ']'; }

} // namespace Json
