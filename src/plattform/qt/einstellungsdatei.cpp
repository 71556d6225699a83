#include "plattform/qt/einstellungsdatei.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>

namespace plattform::einstellungsdatei {

namespace {

QSettings::SettingsMap werteVon(const QJsonObject& objekt) {
    QSettings::SettingsMap werte;
    for (auto it = objekt.begin(); it != objekt.end(); ++it) werte.insert(it.key(), it.value().toVariant());
    return werte;
}

bool leerraum(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the members of the outer object that stand whole before `grenze` end: at the comma after
// the last of them, or at the object's closing brace. 0 when not one member is whole. The parser
// has read everything before `grenze` without fault, so strings, escapes and nesting are all that
// need following here; the prefix found is parsed again by the real parser before it counts.
qsizetype ganzeMitgliederEnde(const QByteArray& json, qsizetype grenze) {
    grenze = std::min(grenze, json.size());
    qsizetype i = 0;
    while (i < grenze && leerraum(json[i])) ++i;
    if (i >= grenze || json[i] != '{') return 0;
    int tiefe = 1;
    bool imText = false;
    bool maskiert = false;
    qsizetype ende = 0;
    for (++i; i < grenze; ++i) {
        const char c = json[i];
        if (imText) {
            if (maskiert)
                maskiert = false;
            else if (c == '\\')
                maskiert = true;
            else if (c == '"')
                imText = false;
            continue;
        }
        switch (c) {
            case '"':
                imText = true;
                break;
            case '{':
            case '[':
                ++tiefe;
                break;
            case '}':
            case ']':
                if (--tiefe == 0) return i;
                break;
            case ',':
                if (tiefe == 1) ende = i;
                break;
            default:
                break;
        }
    }
    return ende;
}

}  // namespace

Inhalt lesen(const QByteArray& json) {
    Inhalt inhalt;
    if (json.trimmed().isEmpty()) return inhalt;
    QJsonParseError fehler;
    const QJsonDocument ganz = QJsonDocument::fromJson(json, &fehler);
    if (fehler.error == QJsonParseError::NoError && ganz.isObject()) {
        inhalt.werte = werteVon(ganz.object());
        return inhalt;
    }
    inhalt.beschaedigt = true;
    // Whole JSON of another kind than an object has no values to offer.
    if (fehler.error == QJsonParseError::NoError) return inhalt;
    const qsizetype ende = ganzeMitgliederEnde(json, fehler.offset);
    if (ende == 0) return inhalt;
    const QJsonDocument teil = QJsonDocument::fromJson(json.left(ende) + '}', &fehler);
    if (fehler.error == QJsonParseError::NoError && teil.isObject()) inhalt.werte = werteVon(teil.object());
    return inhalt;
}

QByteArray schreiben(const QSettings::SettingsMap& werte) {
    QJsonObject objekt;
    for (auto it = werte.begin(); it != werte.end(); ++it) objekt.insert(it.key(), QJsonValue::fromVariant(it.value()));
    return QJsonDocument(objekt).toJson(QJsonDocument::Indented);
}

void beschaedigteAufbewahren(const QString& datei, const QByteArray& inhalt, qsizetype gelesen) {
    const QString kopie = datei + QStringLiteral(".beschaedigt");
    QSaveFile ziel(kopie);
    const bool aufbewahrt = ziel.open(QIODevice::WriteOnly) && ziel.write(inhalt) == inhalt.size() && ziel.commit();
    const QString werte = gelesen == 1 ? QStringLiteral("1 Wert") : QStringLiteral("%1 Werte").arg(gelesen);
    const QString verbleib =
        aufbewahrt ? QStringLiteral(
                         "eine Kopie liegt unter %1, die Datei selbst wird erst bei der nächsten Änderung "
                         "neu geschrieben")
                         .arg(kopie)
                   : QStringLiteral("keine Kopie unter %1 möglich (%2)").arg(kopie, ziel.errorString());
    qWarning().noquote()
        << QStringLiteral("Einstellungen: %1 ist beschädigt, %2 daraus gelesen; %3").arg(datei, werte, verbleib);
}

}  // namespace plattform::einstellungsdatei
