#include "chapters/chapters.h"

namespace krb::chapters {

void writeOverallSchedule(Chapter&) {}

}  // namespace krb::chapters
