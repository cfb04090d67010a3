/*
 * Plays a lyrics service that demands proof of work before it stores anything. answer() handles
 * each request: a challenge request records a new prefix with its time in m_challenges, and a
 * publish or flag request has its token checked by takes() against that record. A body is kept
 * only after its token was accepted, so published and flagged show what got through.
 */
#include "ChallengeService.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace {

using Response = LocalHttpServer::Response;

QByteArray randomPrefix()
{
    static const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray prefix;
    for (int i = 0; i < 32; ++i)
        prefix += alphabet[int(QRandomGenerator::global()->bounded(alphabet.size()))];
    return prefix;
}

Response refused()
{
    return {400, QByteArray(R"({"message":")") + ChallengeService::refusal + R"(","name":"IncorrectPublishTokenError","statusCode":400})"};
}

bool publishable(const QJsonObject& body)
{
    return body.value("trackName").isString() && body.value("artistName").isString() && body.value("albumName").isString()
        && body.value("duration").isDouble();
}

} // namespace

ChallengeService::ChallengeService(const char* target, std::chrono::milliseconds lifetime)
    : m_target(QByteArray::fromHex(target))
    , m_lifetime(lifetime)
{
    server.setHandler([this](const LocalHttpServer::Request& request) { return answer(request); });
}

bool ChallengeService::takes(const QByteArray& token)
{
    const QList<QByteArray> parts = token.split(':');
    if (parts.size() != 2 || !m_challenges.contains(parts[0]))
        return false;
    const qint64 handedOut = m_challenges.value(parts[0]);
    // Age is checked before the hash, so a late token fails however good its nonce is. A challenge
    // exactly as old as the lifetime still counts.
    if (QDateTime::currentMSecsSinceEpoch() - handedOut > m_lifetime.count()) {
        m_challenges.remove(parts[0]);
        return false;
    }
    const QByteArray hash = QCryptographicHash::hash(parts[0] + parts[1], QCryptographicHash::Sha256);
    // Compares from the most significant byte, and the first difference decides. With a target
    // starting 00 FF, a hash starting 00 3A passes at the second byte and one starting 01 fails at
    // the first. A hash equal to the target passes too. The casts matter because char may be
    // signed, which would put FF below 00. The target needs as many bytes as the hash, 32.
    for (qsizetype i = 0; i < hash.size(); ++i) {
        if (quint8(hash[i]) > quint8(m_target[i]))
            return false;
        if (quint8(hash[i]) < quint8(m_target[i]))
            break;
    }
    // A wrong nonce returns before this, so its challenge stays open for another try.
    m_challenges.remove(parts[0]); // a token is good once
    return true;
}

LocalHttpServer::Response ChallengeService::answer(const LocalHttpServer::Request& request)
{
    // An empty optional lets the request go on to the service's own answers.
    if (m_first) {
        if (std::optional<Response> first = m_first(request))
            return *first;
    }
    if (request.method != "POST")
        return {404, "{}"};
    if (request.path == u"/api/request-challenge") {
        const QByteArray prefix = randomPrefix();
        m_challenges.insert(prefix, QDateTime::currentMSecsSinceEpoch());
        return {200, R"({"prefix":")" + prefix + R"(","target":")" + m_target.toHex().toUpper() + R"("})"};
    }
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    if (request.path == u"/api/publish") {
        // The body is checked before the token, so a 422 does not use up the challenge.
        if (!publishable(body))
            return {422, "Failed to deserialize the JSON body into the target type", "text/plain"};
        if (!takes(request.header("X-Publish-Token")))
            return refused();
        published.append(body);
        return {201, {}};
    }
    if (request.path == u"/api/flag") {
        if (!body.value("trackId").isDouble())
            return {422, "Failed to deserialize the JSON body into the target type", "text/plain"};
        if (!takes(request.header("X-Publish-Token")))
            return refused();
        flagged.append(body);
        return {201, {}};
    }
    return {404, "{}"};
}
