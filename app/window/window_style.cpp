/*
 * Maps screens and tile names to colours, picks the fonts and applies both to widgets. The set
 * functions copy a widget's palette or font, change some entries and put it back, so calls can
 * follow one another without undoing earlier settings.
 */
#include "app/window/window_style.h"

#include <QFontDatabase>

namespace krb::window::style {

QFont windowFont() {
    QFont font;
    font.setFamilies({gothicFamily()});
    font.setPixelSize(kFontPixels);
    return font;
}

QString gothicFamily() {
    // Looked up once, at the first call, and kept. The first installed candidate wins.
    // QFontDatabase needs the application object, so this must not run before it exists.
    static const QString family = [] {
        for (const char* candidate : {"Noto Sans CJK JP", "Noto Sans JP", "IPAGothic", "VL Gothic", "Yu Gothic UI", "Meiryo UI"})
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

void setText(QWidget* widget, const QColor& text, bool bold) {
    QPalette p = widget->palette();
    // Labels draw with WindowText and buttons with ButtonText; setting both serves either kind.
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    widget->setPalette(p);
    // False leaves the font as it is and does not take bold away.
    if (bold) {
        QFont f = widget->font();
        f.setBold(true);
        widget->setFont(f);
    }
}

// The palette is read again after setText(), so the background is added to the new text colour.
// The padding applies left and right; above and below it is 1 pixel.
void setTile(QLabel* label, const QColor& background, const QColor& text, bool bold, int padding) {
    setText(label, text, bold);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, background);
    label->setPalette(p);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(padding, 1, padding, 1);
}

void setFrame(QFrame* frame, const QColor& background) {
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, background);
    frame->setPalette(p);
    frame->setAutoFillBackground(true);
}

void setFieldLook(QWidget* field, Screen screen) {
    if (screen != Screen::JobInfo) return;
    // Built at the first such field and shared by the later ones.
    static const QFont font = [] {
        QFont f;
        f.setFamilies({gothicFamily()});
        f.setPixelSize(kJobInfoFieldPixels);
        return f;
    }();
    field->setFont(font);
}

}  // namespace krb::window::style
