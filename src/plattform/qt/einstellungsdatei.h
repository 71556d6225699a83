#pragma once
// The settings file on disk: one JSON object of values. A file that a crash, a full disk or a hand
// edit left damaged still holds the user's guide progress, history and choices, so it is read as far
// as it is whole and kept beside the new one instead of being written over.

#include <QByteArray>
#include <QSettings>
#include <QString>

namespace plattform::einstellungsdatei {

struct Inhalt {
    QSettings::SettingsMap werte;
    // The bytes were not one whole JSON object: `werte` holds the members that stand whole before
    // the first fault.
    bool beschaedigt = false;
};

Inhalt lesen(const QByteArray& json);
QByteArray schreiben(const QSettings::SettingsMap& werte);

// Keeps the damaged bytes beside the file as `<datei>.beschaedigt` (one copy, the newest, replacing
// an older one) and says in one log line what became of both files and how many values were read.
void beschaedigteAufbewahren(const QString& datei, const QByteArray& inhalt, qsizetype gelesen);

}  // namespace plattform::einstellungsdatei
