// Captions and messages of the window's own buttons, menus, title bar and
// message boxes.
#pragma once

namespace krb::window::text {

// QString reads a const char* as UTF-8, so these literals have to stay in that encoding. The
// workbook viewer also uses this caption as the title of its message box.
inline constexpr const char* kWindowCaption = "Kanrobe 【Ver1.00】";  // window caption
inline constexpr const char* kTitle = "施工計画書の基本情報作成画面";  // title of the title bar
inline constexpr const char* kExport = "エクセル変換";  // Button128
inline constexpr const char* kPdf = "PDF変換";  // beside it and in the menu
inline constexpr const char* kClose = "閉じる";  // Button127 and the menu item
inline constexpr const char* kFileMenu = "ファイル";  // the menu
inline constexpr const char* kOpen = "開く";  // menu item
inline constexpr const char* kSave = "保存";  // menu item
// The version is written out here, in kWindowCaption and in the heading of kAboutText, apart from
// kVersion, so a new number has to be entered in each of them.
inline constexpr const char* kCredit = "Kanrobe Ver1.00  施工計画書 作成支援";  // foot of the job screen
inline constexpr const char* kSaveSettings = "基本情報保存";  // Button4

// What a desktop program has besides.
inline constexpr const char* kVersion = "1.00";
inline constexpr const char* kNewJob = "新規";  // title while the job has no project file
inline constexpr const char* kSaveAs = "名前を付けて保存";
inline constexpr const char* kRecentFiles = "最近使ったファイル";
inline constexpr const char* kNoRecentFiles = "(なし)";
inline constexpr const char* kHelpMenu = "ヘルプ";
inline constexpr const char* kAbout = "バージョン情報";
inline constexpr const char* kGuide = "使い方ガイド";
// %1 marks the place of a value that QString::arg fills in; shown without arg, the text would
// print the marker itself.
inline constexpr const char* kSettingsFileIs = "設定ファイル: %1";
inline constexpr const char* kSaved = "保存しました: %1";
// Qt's file dialog takes the pattern from the brackets; the words before it are only for the
// reader.
inline constexpr const char* kProjectFilter = "施工計画書の工事ファイル (*.kpl)";
// The pattern has to agree with workbookSaveQuestion(), which adds the same ending where it is
// absent: plan becomes plan.xlsx, while Plan.XLSX is kept.
inline constexpr const char* kWorkbookFilter = "Excel ブック (*.xlsx)";

inline constexpr const char* kAskSaveChanges = "%1 への変更を保存しますか？";
inline constexpr const char* kUnsavedLost = "保存しないと、前回の保存の後の変更は失われます。";
inline constexpr const char* kDontSave = "保存しない";
inline constexpr const char* kCancel = "キャンセル";
inline constexpr const char* kJobNameNeeded = "工事名が空です。保存するには、工事情報の「工事名」を入力してください。";
inline constexpr const char* kReplaceFile = "%1 は既にあります。\n上書きしますか？";
// saveAndOpenWorkbook() fills in the file name without its folder and puts the reason on the next
// line.
inline constexpr const char* kCannotSave = "%1 を保存できませんでした。";
inline constexpr const char* kCannotOpen = "%1 を開けませんでした。";
inline constexpr const char* kJobKept = "開いていた工事はそのままです。";
inline constexpr const char* kNewJobInstead = "新規の工事で始めます。";
inline constexpr const char* kFileMissing = "%1 が見つかりません。移動または削除された可能性があります。";
// Why a file could not be read or written.
inline constexpr const char* kCause = "原因: %1。";
inline constexpr const char* kSeeDetails = "原因は「詳細」に示します。";
// This text and the next two have no full stop, so that they fit into kCause, which closes the
// sentence after its %1.
inline constexpr const char* kIsFolder = "ファイルではなくフォルダーです";
inline constexpr const char* kNotRegularFile = "普通のファイルではありません (デバイスや名前付きパイプなど)";
// Has a marker of its own, the limit in megabytes, to be filled before the text goes into kCause;
// otherwise a %1 is left over in the finished sentence.
inline constexpr const char* kTooLarge = "ファイルが大きすぎます (%1 MB まで)";
// A job another window holds, or changed on the disk by another program.
inline constexpr const char* kReadOnly = "読み取り専用";
// Four values in one sentence. Filled by one arg call after another, a file name that contains %2
// would be taken for the next marker; a single arg call with all four values fills them in one
// pass.
inline constexpr const char* kLockedBy = "%1 は、%2 さん (%3) が %4 から編集中です。";
// Here %2 is the lock file, while in kLockedBy it is the person, so the two texts need different
// arguments.
inline constexpr const char* kLockedByUnknown = "%1 は、ほかの人が編集中です (ロックファイル %2)。";
inline constexpr const char* kOpenReadOnlyHint = "読み取り専用で開くと、保存するときは別の名前を付けて保存します。";
inline constexpr const char* kLockLeftBehind =
    "このロックは残されたもののようです (編集していたプログラムが終わっているか、ロックの後でファイルが保存されています)。";
inline constexpr const char* kOpenReadOnly = "読み取り専用で開く";
inline constexpr const char* kBreakLock = "ロックを解除して開く";
// Warns that changes of someone still editing may be lost, so it has to be asked before the lock
// is removed.
inline constexpr const char* kAskBreakLock =
    "%1 のロックを解除しますか？\nまだ編集中の人がいると、その人の変更と重なって、どちらかの変更が失われるおそれがあります。";
inline constexpr const char* kCannotBreakLock = "%1 のロックを解除できませんでした。";
// The markers have the same meaning as the first three of kLockedBy, but there is no %4.
inline constexpr const char* kSaveOverLocked =
    "%1 は、%2 さん (%3) が編集中のため、上書きできません。別の名前で保存してください。";
inline constexpr const char* kChangedOnDisk =
    "%1 は、開いた後 (または前回の保存の後) に、ほかの人かほかのプログラムによって変更されています。";
inline constexpr const char* kChangedOnDiskHint = "上書きすると、その変更は失われます。";
inline constexpr const char* kOverwrite = "上書き";
// Reads the same as kSaveUnderOtherName, but that one is quoted in kCloseAndRetry and this one is
// not tied to another text.
inline constexpr const char* kSaveElsewhere = "別名で保存";
// Recovery of a job left unsaved by a window that ended.
inline constexpr const char* kRecoveryOffer = "前回、保存されないまま終わった工事があります。復元しますか？";
// Three lines in one text. For a job without a name or a file, kNoJobName and kNeverSaved fit in
// as %1 and %2; their brackets set them apart from real names.
inline constexpr const char* kRecoveryDetails = "工事名: %1\nファイル: %2\n時刻: %3";
inline constexpr const char* kNoJobName = "(工事名なし)";
inline constexpr const char* kNeverSaved = "(保存されていない新規の工事)";
inline constexpr const char* kRestore = "復元";
inline constexpr const char* kDiscard = "破棄";
inline constexpr const char* kLater = "後で";
// The unsaved changes go with the copy, so the question belongs before the deletion.
inline constexpr const char* kAskDiscardCopy = "復元用のコピーを削除します。この工事の保存されていない変更は失われます。よろしいですか？";
inline constexpr const char* kCannotRestore = "復元用のコピー %1 を読めませんでした。";
// 入力チェック: what the export would refuse.
inline constexpr const char* kCheck = "入力チェック";
inline constexpr const char* kCheckAgain = "もう一度チェック";
// Meant for a count of 1 or more; kNothingRefused is the wording for none. The second sentence
// promises that a double click on a row leads to its field, so it suits only a list that does
// this.
inline constexpr const char* kRefusedValues =
    "エクセル変換で使えない値が %1 件あります。行をダブルクリックすると、その入力欄へ移ります。";
inline constexpr const char* kNothingRefused = "エクセル変換で使えない値はありません。";
inline constexpr const char* kFileEmpty = "ファイルが空です。";
inline constexpr const char* kEndsEarly = "%1 行目でファイルが終わっていて、最後の値まで読めませんでした。";
// %1 is the line number and %2 the text found there, so that the reader can look it up in the
// file.
inline constexpr const char* kCountNotWholeNumber = "%1 行目の「%2」が、行数を表す整数ではありません。";
// A file another program has open (the spreadsheet program showing the workbook).
inline constexpr const char* kFileInUse = "%1 は使用中のため、保存できませんでした。";
// Needs the name of the program; kOpenInAnother says the same without one.
inline constexpr const char* kOpenIn = "%1 で開かれています。";
inline constexpr const char* kOpenInAnother = "ほかのプログラムで開かれています。";
// Quotes the captions kRetry and kSaveUnderOtherName word for word, so a change to either has to
// be made here too. %1 is the name the workbook would get instead.
inline constexpr const char* kCloseAndRetry =
    "そのプログラムでファイルを閉じてから「再試行」を押すか、「別名で保存」で %1 として保存してください。"
    "元のファイルはそのままです。";
inline constexpr const char* kSaveUnderOtherName = "別名で保存";
inline constexpr const char* kRetry = "再試行";
inline constexpr const char* kCheckFolder = "保存先のフォルダーに書き込めるか、ディスクに空きがあるか確かめてください。";
inline constexpr const char* kSettingsSaved = "基本情報を保存しました。次の起動から読み込まれます。\n\n%1";
inline constexpr const char* kSettingsNotRead =
    "基本情報ファイルは読み込みに失敗しています。保存すると、読めなかった内容は失われます。上書きしてよろしいですか？";
inline constexpr const char* kCannotReadSettings = "設定ファイル %1 を読み込めませんでした。";
inline constexpr const char* kGoingOnWithWhatWasRead = "読めたところまでの値で続けます。";
inline constexpr const char* kCannotSaveSettings = "設定ファイル %1 に基本情報を保存できませんでした。";
inline constexpr const char* kUnexpectedError = "処理の途中でエラーがありました。";
// Asks instead of refusing, because a book with only the cover and the contents can still be made.
inline constexpr const char* kNoChapterTicked =
    "基本情報の「もくじ」で章が一つも選ばれていません。\n表紙と目次だけのブックを作りますか？";
// tellWhereItIs() fills in the whole path with the system's own separators. It stands on a line of
// its own, in a box whose text can be selected with the mouse.
inline constexpr const char* kWorkbookNotOpened =
    "ブックを保存しましたが、開くプログラムが見つかりませんでした。\n"
    "表計算ソフト (LibreOffice Calc など) で次のファイルを開いてください。\n\n%1";
inline constexpr const char* kPdfNotOpened =
    "PDFを保存しましたが、表示できるソフトが見つかりませんでした。\n"
    "PDFを表示できるソフトで次のファイルを開いてください。\n\n%1";
// An extra button in that same box. It opens the folder that holds the file, and if nothing can
// open the folder either, no further message follows.
inline constexpr const char* kOpenFolder = "フォルダーを開く";
inline constexpr const char* kGuideMissing =
    "使い方ガイドが見つかりませんでした。\nKanrobe をインストールし直すと、ガイドも入ります。\n\n%1";
inline constexpr const char* kGuideNotOpened =
    "使い方ガイドを開くプログラムが見つかりませんでした。\n"
    "ブラウザー (Firefox など) で次のファイルを開いてください。\n\n%1";
// Rich text: the lines end with br tags, since a newline would show as a mere space. The inserted
// values are read as markup too.
inline constexpr const char* kAboutText =
    "<b>Kanrobe 【Ver1.00】</b><br>施工計画書 作成支援<br><br>バージョン %1<br>%2<br>Qt %3";

// The preview of the printed pages, and printing.
inline constexpr const char* kPreview = "プレビュー";  // beside the four screens' buttons, and the menu item
inline constexpr const char* kPrint = "印刷...";  // the menu item and the preview's button
inline constexpr const char* kPreviousPage = "< 前へ";
inline constexpr const char* kNextPage = "次へ >";
// With 3 and 24 it reads 3 / 24 ページ.
inline constexpr const char* kPageOf = "%1 / %2 ページ";
inline constexpr const char* kPageInList = "%1 ページ";
inline constexpr const char* kZoomWholePage = "ページ全体";
inline constexpr const char* kZoomPageWidth = "ページ幅";
// No digit follows the percent sign, so QString::arg does not take it for a marker.
inline constexpr const char* kZoomActual = "100%";
inline constexpr const char* kLayingOut = "ページを作っています...";
inline constexpr const char* kOutOfDate = "入力が変わりました。ページを作り直しています...";
// Ends by asking the reader to correct the inputs that follow, so a list of them has to come after
// it.
inline constexpr const char* kCannotPreview =
    "この入力では施工計画書を作れないため、ページを表示できません。次の入力を直してください。";
inline constexpr const char* kGoToInput = "入力欄へ移動";
inline constexpr const char* kNoPages = "印刷するページがありません。";
inline constexpr const char* kFontMissing = "ページを描くフォントが見つかりませんでした。Kanrobe をインストールし直してください。";
inline constexpr const char* kPrintFailed = "印刷できませんでした。プリンターの設定を確かめてください。";

// Tooltips of the buttons.
inline constexpr const char* kTipJobInfo = "工事名・工事場所・工期・関係者・会社の情報の画面";
inline constexpr const char* kTipBasicInfo = "作る章(もくじ)・総則・工事概要・施工体制の画面";
inline constexpr const char* kTipOutline1 = "受変電・発電・幹線・動力・電灯・防災などの設備の画面";
inline constexpr const char* kTipOutline2 = "電話・放送・時計・テレビ・防犯・インターホン・避雷針の画面";
inline constexpr const char* kTipExport = "施工計画書のブック (.xlsx) を作って保存し、表計算ソフトで開きます";
inline constexpr const char* kTipPdf =
    "施工計画書を印刷したときの姿で PDF にして保存し、PDF ビューアーで開きます";
// The shortcut is only named here, so a change of the key has to be repeated in this text.
inline constexpr const char* kTipPreview = "施工計画書を印刷したときのページを、入力しながら確かめます (Ctrl+F2)";
inline constexpr const char* kTipClose = "Kanrobe を終わります (保存していない変更があれば確かめます)";
inline constexpr const char* kTipColourChart = "色番号の一覧を表示します。色をクリックすると「色No.」に入ります";
// %1 is on a line of its own and has to be filled with the settings file before the tooltip is
// set.
inline constexpr const char* kTipSaveSettings =
    "会社名・営業所名・現場代理人・電話・色No.・設備概要書タイプ・工種・電力会社を\n"
    "設定ファイルに保存し、次の起動から読み込みます。\n%1";
// The 17 is plain text and does not follow the list of chapters; adding or dropping one means
// changing it here.
inline constexpr const char* kTipCheckAll = "17 の章のチェックをまとめて外す/付けます";
inline constexpr const char* kTipChartSwatch = "色No. %1 にする";

// The trade blocks of other-equipment mode.
inline constexpr const char* kTradeBlockCaption = "工種 %1";
inline constexpr const char* kTradeBlockNameHint = "工種名 (例: 空調設備)";
// Shown as a placeholder, so it disappears as soon as the field has text.
inline constexpr const char* kTradeBlockLinesHint = "機器・内容を 1 行に 1 つずつ";
inline constexpr const char* kTipTradeBlockBox = "チェックした工種が設備概要の章に載ります";

}  // namespace krb::window::text
