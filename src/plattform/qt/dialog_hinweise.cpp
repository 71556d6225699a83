/*
 * Builds a fresh message box for each call and blocks in exec() until the user answers. The title
 * goes into the box's main text, not the window title, and the text below it.
 */
#include "plattform/qt/dialog_hinweise.h"

#include <QMessageBox>
#include <QPushButton>

namespace plattform {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

bool DialogHinweise::fragen(const std::string& titel, const std::string& text, const std::string& ersterKnopf,
                            const std::string& zweiterKnopf) {
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setText(q(titel));
    box.setInformativeText(q(text));
    auto* erster = box.addButton(q(ersterKnopf), QMessageBox::AcceptRole);
    box.addButton(q(zweiterKnopf), QMessageBox::RejectRole);
    box.setDefaultButton(erster);
    box.activateWindow();
    box.raise();
    box.exec();
    // Escape or closing the box does not click `erster`, so both count as the second answer.
    return box.clickedButton() == erster;
}

void DialogHinweise::melden(const std::string& titel, const std::string& text) {
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(q(titel));
    box.setInformativeText(q(text));
    box.exec();
}

}  // namespace plattform
