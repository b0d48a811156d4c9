#include "app/window/field_events.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace krb::window {

FieldEvents::FieldEvents(Form& form, std::string name, QObject* parent)
    : QObject(parent), form_(form), name_(std::move(name)) {}

bool FieldEvents::producesCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    // Delete and Tab carry a text on some platforms but put nothing into the field.
    return text != QChar(0x7f) && text != QChar('\t') && event.key() != Qt::Key_Delete &&
           event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab;
}

bool FieldEvents::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        form_.keyDown(name_);
        if (producesCharacter(key)) form_.keyPress(name_);
        break;
    }
    case QEvent::MouseButtonPress:
        pressedInside_ = true;
        break;
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        const bool click = pressedInside_ && qobject_cast<QWidget*>(watched)->rect().contains(mouse.position().toPoint());
        pressedInside_ = false;
        form_.mouseUp(name_);
        if (click) form_.click(name_);
        break;
    }
    case QEvent::MouseButtonDblClick:
        watched->setProperty(kUserGesture, true);
        form_.doubleClick(name_);
        watched->setProperty(kUserGesture, false);
        break;
    default:
        break;
    }
    return false;
}

}  // namespace krb::window
