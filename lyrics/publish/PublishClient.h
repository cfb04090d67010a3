#pragma once

#include "Lookup.h"
#include "ServiceGate.h"

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <optional>

// A challenge of the lyrics service: hash its prefix with a nonce until the hash is at most its
// target (ProofOfWork).
struct Challenge {
    QByteArray prefix;
    QByteArray target; // 32 bytes

    bool operator==(const Challenge&) const = default;
};

// Why the service did not take a request.
struct SubmitFailure {
    enum class Kind {
        refused, // it answered no (a wrong or used token, a body it does not take): its message
        failed,  // no usable answer: the network, a server error, an answer that does not read
        busy,    // it asked to wait until retryAt
    };

    Kind kind = Kind::failed;
    QString reason;
    std::optional<Instant> retryAt;

    bool operator==(const SubmitFailure&) const = default;
};

// The requests that add to the lyrics service: a challenge (POST /api/request-challenge), then a
// publish (POST /api/publish) or a flag (POST /api/flag) with the challenge's answer in
// X-Publish-Token. All go through the gate; a request that meets a busy service waits there until
// it opens. Completions run later from the gate's event loop.
class PublishClient {
public:
    // The gate must outlive every request started here.
    PublishClient(ServiceGate& gate, const QUrl& baseUrl);

    const QUrl& baseUrl() const { return m_baseUrl; }

    using ChallengeDone = std::function<void(const std::optional<Challenge>& challenge, const std::optional<SubmitFailure>& failure)>;
    AbortLookup requestChallenge(ChallengeDone done) const;

    // POSTs json to path with the token; done gets nothing when the service took it (201).
    using SubmitDone = std::function<void(const std::optional<SubmitFailure>& failure)>;
    AbortLookup submit(const QString& path, const QByteArray& json, const QByteArray& token, SubmitDone done) const;

private:
    ServiceGate& m_gate;
    QUrl m_baseUrl;
};
