/*
 * Holds the wait cursor up for the life of a WaitCursor object and checks that it goes when the
 * object does, through nesting, an exception and a cursor set earlier. The override cursor belongs
 * to the whole application, so what one test leaves behind would show in the next.
 */
#include "platform/ui/WaitCursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include <stdexcept>

using namespace platform::ui;

namespace {

TEST(WaitCursorTest, NestedHourglassesRestoreOnlyWhenTheOutermostEnds)
{
    ASSERT_FALSE(IsWaitCursorShown());
    {
        WaitCursor outer;
        EXPECT_TRUE(IsWaitCursorShown());
        {
            WaitCursor inner;
            EXPECT_TRUE(IsWaitCursorShown());
        }
        EXPECT_TRUE(IsWaitCursorShown());
    }
    EXPECT_FALSE(IsWaitCursorShown());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WaitCursorTest, RestoredWhenTheWorkFails)
{
    try {
        WaitCursor wait;
        // Unwinding destroys wait before the handler is entered, so the check below sees the
        // cursor already restored.
        throw std::runtime_error("falha");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(IsWaitCursorShown());
}

TEST(WaitCursorTest, RestoresACursorSetBeforeIt)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    {
        WaitCursor wait;
        EXPECT_TRUE(IsWaitCursorShown());
    }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // Removes the cross cursor set at the start of this test.
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace
