#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillbarn {

// The freedesktop appearance setting `color-scheme`: 0 no preference, 1 prefer dark, 2 prefer
// light. Absent when no settings portal answered.
using PortalColourScheme = std::optional<std::uint32_t>;

// Whether the desktop asks for a dark look: the portal's setting when it states a preference,
// else GTK's own (the dark variant asked for, or a theme whose name ends in "-dark").
bool desktopPrefersDark(PortalColourScheme portal, bool gtkPrefersDark,
                        std::string_view gtkThemeName);

}  // namespace quillbarn
