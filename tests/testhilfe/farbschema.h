#pragma once
// The desktop's colours for a test of widgets: the application palette dark while the object
// lives (light leaves it as it is), restored afterwards.

#include <QApplication>
#include <QPalette>

namespace testhilfe {

class Farbschema {
public:
    explicit Farbschema(bool dunkel) : alt_(QApplication::palette()) {
        if (!dunkel) return;
        QPalette p = alt_;
        p.setColor(QPalette::Window, QColor(30, 30, 30));
        p.setColor(QPalette::WindowText, QColor(230, 230, 230));
        p.setColor(QPalette::Base, QColor(20, 20, 20));
        QApplication::setPalette(p);
    }
    ~Farbschema() { QApplication::setPalette(alt_); }
    Farbschema(const Farbschema&) = delete;
    Farbschema& operator=(const Farbschema&) = delete;

private:
    QPalette alt_;
};

}  // namespace testhilfe
