/*
 * Tests a holder whose get makes the object with the given factory on first use. A get from inside
 * that object's own constructor returns null, later gets return the stored object, peek never
 * creates one, and after forget a new one is made. The caller deletes forgotten objects.
 */
#include "base/LockedSingleton.h"

#include <gtest/gtest.h>

namespace
{
// Asks for itself while it is being made.
struct SelfAsking
{
    SelfAsking() { inner = tessary_editor::LockedSingleton<SelfAsking>::shared().get([] { return new SelfAsking(); }); }
    SelfAsking* inner = this;
};
} // namespace

TEST(LockedSingleton, CreationAskedFromInsideItselfGetsNoneAndAForgottenOneIsMadeAgain)
{
    auto& holder = tessary_editor::LockedSingleton<SelfAsking>::shared();
    EXPECT_EQ(nullptr, holder.peek());
    auto* made = holder.get([] { return new SelfAsking(); });
    EXPECT_EQ(nullptr, made->inner);
    EXPECT_EQ(made, holder.get([] { return new SelfAsking(); }));
    EXPECT_EQ(made, holder.peek());
    holder.forget(made);
    delete made;
    EXPECT_EQ(nullptr, holder.peek());
    auto* again = holder.get([] { return new SelfAsking(); });
    EXPECT_NE(nullptr, again);
    holder.forget(again);
    delete again;
}
