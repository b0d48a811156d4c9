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
void writeTemporaryWorksPlan(Chapter& chapter);    // 仮設計画
void writeDeliveryPlanGeneral(Chapter& chapter);   // 機器搬入計画(一般事項)
void writeDeliveryPlanHeavy(Chapter& chapter);     // 機器搬入計画(重量物)
void writeFilingsToAuthorities(Chapter& chapter);  // 官公庁届出書類一覧表
void writeWorkDivision(Chapter& chapter);          // 工事区分確認表
void writeMainMaterials(Chapter& chapter);         // 主要資材メーカーリスト
void writeShopDrawingSchedule(Chapter& chapter);   // 施工図作成予定表
void writeSafetyManagement(Chapter& chapter);      // 安全管理
void writeEmergencyContacts(Chapter& chapter);     // 緊急連絡体制
void writeInspectionPlan(Chapter& chapter);        // 検査計画
void writeHandoverPlan(Chapter& chapter);          // 引渡計画

}  // namespace krb::chapters
