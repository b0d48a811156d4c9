// The chapter sheet writers, one source file each.
#pragma once

#include "chapters/chapter.h"

namespace krb::chapters {

void writeEquipmentOutline(Chapter& chapter);  // 設備概要
void writeOverallSchedule(Chapter& chapter);   // 全体工程表

}  // namespace krb::chapters
