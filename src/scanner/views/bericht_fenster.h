#pragma once
// The titled window of one wrong-result report. It stays above ordinary windows, is not deleted when
// it closes (its owner, the lookup, replaces it with the next report's window), and closes itself
// once the mail program took the report.

#include <QDialog>

#include "scanner/bericht_model.h"

namespace scanner {

class BerichtAnsicht;

class BerichtFenster : public QDialog {
    Q_OBJECT
public:
    explicit BerichtFenster(Fehlerbericht bericht, BerichtWirkungen wirkungen = {},
                            std::string supportAdresse = scanner::supportAdresse());

    BerichtModel& model() { return model_; }
    BerichtAnsicht& ansicht() { return *ansicht_; }

private:
    BerichtModel model_;
    BerichtAnsicht* ansicht_ = nullptr;
};

}  // namespace scanner
