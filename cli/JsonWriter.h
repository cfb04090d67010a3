#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writes JSON with keys in the order given (QJsonObject would sort them) and numbers
// with the shortest text that reads back to the same double. Absent values are null.
namespace Json {

QByteArray number(double value);
QByteArray string(const QString& value);
QByteArray boolean(bool value);
QByteArray optionalString(const std::optional<QString>& value);
QByteArray optionalNumber(const std::optional<double>& value);

class ObjectWriter {
public:
    ObjectWriter& field(const char* key, const QByteArray& json);
    ObjectWriter& field(const char* key, double value) { return field(key, number(value)); }
    ObjectWriter& field(const char* key, int value) { return field(key, QByteArray::number(value)); }
    ObjectWriter& field(const char* key, bool value) { return field(key, boolean(value)); }
    ObjectWriter& field(const char* key, const QString& value) { return field(key, string(value)); }
    QByteArray finish() const { return out + '}'; }

private:
    QByteArray out = "{";
};

// Joins already-written JSON values into an array.
QByteArray array(const QList<QByteArray>& items);

} // namespace Json
