#pragma once
// "Über Tessaluma": the program's icon, name and version above the credits of `Herkunft`. One
// dialog for the program's life; showing it again brings it forward with fresh credits.

#include <QDialog>

#include "app/herkunft.h"

class QLabel;

namespace app {

class UeberDialog : public QDialog {
public:
    explicit UeberDialog(QWidget* eltern = nullptr);

    void nachweiseSetzen(const std::vector<Herkunft::Abschnitt>& abschnitte);
    QLabel* nachweisFeld() const { return nachweise_; }

private:
    QLabel* nachweise_;
};

}  // namespace app
