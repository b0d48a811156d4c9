#include "app/window/display_failure.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "text/shown_text.h"

namespace krb::window {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category, file, function, text;
    int line;
};
std::vector<HeldMessage> held;

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, context.file, context.function, message, context.line});
        return;
    }
    // The plugin's own warning says what failed ("could not connect to display :99");
    // Qt's closing advice to reinstall does not apply.
    const QString why = held.empty() ? message.section('\n', 0, 0) : held.front().text;
    sayNoDisplay(why.simplified().toStdString());
    std::_Exit(1);
}

}  // namespace

void sayNoDisplay(const std::string& why) {
    std::fprintf(stderr,
                 "kanrobe: no display to show the window on (%s); kanrobe --export OUT.xlsx and --pdf OUT.pdf work "
                 "without one\n",
                 text::shownEscaped(why).c_str());
    std::fflush(stderr);
}

DisplayFailure::DisplayFailure() : previous_(qInstallMessageHandler(holdOrEnd)) {}

DisplayFailure::~DisplayFailure() {
    qInstallMessageHandler(previous_);
    for (const HeldMessage& m : held) {
        const QByteArray category = m.category.toUtf8(), file = m.file.toUtf8(), function = m.function.toUtf8();
        const QMessageLogContext context(file.constData(), m.line, function.constData(), category.constData());
        if (previous_) previous_(m.type, context, m.text);
        else qt_message_output(m.type, context, m.text);
    }
    held.clear();
}

}  // namespace krb::window
