/*
 * Creates the embedded application and its workbooks, and leads from the sheet interfaces back to
 * the engine's own classes. The application owns the workbooks it adds; callers get plain
 * references to them.
 */
#include "workbook/application.h"

#include "workbook/engine.h"

namespace krb::workbook {

EngineApplication::EngineApplication(int sheetsInNewWorkbook) : sheetsInNewWorkbook_(sheetsInNewWorkbook) {
    if (sheetsInNewWorkbook < 1 || sheetsInNewWorkbook > 255)
        throw sheet::SheetError("sheets in a new workbook: 1 to 255, not " + std::to_string(sheetsInNewWorkbook));
}

sheet::Workbook& EngineApplication::workbooksAdd() {
    // Each workbook is held by pointer, so references handed out earlier stay good when the list
    // grows.
    workbooks_.push_back(std::make_unique<EngineWorkbook>(*this, sheetsInNewWorkbook_));
    return *workbooks_.back();
}

std::unique_ptr<sheet::Application> createApplication() { return std::make_unique<EngineApplication>(); }

std::unique_ptr<sheet::Application> createApplication(int sheetsInNewWorkbook) {
    return std::make_unique<EngineApplication>(sheetsInNewWorkbook);
}

// Casting a pointer gives null for an object of another implementation, which is reported as a
// SheetError instead of std::bad_cast.
template <class Engine, class Interface>
const Engine& inspectAs(const Interface& object) {
    auto* engine = dynamic_cast<const Engine*>(&object);
    if (!engine) throw sheet::SheetError("not an object of the embedded spreadsheet engine");
    return *engine;
}

const EngineWorksheet& inspect(const sheet::Worksheet& s) { return inspectAs<EngineWorksheet>(s); }
const EngineWorkbook& inspect(const sheet::Workbook& b) { return inspectAs<EngineWorkbook>(b); }
const EngineApplication& inspect(const sheet::Application& a) { return inspectAs<EngineApplication>(a); }

}  // namespace krb::workbook
