/*
 * Chooses between dark and light: a portal value of 1 or 2 settles it, and anything else, an
 * absent value included, leaves it to GTK's flag or theme name.
 */
#include "theme_choice.h"

#include <algorithm>
#include <cctype>

namespace quillbarn {

namespace {

bool endsInDark(std::string_view name) {
  constexpr std::string_view suffix = "-dark";
  if (name.size() < suffix.size()) return false;
  const std::string_view tail = name.substr(name.size() - suffix.size());
  // Only the name is lowered, so the suffix must stay in lower case.
  return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

}  // namespace

bool desktopPrefersDark(PortalColourScheme portal, bool gtkPrefersDark,
                        std::string_view gtkThemeName) {
  if (portal == 1u) return true;
  if (portal == 2u) return false;
  return gtkPrefersDark || endsInDark(gtkThemeName);
}

}  // namespace quillbarn
