#pragma once
// The content of the report window: the captured image (a clipboard lookup has none), the
// description field, the report text as it would be saved now, and the row with the message and
// the buttons.

#include <QWidget>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace scanner {

class BerichtModel;
class Ordnername;

class BerichtAnsicht : public QWidget {
    Q_OBJECT
public:
    BerichtAnsicht(BerichtModel& model, std::function<void()> schliessen, QWidget* eltern = nullptr);

    // "Per E-Mail senden …": the window's default button, so that Return presses it.
    QPushButton* sendenKnopf() const { return senden_; }

private:
    void zeileAktualisieren();
    void textAktualisieren();

    BerichtModel& model_;
    std::function<void()> schliessen_;
    QPlainTextEdit* beschreibung_ = nullptr;
    QPlainTextEdit* berichtstext_ = nullptr;
    QLabel* fehler_ = nullptr;
    QPushButton* zeigen_ = nullptr;
    Ordnername* ordnername_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QPushButton* senden_ = nullptr;
};

}  // namespace scanner
