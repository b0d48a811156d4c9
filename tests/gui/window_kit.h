// What the window's tests share: the application set up as the program has
// it (Japanese texts, and Qt's own dialogs, which a test can answer), and
// the window's widgets found by name.
#pragma once

#include <QApplication>
#include <QWidget>
#include <QtTest>

#include "app/window/messages.h"

// From a test's initTestCase.
inline void setUpWindowTests() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(krb::window::useJapanese(*qApp));
}

// A test cannot go on without the widget it names.
template <class W>
W* widget(QWidget& window, const char* name) {
    auto* w = window.findChild<W*>(name);
    if (!w) qFatal("no widget %s", name);
    return w;
}
