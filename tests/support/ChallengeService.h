#pragma once

#include "LocalHttpServer.h"

#include <QHash>
#include <QJsonObject>

#include <chrono>
#include <functional>
#include <optional>

// A lyrics service on 127.0.0.1 that takes lyrics the way the real one does: it hands out
// challenges (a random prefix of 32 letters and digits, and a target) and takes a publish or a
// flag only with an X-Publish-Token "PREFIX:NONCE" whose SHA-256 of prefix and nonce is at most
// the target, byte by byte, for a challenge it handed out, once, and while the challenge is young.
// It checks the hashes its own way, not with the code under test.
class ChallengeService {
public:
    // One hash in 256 meets it: a test finds a nonce at once.
    static constexpr const char* easyTarget = "00FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
    // No hash meets it in the life of a test.
    static constexpr const char* hardTarget = "0000000000000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
    static constexpr const char* refusal = "The provided publish token is incorrect";

    explicit ChallengeService(const char* target = easyTarget, std::chrono::milliseconds lifetime = std::chrono::minutes(5));

    QUrl baseUrl() const { return server.baseUrl(); }
    // Answers a request before the service does, when it gives an answer (a busy service, say).
    void answerFirst(std::function<std::optional<LocalHttpServer::Response>(const LocalHttpServer::Request&)> answer)
    {
        m_first = std::move(answer);
    }

    LocalHttpServer server;
    QList<QJsonObject> published; // the bodies of the publishes it took
    QList<QJsonObject> flagged;   // and of the flags

private:
    LocalHttpServer::Response answer(const LocalHttpServer::Request& request);
    bool takes(const QByteArray& token);

    QByteArray m_target;
    std::chrono::milliseconds m_lifetime;
    QHash<QByteArray, qint64> m_challenges; // prefix to the time it was handed out (ms since the epoch)
    std::function<std::optional<LocalHttpServer::Response>(const LocalHttpServer::Request&)> m_first;
};
