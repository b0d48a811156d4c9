// User bytes quoted in a message: a file's line, a --set value, a path. A
// terminal would act on control characters (an escape sequence retitles the
// window or clears the screen), so they are shown as \x1b, \u009b instead.
#pragma once

#include <string>
#include <string_view>

namespace krb::text {

// The text with every control character (C0 but the line break and the tab,
// DEL, C1) and every byte that is not UTF-8 written out as an escape. Text
// without them comes back as it was.
std::string shownEscaped(std::string_view bytes);

}  // namespace krb::text
