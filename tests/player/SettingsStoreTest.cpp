/*
 * Checks that both settings stores tell an absent key from a stored value, and that separate
 * QSettingsStore objects see the same data.
 */
#include "SettingsStore.h"

#include <gtest/gtest.h>

TEST(SettingsStore, QSettingsStoreKeepsValuesAcrossInstancesAndTellsMissingKeys)
{
    QSettingsStore first;
    EXPECT_FALSE(first.value("syncOffset"));
    first.setValue("syncOffset", 1.5);
    first.setValue("style", "glass");

    const QSettingsStore second;
    EXPECT_EQ(second.value("syncOffset")->toDouble(), 1.5);
    EXPECT_EQ(second.value("style")->toString(), QStringLiteral("glass"));

    // The second store was opened before this removal and must still notice it.
    first.remove("style");
    EXPECT_FALSE(second.value("style"));
}

TEST(SettingsStore, MemoryStore)
{
    MemorySettingsStore store;
    EXPECT_FALSE(store.value("karaoke"));
    // A stored false must come back as a present value, not as a missing key.
    store.setValue("karaoke", false);
    EXPECT_EQ(store.value("karaoke"), QVariant(false));
}
