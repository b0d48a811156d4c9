// What the document date puts between the brackets of the backup's name,
// job[...].bak: a name of one day, and one that stays inside the job's folder
// and is safe on every system whatever was typed.
#pragma once

#include <string>
#include <string_view>

namespace krb::files {

// Year, month and day as typed (Edit90, Edit91, Edit92):
// - a date is joined as typed (2024/7/15 gives 2024715) unless the short
//   form could be read as another day: then month and day take two digits
//   each (2024/1/11 gives 20240111, 2024/11/1 gives 20241101);
// - any other text is kept where its characters are safe in a file name
//   everywhere, and the rest (separators, ":", ".", "*?"<>|", "%", control
//   characters) written as %XX; a long one is cut short and ends in a
//   checksum of the whole, so that the name still fits.
std::string backupDate(std::string_view year, std::string_view month, std::string_view day);

}  // namespace krb::files
