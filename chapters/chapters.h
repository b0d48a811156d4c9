// The chapter sheet writers, one source file each.
#pragma once

#include "chapters/chapter.h"

namespace krb::chapters {

void writeGeneralProvisions(Chapter& chapter);     // 総則
void writeProjectOutline(Chapter& chapter);        // 工事概要
void writeEquipmentOutline(Chapter& chapter);      // 設備概要
void writeSupervisionStructure(Chapter& chapter);  // 工事監理体制
void writeManagementStructure(Chapter& chapter);   // 施工管理体制
void writeOverallSchedule(Chapter& chapter);       // 全体工程表

}  // namespace krb::chapters
