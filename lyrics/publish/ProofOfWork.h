#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <optional>

// The lyrics service's proof of work, which a publish or a flag carries: a nonce such that the
// SHA-256 of the challenge's prefix followed by the nonce in decimal is at most the challenge's
// target, compared byte by byte. Pure functions; the search runs on whatever thread calls it.
namespace ProofOfWork {

// The target as the service writes it (64 hex digits) as its 32 bytes; absent when it does not
// read so.
std::optional<QByteArray> target(const QString& hex);

// Whether hash is at most target, byte by byte from the first.
bool meets(QByteArrayView hash, QByteArrayView target);

// How many hashes a search takes on average: 2^256 / (target + 1). About 16.8 million for the
// service's base target (000000FF followed by zeros).
double expectedHashes(QByteArrayView target);

// The share of searches that would have ended within `tried` hashes, from 0 towards 1: the
// progress a search can honestly show, since each hash is a new draw.
double progress(quint64 tried, double expected);

// Tries the nonces 0, 1, 2, … until one meets target, and gives it; absent once cancelled is set
// (looked at every few thousand hashes). tried counts the hashes so far, for another thread to read.
std::optional<quint64> search(QByteArrayView prefix, QByteArrayView target, const std::atomic<bool>& cancelled,
                              std::atomic<quint64>& tried);

// "PREFIX:NONCE", the X-Publish-Token header's value.
QByteArray token(const QByteArray& prefix, quint64 nonce);

} // namespace ProofOfWork
