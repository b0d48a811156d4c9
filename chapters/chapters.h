// The chapter sheet writers, one source file each.
#pragma once

#include "chapters/chapter.h"

namespace krb::chapters {

void writeEquipmentOutline(Chapter& chapter);  // 設備概要
void writeOverallSchedule(Chapter& chapter);   // 全体工程表
void writeSafetyManagement(Chapter& chapter);   // 安全管理
void writeEmergencyContacts(Chapter& chapter);  // 緊急連絡体制
void writeInspectionPlan(Chapter& chapter);     // 検査計画
void writeHandoverPlan(Chapter& chapter);       // 引渡計画

}  // namespace krb::chapters
