// Captions of the window's own buttons, menu and title bar.
#pragma once

namespace krb::window::text {

inline constexpr const char* kWindowCaption = "Kanrobe 【Ver1.00】";  // window caption
inline constexpr const char* kTitle = "施工計画書の基本情報作成画面";  // title of the title bar
inline constexpr const char* kJobInfo = "工事情報";  // Button1
inline constexpr const char* kBasicInfo = "基本情報";  // Button133
inline constexpr const char* kOutline1 = "設備概要書(1)";  // Button129
inline constexpr const char* kOutline2 = "設備概要書(2)";  // Button131
inline constexpr const char* kExport = "エクセル変換";  // Button128
inline constexpr const char* kPdf = "PDF変換";  // beside it and in the menu
inline constexpr const char* kClose = "閉じる";  // Button127 and the menu item
inline constexpr const char* kFileMenu = "ファイル";  // the menu
inline constexpr const char* kOpen = "開く";  // menu item
inline constexpr const char* kSave = "保存";  // menu item
inline constexpr const char* kCredit = "Kanrobe Ver1.00  施工計画書 作成支援";  // foot of the job screen
inline constexpr const char* kSaveSettings = "基本情報保存";  // Button4

}  // namespace krb::window::text
