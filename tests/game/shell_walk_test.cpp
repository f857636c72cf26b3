/*
 * Lets walkThroughShell lead a fresh Child through the shell, and expects nothing to be traced as
 * missing.
 */
#include "support/shell_walk.h"

#include <gmock/gmock.h>

namespace daycare {
namespace {

TEST(WholeGame, TheShellLeadsIntoARealActivityAndOutAgain) {
  Child child(Driver::Options{});
  EXPECT_TRUE(walkThroughShell(child)) << "stuck at: " << child.currentStep();
  EXPECT_THAT(child.texts(Trace::Kind::kMissing), testing::IsEmpty());
}

}  // namespace
}  // namespace daycare
