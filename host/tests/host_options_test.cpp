/*
 * Checks that options take effect only when --automation stands among the arguments after the
 * program name.
 */
#include "host_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillbarn {
namespace {

HostOptions parse(std::vector<const char*> arguments) { return parseHostOptions(arguments); }

TEST(HostOptionsTest, WithoutAutomationNothingIsRead) {
  EXPECT_FALSE(parse({"quillbarn"}).automation);
  // An empty list has no program name to skip and must still parse.
  EXPECT_FALSE(parse({}).automation);
  const HostOptions ignored = parse({"quillbarn", "--inject-script=/tmp/x.js", "--verbose"});
  EXPECT_FALSE(ignored.automation);
  EXPECT_FALSE(ignored.injectScriptPath);
  // The program name is never an option.
  EXPECT_FALSE(parse({"--automation"}).automation);
}

TEST(HostOptionsTest, AutomationEnablesTheInjectedScript) {
  const HostOptions plain = parse({"quillbarn", "--automation"});
  EXPECT_TRUE(plain.automation);
  EXPECT_FALSE(plain.injectScriptPath);
  // The script comes before the switch here, so the order of the two must not matter.
  const HostOptions before = parse({"quillbarn", "--inject-script=/tmp/clock.js", "--automation"});
  EXPECT_TRUE(before.automation);
  EXPECT_EQ(before.injectScriptPath, "/tmp/clock.js");
  // An empty path counts as no path, and one given as a separate argument is not picked up.
  EXPECT_FALSE(parse({"quillbarn", "--automation", "--inject-script="}).injectScriptPath);
  EXPECT_FALSE(parse({"quillbarn", "--automation", "--inject-script", "/x.js"}).injectScriptPath);
}

}  // namespace
}  // namespace quillbarn
