#pragma once

#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

#include <utility>

// What the QML engine warns about while the views run (a binding loop, an undefined property, a
// failed assignment) is a fault of the views: the panel fixture fails a test that caused one. The
// warnings still reach the log as before.
class QmlWarnings {
public:
    // Starts listening, once per program.
    static void watch()
    {
        static const bool installed = [] {
            previous() = qInstallMessageHandler(&QmlWarnings::handle);
            return true;
        }();
        Q_UNUSED(installed);
    }

    // The warnings since the last call.
    static QStringList take()
    {
        const QMutexLocker lock(&mutex());
        return std::exchange(seen(), {});
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        static const QRegularExpression fromQml(QStringLiteral(R"(\.qml:\d+|Binding loop)"));
        if (type != QtDebugMsg && type != QtInfoMsg && message.contains(fromQml)) {
            const QMutexLocker lock(&mutex());
            seen().append(message);
        }
        if (previous())
            previous()(type, context, message);
    }

    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static QStringList& seen()
    {
        static QStringList list;
        return list;
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
};
