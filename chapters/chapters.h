// The chapter sheet writers, one source file each.
#pragma once

#include "chapters/chapter.h"

namespace krb::chapters {

void writeEquipmentOutline(Chapter& chapter);  // 設備概要
void writeOverallSchedule(Chapter& chapter);   // 全体工程表
void writeTemporaryWorksPlan(Chapter& chapter);   // 仮設計画
void writeDeliveryPlanGeneral(Chapter& chapter);  // 機器搬入計画(一般事項)
void writeDeliveryPlanHeavy(Chapter& chapter);    // 機器搬入計画(重量物)

}  // namespace krb::chapters
