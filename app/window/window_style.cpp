#include "app/window/window_style.h"

#include <QFontDatabase>

namespace krb::window::style {

QFont windowFont() {
    QFont font;
    font.setFamilies({"DejaVu Sans", gothicFamily()});
    font.setPixelSize(kFontPixels);
    return font;
}

QString gothicFamily() {
    static const QString family = [] {
        for (const char* candidate : {"Noto Sans CJK JP", "Noto Sans JP", "IPAGothic", "VL Gothic"})
            if (QFontDatabase::hasFamily(candidate)) return QString(candidate);
        return QString("Sans Serif");
    }();
    return family;
}

QColor tileColour(std::string_view tile) {
    if (tile == "navy") return kNavy;
    if (tile == "teal") return kTeal;
    if (tile == "darkgreen") return kDarkGreen;
    return {};
}

QColor headingTile(Screen screen) {
    if (screen == Screen::Outline1) return kNavy;
    if (screen == Screen::Outline2) return kDarkGreen;
    return {};
}

bool inlineHeadings(Screen screen) { return screen == Screen::Outline1 || screen == Screen::Outline2; }

QColor frameColour(Screen screen) {
    return screen == Screen::Outline1 || screen == Screen::Outline2 ? kMoneyGreen : kCream;
}

QString colours(const QColor& background, const QColor& text) {
    return QString("background-color: %1; color: %2;").arg(background.name(), text.name());
}

}  // namespace krb::window::style
