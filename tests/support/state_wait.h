#pragma once

#include <QTest>

// How long a desktop test waits for a state before it gives up. A wait ends as soon as the state
// is there, so the limit costs nothing on a quick machine; it is long so that a slow one, under
// the sanitizers and beside other suites, never fails a test that would pass.
namespace bagquote::testing {
inline constexpr int kStateWaitMs = 120'000;
}  // namespace bagquote::testing

#define BAGQUOTE_TRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, ::bagquote::testing::kStateWaitMs)
#define BAGQUOTE_TRY_COMPARE(expr, expected) \
    QTRY_COMPARE_WITH_TIMEOUT(expr, expected, ::bagquote::testing::kStateWaitMs)
