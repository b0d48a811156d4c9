// What the window benchmarks wait for: a widget's next paint.
#pragma once

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

// Runs the event loop until `widget` has painted.
inline void waitForPaint(QWidget* widget) {
    struct PaintSeen : QObject {
        QEventLoop loop;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) QTimer::singleShot(0, &loop, &QEventLoop::quit);
            return false;
        }
    } seen;
    widget->installEventFilter(&seen);
    widget->update();
    seen.loop.exec();
    widget->removeEventFilter(&seen);
}
