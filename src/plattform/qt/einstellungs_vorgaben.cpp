/*
 * Keeps typed settings in a JSON file through QSettings with a format of its own. On the way in,
 * einhuellen() wraps a value in an object that names its type; on the way out, auspacken() checks
 * that name against the stored data and yields nothing when they disagree. jsonLesen() and
 * jsonSchreiben() are the callbacks QSettings uses to move the whole map between memory and file.
 * The public methods share one QSettings object and take the same lock before they touch it.
 */
#include "plattform/qt/einstellungs_vorgaben.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QVariantList>
#include <QVariantMap>

#include "plattform/qt/einstellungsdatei.h"

namespace plattform {

namespace {

// Each value is stored as a one-entry object whose key names its type, e.g.
// {"TSHaltedauer": {"zahl": 0.3}, "TSHeimatland": {"text": "lby"}}; a dictionary's entries are
// such objects too: {"woerterbuch": {"keyCode": {"ganzzahl": 20}, "anzeige": {"text": "⌥3"}}}.
const QString text = QStringLiteral("text");
// These names are part of the file format: after a rename, auspacken() no longer recognises values
// stored under the old one.
const QString ganzzahl = QStringLiteral("ganzzahl");
const QString zahl = QStringLiteral("zahl");
const QString wahrheitswert = QStringLiteral("wahrheitswert");
const QString bytes = QStringLiteral("bytes");
const QString textliste = QStringLiteral("textliste");
const QString textkarte = QStringLiteral("textkarte");
const QString woerterbuch = QStringLiteral("woerterbuch");

QString qText(const std::string& s) {
    return QString::fromStdString(s);
}

// A damaged file reads as far as it is whole and is kept beside itself before anything is written
// over it; QSettings then holds what could be read, and writes the file anew only when a value changes.
bool jsonLesen(QIODevice& geraet, QSettings::SettingsMap& werte) {
    const QByteArray json = geraet.readAll();
    einstellungsdatei::Inhalt inhalt = einstellungsdatei::lesen(json);
    if (inhalt.beschaedigt) {
        const auto* datei = qobject_cast<QFile*>(&geraet);
        // Only a file has a name to keep a copy beside. For another device the read fails instead,
        // so the damage does not pass unnoticed.
        if (!datei) return false;
        einstellungsdatei::beschaedigteAufbewahren(datei->fileName(), json, inhalt.werte.size());
    }
    werte.insert(inhalt.werte);
    return true;
}

bool jsonSchreiben(QIODevice& geraet, const QSettings::SettingsMap& werte) {
    return geraet.write(einstellungsdatei::schreiben(werte)) >= 0;
}

QSettings::Format jsonFormat() {
    // The static registers the format once, at the first call; later calls reuse the same number.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("json"), jsonLesen, jsonSchreiben);
    return format;
}

struct Verpacken {
    QVariant operator()(const std::string& s) const { return qText(s); }
    QVariant operator()(long long i) const { return static_cast<qlonglong>(i); }
    QVariant operator()(double d) const { return d; }
    QVariant operator()(bool b) const { return b; }
    // JSON has no type for raw bytes, so they are stored as Base64 text; auspacken() decodes them
    // again.
    QVariant operator()(const basis::Bytes& b) const {
        QByteArray roh(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
        return QString::fromLatin1(roh.toBase64());
    }
    QVariant operator()(const basis::Textliste& l) const {
        QVariantList liste;
        for (const auto& s : l) liste.push_back(qText(s));
        return liste;
    }
    QVariant operator()(const basis::Textkarte& k) const {
        QVariantMap karte;
        for (const auto& [schluessel, wert] : k) karte.insert(qText(schluessel), qText(wert));
        return karte;
    }
    // Defined further down, because it calls einhuellen(), which in turn needs this struct
    // complete.
    QVariant operator()(const basis::Woerterbuch& w) const;
};

const QString& typname(const basis::Vorgabewert& w) {
    // The order must follow the alternatives of basis::Vorgabewert, since index() picks the name.
    // A new alternative needs its name at the same position, or values are stored under a wrong
    // type.
    static const QString namen[] = {text, ganzzahl, zahl, wahrheitswert, bytes, textliste, textkarte, woerterbuch};
    return namen[w.index()];
}

QVariantMap einhuellen(const basis::Vorgabewert& wert) {
    QVariantMap huelle;
    huelle.insert(typname(wert), std::visit(Verpacken{}, wert));
    return huelle;
}

QVariant Verpacken::operator()(const basis::Woerterbuch& w) const {
    QVariantMap eintraege;
    // An entry's value is first widened to a Vorgabewert, so that einhuellen() can wrap it just
    // like a value at the top level.
    for (const auto& [schluessel, wert] : w)
        eintraege.insert(qText(schluessel),
                         einhuellen(std::visit([](const auto& e) -> basis::Vorgabewert { return e; }, wert)));
    return eintraege;
}

bool istText(const QVariant& v) {
    return v.typeId() == QMetaType::QString;
}

// Several integer types are accepted because the type a whole number has in memory depends on who
// made the QVariant: Verpacken makes a LongLong, a parser may choose another.
bool istGanzzahl(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            return true;
        default:
            return false;
    }
}

// Only the single values can be entries of a dictionary.
std::optional<basis::Eintragswert> alsEintrag(const basis::Vorgabewert& w) {
    // Bytes, lists, maps and nested dictionaries give nothing here, which keeps a dictionary one
    // level deep.
    return std::visit(
        [](const auto& x) -> std::optional<basis::Eintragswert> {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, long long> || std::is_same_v<T, double> ||
                          std::is_same_v<T, bool>)
                return x;
            else
                return std::nullopt;
        },
        w);
}

// Strict on purpose of the type name: exactly one key, and data that fits it. {"zahl": 3} gives
// 3.0, but {"ganzzahl": 1.5} gives nothing rather than a rounded 1. A caller cannot tell an unfit
// value from a missing one.
std::optional<basis::Vorgabewert> auspacken(const QVariant& gespeichert) {
    if (gespeichert.typeId() != QMetaType::QVariantMap) return std::nullopt;
    const QVariantMap huelle = gespeichert.toMap();
    if (huelle.size() != 1) return std::nullopt;
    const QString& typ = huelle.firstKey();
    const QVariant& v = huelle.first();

    if (typ == text && istText(v)) return v.toString().toStdString();
    if (typ == ganzzahl && istGanzzahl(v)) return static_cast<long long>(v.toLongLong());
    // A whole number written as a number of its own may come back as an integer.
    if (typ == zahl && (v.typeId() == QMetaType::Double || istGanzzahl(v))) return v.toDouble();
    if (typ == wahrheitswert && v.typeId() == QMetaType::Bool) return v.toBool();
    if (typ == bytes && istText(v)) {
        // With this option a stray character makes the whole value invalid; by default Qt would
        // skip it and return different bytes.
        auto roh = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!roh) return std::nullopt;
        return basis::Bytes(roh.decoded.begin(), roh.decoded.end());
    }
    if (typ == textliste && v.typeId() == QMetaType::QVariantList) {
        basis::Textliste liste;
        for (const QVariant& e : v.toList()) {
            if (!istText(e)) return std::nullopt;
            liste.push_back(e.toString().toStdString());
        }
        return liste;
    }
    if (typ == woerterbuch && v.typeId() == QMetaType::QVariantMap) {
        basis::Woerterbuch eintraege;
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it) {
            // Each entry is unwrapped by the same function. One unfit entry discards the whole
            // dictionary, so a caller never gets a partial one.
            auto e = auspacken(it.value());
            auto eintrag = e ? alsEintrag(*e) : std::nullopt;
            if (!eintrag) return std::nullopt;
            eintraege[it.key().toStdString()] = *eintrag;
        }
        return eintraege;
    }
    if (typ == textkarte && v.typeId() == QMetaType::QVariantMap) {
        basis::Textkarte karte;
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it) {
            if (!istText(it.value())) return std::nullopt;
            karte[it.key().toStdString()] = it.value().toString().toStdString();
        }
        return karte;
    }
    return std::nullopt;
}

}  // namespace

// User scope with this organisation and application name lets QSettings choose the file's place;
// the other constructor takes an explicit path.
EinstellungsVorgaben::EinstellungsVorgaben()
    : einstellungen_(jsonFormat(), QSettings::UserScope, QStringLiteral("Tessaluma"), QStringLiteral("Tessaluma")) {}

EinstellungsVorgaben::EinstellungsVorgaben(const QString& datei) : einstellungen_(datei, jsonFormat()) {}

std::optional<basis::Vorgabewert> EinstellungsVorgaben::wert(const std::string& schluessel) const {
    std::lock_guard lock(schloss_);
    return auspacken(einstellungen_.value(qText(schluessel)));
}

// The file is written only when a value changes: a damaged one stays as it was until then.
void EinstellungsVorgaben::setzen(const std::string& schluessel, basis::Vorgabewert wert) {
    if (schluessel.empty()) return;
    std::lock_guard lock(schloss_);
    // The comparison covers the type too: a stored whole number 1 differs from 1.0 and is
    // replaced. A missing or unfit stored value unpacks to nothing, equals no value and is
    // therefore written over.
    if (auspacken(einstellungen_.value(qText(schluessel))) == wert) return;
    einstellungen_.setValue(qText(schluessel), einhuellen(wert));
    speichern();
}

void EinstellungsVorgaben::entfernen(const std::string& schluessel) {
    // QSettings takes the empty key for "every key": removing nothing must not remove all.
    if (schluessel.empty()) return;
    std::lock_guard lock(schloss_);
    // Removing a key that is not there must not cause a write.
    if (!einstellungen_.contains(qText(schluessel))) return;
    einstellungen_.remove(qText(schluessel));
    speichern();
}

// Runs with schloss_ already held by setzen() or entfernen(), so it takes no lock itself. sync()
// writes at once instead of leaving it to the event loop.
void EinstellungsVorgaben::speichern() {
    einstellungen_.sync();
    // QSettings keeps the values in memory all the same; one line says they will not last.
    if (einstellungen_.status() == QSettings::NoError || gemeldet_) return;
    // Set once and not reset, so an object warns a single time even if each later write fails as
    // well.
    gemeldet_ = true;
    qWarning().noquote() << "Einstellungen: nicht speicherbar, die Werte gelten nur bis zum Beenden:"
                         << einstellungen_.fileName();
}

QString EinstellungsVorgaben::datei() const {
    std::lock_guard lock(schloss_);
    return einstellungen_.fileName();
}

}  // namespace plattform
