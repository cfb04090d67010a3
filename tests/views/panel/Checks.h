#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// The checks of one grabbed picture, written once: a test polls them until they all hold (an
// animation may still be running on a busy machine) and, when they never do, reports each that
// failed with the value it saw.
class Checks {
public:
    Checks& that(bool holds, const std::string& what)
    {
        if (!holds)
            m_failures += "\n  " + what;
        return *this;
    }

    template <typename Value, typename Bound>
    Checks& above(const char* what, Value value, Bound bound)
    {
        return that(value > bound, describe(what, value, "> ", bound));
    }

    template <typename Value, typename Bound>
    Checks& below(const char* what, Value value, Bound bound)
    {
        return that(value < bound, describe(what, value, "< ", bound));
    }

    template <typename Value, typename Bound>
    Checks& equal(const char* what, Value value, Bound bound)
    {
        return that(value == bound, describe(what, value, "== ", bound));
    }

    bool hold() const { return m_failures.empty(); }

    testing::AssertionResult result() const
    {
        if (hold())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "failed checks:" << m_failures;
    }

private:
    template <typename Value, typename Bound>
    static std::string describe(const char* what, Value value, const char* relation, Bound bound)
    {
        std::ostringstream text;
        text << what << ": " << value << ", expected " << relation << bound;
        return text.str();
    }

    std::string m_failures;
};
