// The colours and fonts of the main window.
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <string_view>

#include "inputs/registry.h"

namespace krb::window::style {

inline const QColor kSkyBlue{0xA6, 0xCA, 0xF0};     // window background
inline const QColor kCream{0xFF, 0xFB, 0xF0};       // strips and frames of the project screens
inline const QColor kMoneyGreen{0xC0, 0xDC, 0xC0};  // outline screens, trade blocks, note of the title bar
inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kTeal{0x00, 0x80, 0x80};
inline const QColor kDarkGreen{0x00, 0x60, 0x00};
inline const QColor kGreen{0x00, 0x80, 0x00};
inline const QColor kOlive{0x80, 0x80, 0x00};
inline const QColor kRed{0xE0, 0x00, 0x00};
inline const QColor kYellow{0xFF, 0xFF, 0x00};

inline constexpr int kFontPixels = 11;          // the window's default font
inline constexpr int kJobInfoFieldPixels = 16;  // fields of the job information screen

// The window's default font: the Japanese gothic face at 11 pixels, for
// Latin letters too, so that every text is measured in the face it is drawn in.
QFont windowFont();
// The Japanese gothic face (Noto Sans CJK JP, as printing uses), with fallbacks.
QString gothicFamily();

// The colour of a label tile named in the registry ("navy", "teal",
// "darkgreen"); invalid for a plain caption.
QColor tileColour(std::string_view tile);

// The tile of a screen's top-level frame headings; invalid for plain headings.
QColor headingTile(Screen screen);
// Whether frame headings begin the frame's first row rather than stand above it.
bool inlineHeadings(Screen screen);

// Background of a screen's frames.
QColor frameColour(Screen screen);

// Palettes rather than style sheets: the window has hundreds of widgets and
// style sheets would slow its start.
// Text colour (and weight) of a label or button.
void setText(QWidget* widget, const QColor& text, bool bold = false);
// A label as a tile: coloured background, centred text.
void setTile(QLabel* label, const QColor& background, const QColor& text, bool bold, int padding);
// A frame: etched border, filled background.
void setFrame(QFrame* frame, const QColor& background);
// The fields of a screen: the larger font of the job information screen. The
// fields keep the height their font needs; the screens scroll instead.
void setFieldLook(QWidget* field, Screen screen);

}  // namespace krb::window::style
