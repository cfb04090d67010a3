/*
 * Checks the arithmetic behind the publish token without a service: a hex target is read into
 * bytes, hashes are compared with it, and the search tries nonces until one fits. The estimate of
 * hashes and the progress derive from the same target. The search reports through an atomic
 * counter and stops on an atomic flag, both owned by the caller.
 */
#include "ProofOfWork.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace {

QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// 64 hex digits, so 32 bytes, the length of a SHA-256 hash.
const char* const baseTarget = "000000FF00000000000000000000000000000000000000000000000000000000";

} // namespace

TEST(ProofOfWork, ReadsTheTargetAsItsBytes)
{
    EXPECT_EQ(ProofOfWork::target(QString::fromLatin1(baseTarget)), bytes(baseTarget));
    EXPECT_EQ(ProofOfWork::target(QString::fromLatin1(baseTarget).toLower()), bytes(baseTarget));
    EXPECT_FALSE(ProofOfWork::target(QString::fromLatin1(baseTarget).chopped(1))) << "63 digits";
    EXPECT_FALSE(ProofOfWork::target(QString::fromLatin1(baseTarget).replace(0, 1, u'g'))) << "not hex";
    EXPECT_FALSE(ProofOfWork::target(QString()));
}

TEST(ProofOfWork, AHashMeetsATargetItIsAtMostByteByByte)
{
    // The first difference from the left decides, so short values are enough here and the two
    // sides may differ in length.
    const struct {
        const char* hash;
        const char* target;
        bool meets;
    } cases[] = {
        {"000000fe11", "000000ff00", true},  // smaller at the fourth byte: the rest does not count
        {"000000ff00", "000000ff00", true},  // equal
        {"000000ff01", "000000ff00", false}, // equal, then larger
        {"000001", "000000ff", false},       // larger at the third byte
        {"00", "01", true},
        {"ff", "00", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProofOfWork::meets(bytes(c.hash), bytes(c.target)), c.meets) << c.hash << " against " << c.target;
}

TEST(ProofOfWork, ExpectedHashesAndProgress)
{
    // The target is 255 * 2^224 out of 2^256 possible hashes, so one in 2^32 / 255 meets it.
    EXPECT_NEAR(ProofOfWork::expectedHashes(bytes(baseTarget)), 4294967296.0 / 255, 1) << "about 16.8 million";
    EXPECT_DOUBLE_EQ(ProofOfWork::expectedHashes(bytes("00FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")), 256);
    EXPECT_EQ(ProofOfWork::progress(0, 256), 0);
    // Progress is the chance of having found a nonce by now, 1 - exp(-tried / expected): about
    // 0.63 after 256 of 256 hashes and 0.98 after 1000. It nears 1 without reaching it, as a
    // search may always take longer.
    EXPECT_NEAR(ProofOfWork::progress(256, 256), 1 - std::exp(-1.0), 1e-12);
    EXPECT_LT(ProofOfWork::progress(1000, 256), 1);
    EXPECT_GT(ProofOfWork::progress(1000, 256), 0.97);
}

TEST(ProofOfWork, FindsTheFirstNonceWhoseHashMeetsTheTarget)
{
    const QByteArray prefix = "aB3dE6gH9jK2mN5pQ8sT1vW4yZ7bC0eF";
    const QByteArray target = bytes("00FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
    const std::atomic<bool> cancelled = false;
    std::atomic<quint64> tried = 0;
    const std::optional<quint64> nonce = ProofOfWork::search(prefix, target, cancelled, tried);
    ASSERT_TRUE(nonce);
    // Nonces start at 0 and the successful one is counted too, so nonce 5 would mean 6 tried.
    EXPECT_EQ(tried, *nonce + 1);
    // Checked as the service checks it: the first hash byte is 0 for this target.
    const auto firstByte = [&prefix](quint64 n) { return quint8(QCryptographicHash::hash(prefix + QByteArray::number(n), QCryptographicHash::Sha256)[0]); };
    EXPECT_EQ(firstByte(*nonce), 0);
    // Goes through all smaller nonces, to show that none was skipped.
    for (quint64 earlier = 0; earlier < *nonce; ++earlier)
        EXPECT_NE(firstByte(earlier), 0) << earlier;
    EXPECT_EQ(ProofOfWork::token(prefix, 42), prefix + ":42");
}

TEST(ProofOfWork, ACancelledSearchStopsWithoutANonce)
{
    // Set before the search begins; the empty result tells the caller that there is no nonce to
    // send.
    const std::atomic<bool> cancelled = true;
    std::atomic<quint64> tried = 0;
    EXPECT_FALSE(ProofOfWork::search("prefix", QByteArray(32, '\0'), cancelled, tried));
}
