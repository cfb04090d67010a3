/*
 * Turns a challenge into its answer: the target is read from hex, nonces are hashed in order until
 * a hash meets it, and the nonce found is joined to the prefix as the token. The expected count
 * comes from the target alone, and the progress shown is worked out from it and the running count.
 */
#include "ProofOfWork.h"

#include <QCryptographicHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

constexpr qsizetype hashBytes = 32;
// How many hashes go between two looks at the cancel flag and two updates of the count.
constexpr quint64 stride = 4096;

} // namespace

namespace ProofOfWork {

std::optional<QByteArray> target(const QString& hex)
{
    if (hex.size() != 2 * hashBytes || !std::all_of(hex.cbegin(), hex.cend(), [](QChar c) { return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'); }))
        return std::nullopt;
    return QByteArray::fromHex(hex.toLatin1());
}

bool meets(QByteArrayView hash, QByteArrayView target)
{
    for (qsizetype i = 0; i < hash.size() && i < target.size(); ++i) {
        // Unsigned, since a plain char may be signed and 0x80 would then count as less than 0x7F.
        // The first byte that differs decides; equal values meet the target.
        const auto h = static_cast<unsigned char>(hash[i]);
        const auto t = static_cast<unsigned char>(target[i]);
        if (h != t)
            return h < t;
    }
    return true;
}

double expectedHashes(QByteArrayView target)
{
    // The chance that a hash meets it: (target + 1) / 2^256.
    double chance = std::ldexp(1.0, -8 * hashBytes);
    // Byte i weighs 2^-8(i+1): 00 00 00 FF and zeros gives 255 / 2^32, one hash in about 16.8
    // million.
    for (qsizetype i = 0; i < target.size(); ++i)
        chance += std::ldexp(double(static_cast<unsigned char>(target[i])), -8 * int(i + 1));
    return 1 / chance;
}

double progress(quint64 tried, double expected)
{
    // This is 1 - e^(-tried/expected), so a search at its expected count shows about 0.63, not 1.
    return expected > 0 ? -std::expm1(-double(tried) / expected) : 1;
}

std::optional<quint64> search(QByteArrayView prefix, QByteArrayView target, const std::atomic<bool>& cancelled,
                              std::atomic<quint64>& tried)
{
    constexpr int longestNonce = 20; // digits of 2^64
    std::vector<char> input(size_t(prefix.size()) + longestNonce);
    std::copy(prefix.begin(), prefix.end(), input.begin());
    char* const digits = input.data() + prefix.size();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (quint64 nonce = 0;; ++nonce) {
        // Nonce 0 is a multiple too, so a flag set beforehand ends the search before its first
        // hash.
        if (nonce % stride == 0) {
            tried.store(nonce, std::memory_order_relaxed);
            if (cancelled.load(std::memory_order_relaxed))
                return std::nullopt;
        }
        const char* end = std::to_chars(digits, digits + longestNonce, nonce).ptr;
        hash.reset();
        hash.addData(QByteArrayView(input.data(), end - input.data()));
        if (meets(hash.resultView(), target)) {
            tried.store(nonce + 1, std::memory_order_relaxed);
            return nonce;
        }
    }
}

QByteArray token(const QByteArray& prefix, quint64 nonce)
{
    return prefix + ':' + QByteArray::number(nonce);
}

} // namespace ProofOfWork
