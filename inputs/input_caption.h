// How a user finds an input on the screens: the screen's name and the
// caption that stands by the input. For messages that name an input and for
// the command line's list of inputs.
#pragma once

#include <string>
#include <string_view>

#include "inputs/registry.h"

namespace krb {

// "工事情報", "基本情報", "設備概要書(1)", "設備概要書(2)".
std::string_view screenName(Screen screen);

// The input's label with its blanks and line breaks made single blanks. An
// input without a label takes the caption it stands in (Edit214 in the
// overall schedule's box), or "その他設備用 N" in trade block N, or that of
// the input it stands beside with its own unit in brackets ("西暦 (月)"), or
// else its frame's heading.
std::string inputCaption(const Control& control);

// "text", "list", "box", "option" or "lines".
std::string_view kindName(Kind kind);

}  // namespace krb
