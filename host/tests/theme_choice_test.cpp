#include "theme_choice.h"

#include <gtest/gtest.h>

namespace quillbarn {
namespace {

struct ThemeCase {
  PortalColourScheme portal;
  bool gtkPrefersDark;
  const char* gtkThemeName;
  bool dark;
};

class ThemeChoiceTest : public testing::TestWithParam<ThemeCase> {};

TEST_P(ThemeChoiceTest, PortalFirstThenGtk) {
  const ThemeCase& c = GetParam();
  EXPECT_EQ(desktopPrefersDark(c.portal, c.gtkPrefersDark, c.gtkThemeName), c.dark);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThemeChoiceTest,
    testing::Values(
        // A stated preference of the portal wins over anything GTK says.
        ThemeCase{1u, false, "Adwaita", true}, ThemeCase{2u, true, "Adwaita-dark", false},
        // No preference, an unknown value or no portal at all: GTK decides.
        ThemeCase{0u, false, "Adwaita", false}, ThemeCase{0u, true, "Adwaita", true},
        ThemeCase{7u, false, "Adwaita-dark", true}, ThemeCase{std::nullopt, false, "", false},
        ThemeCase{std::nullopt, false, "Yaru-Dark", true},
        ThemeCase{std::nullopt, false, "dark", false},
        ThemeCase{std::nullopt, false, "Darkroom", false},
        ThemeCase{std::nullopt, false, "Adwaita-darker", false}));

}  // namespace
}  // namespace quillbarn
