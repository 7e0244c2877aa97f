/*
 * Checks that copyExamplePlan writes the given bytes under the first free example name in a
 * folder, leaves earlier copies alone, and gives nothing when the folder cannot be made.
 */
#include "presenters/ExamplePlan.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

TEST(ExamplePlanTest, EachCopyTakesAFreeNameAndKeepsTheOthers) {
    test::TempDir dir;
    const auto folder = dir.path() / "Documents";
    const auto first = copyExamplePlan("plan bytes", folder);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, folder / "example.ret");
    // The user's edit to the first copy has to survive, so the second call must pick example-2.ret
    // rather than overwrite.
    dir.write("Documents/example.ret", "changed by the user");
    const auto second = copyExamplePlan("plan bytes", folder);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, folder / "example-2.ret");
    EXPECT_EQ(dir.read("Documents/example.ret"), "changed by the user");
    EXPECT_EQ(dir.read("Documents/example-2.ret"), "plan bytes");
}

TEST(ExamplePlanTest, AFolderThatCannotBeMadeGivesNothing) {
    test::TempDir dir;
    dir.write("file", "");
    // A plain file sits where the parent folder would go, so Documents cannot be created.
    EXPECT_FALSE(copyExamplePlan("plan bytes", dir.file("file") / "Documents"));
}

} // namespace
} // namespace azodiva
