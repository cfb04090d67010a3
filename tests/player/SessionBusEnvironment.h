#pragma once

#include "PrivateSessionBus.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// One private session bus for the whole test program, started before any test connects to
// the session bus and stopped after the last.
class SessionBusEnvironment : public testing::Environment {
public:
    static inline PrivateSessionBus* bus = nullptr;

    void SetUp() override
    {
        m_bus = std::make_unique<PrivateSessionBus>(m_folder.path());
        ASSERT_TRUE(m_bus->isRunning()) << "dbus-daemon did not start";
        bus = m_bus.get();
    }

    void TearDown() override
    {
        bus = nullptr;
        m_bus.reset();
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<PrivateSessionBus> m_bus;
};
