/*
 * Builds the POST requests, hands them to the gate and turns each reply into a success or a
 * SubmitFailure. Both requests go out through post() and read their errors through failureOf(), so
 * they wait for a busy service and word a failure in the same way. The client keeps nothing about
 * a request under way: what a reply needs travels in its callback.
 */
#include "PublishClient.h"

#include "LyricsQuery.h"
#include "ProofOfWork.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int statusOk = 200;
constexpr int statusCreated = 201;
constexpr int firstClientError = 400;
constexpr int firstServerError = 500;
constexpr qsizetype longestMessage = 300;

// What the service said: the "message" of its JSON error (none when it has none: "{}" is no
// message), else the first line of its text.
QString serviceMessage(const QByteArray& body)
{
    // Text that is not JSON gives a null document, which is no object, and falls through to the
    // first line.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject())
        return document.object().value(QStringLiteral("message")).toString().left(longestMessage);
    return QString::fromUtf8(body).section(u'\n', 0, 0).trimmed().left(longestMessage);
}

SubmitFailure failureOf(const ServiceGate::Reply& reply, const QString& host)
{
    // The gate's own error comes first; status and body are not read then.
    if (reply.error) {
        const bool busy = reply.error->kind == LookupError::Kind::busy;
        return {busy ? SubmitFailure::Kind::busy : SubmitFailure::Kind::failed, reply.error->reason, reply.error->retryAt};
    }
    const QString message = serviceMessage(reply.body);
    // Worded as a lookup's failure is, in the user's language.
    const QString status = LookupError::server(reply.status, host).reason;
    // Both texts go in with one arg() call, so a "%2" inside the service's message is not taken
    // for a placeholder.
    const QString reason = message.isEmpty() ? status : QStringLiteral("%1 (%2)").arg(message, status);
    // Only 400 to 499 is a refusal. Any other status that reaches this point is a failure, even a
    // 200 in reply to a submit, which counts only 201 as success.
    const bool refused = reply.status >= firstClientError && reply.status < firstServerError;
    return {refused ? SubmitFailure::Kind::refused : SubmitFailure::Kind::failed, reason, std::nullopt};
}

ServiceGate::Request post(const QUrl& url, const QByteArray& json, const QByteArray& token = {})
{
    ServiceGate::Request request;
    request.method = "POST";
    request.url = url;
    request.json = json;
    if (!token.isEmpty())
        request.headers.append({"X-Publish-Token", token});
    request.whileBusy = ServiceGate::WhileBusy::wait;
    return request;
}

} // namespace

PublishClient::PublishClient(ServiceGate& gate, const QUrl& baseUrl)
    : m_gate(gate)
    , m_baseUrl(baseUrl)
{
}

AbortLookup PublishClient::requestChallenge(ChallengeDone done) const
{
    const QUrl target = LyricsQuery::url(m_baseUrl, QStringLiteral("/api/request-challenge"), {});
    // The callback holds done and host by value and not this, as it runs after the function has
    // returned.
    return m_gate.send(post(target, QByteArrayLiteral("{}")), [done = std::move(done), host = ServiceGate::host(target)](const ServiceGate::Reply& reply) {
        if (reply.error || reply.status != statusOk)
            return done(std::nullopt, failureOf(reply, host));
        // A body that does not parse gives an empty object, so its prefix is empty and it ends in
        // the "does not read" failure below.
        const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
        const QByteArray prefix = answer.value(QStringLiteral("prefix")).toString().toUtf8();
        const std::optional<QByteArray> bytes = ProofOfWork::target(answer.value(QStringLiteral("target")).toString());
        if (prefix.isEmpty() || !bytes)
            return done(std::nullopt, SubmitFailure{SubmitFailure::Kind::failed, QStringLiteral("the challenge from %1 does not read").arg(host)});
        done(Challenge{prefix, *bytes}, std::nullopt);
    });
}

AbortLookup PublishClient::submit(const QString& path, const QByteArray& json, const QByteArray& token, SubmitDone done) const
{
    const QUrl target = LyricsQuery::url(m_baseUrl, path, {});
    return m_gate.send(post(target, json, token), [done = std::move(done), host = ServiceGate::host(target)](const ServiceGate::Reply& reply) {
        if (!reply.error && reply.status == statusCreated)
            return done(std::nullopt);
        done(failureOf(reply, host));
    });
}
