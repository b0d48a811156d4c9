#include "chapters/chapters.h"

namespace krb::chapters {

void writeEquipmentOutline(Chapter&) {}

}  // namespace krb::chapters
