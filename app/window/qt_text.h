// The program's UTF-8 texts as Qt strings.
#pragma once

#include <QString>
#include <string_view>

namespace krb::window {

inline QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace krb::window
