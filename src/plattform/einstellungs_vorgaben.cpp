/*
 * Stores typed settings in a JSON file through QSettings and a format registered here. A value is
 * wrapped in an object naming its type on the way in and checked against that name on the way out,
 * so a mismatch reads as no value. The public methods share one QSettings object and take the same
 * lock before touching it. Each change is synced to the file at once.
 */
#include "plattform/einstellungs_vorgaben.h"

#include <QByteArray>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantList>
#include <QVariantMap>

namespace plattform {

namespace {

// Each value is stored as a one-entry object whose key names its type, e.g.
// {"TSHaltedauer": {"zahl": 0.3}, "TSHeimatland": {"text": "lby"}}.
const QString text = QStringLiteral("text");
const QString ganzzahl = QStringLiteral("ganzzahl");
const QString zahl = QStringLiteral("zahl");
const QString wahrheitswert = QStringLiteral("wahrheitswert");
const QString bytes = QStringLiteral("bytes");
const QString textliste = QStringLiteral("textliste");
const QString textkarte = QStringLiteral("textkarte");

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

bool jsonLesen(QIODevice& geraet, QSettings::SettingsMap& werte) {
    const QByteArray inhalt = geraet.readAll();
    // An empty file means no settings yet; the JSON parser would report it as an error.
    if (inhalt.trimmed().isEmpty()) return true;
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt, &fehler);
    if (fehler.error != QJsonParseError::NoError || !dokument.isObject()) return false;
    const QJsonObject objekt = dokument.object();
    // Nested objects arrive as QVariantMap, the shape auspacken expects.
    for (auto it = objekt.begin(); it != objekt.end(); ++it) werte.insert(it.key(), it.value().toVariant());
    return true;
}

bool jsonSchreiben(QIODevice& geraet, const QSettings::SettingsMap& werte) {
    QJsonObject objekt;
    for (auto it = werte.begin(); it != werte.end(); ++it) objekt.insert(it.key(), QJsonValue::fromVariant(it.value()));
    return geraet.write(QJsonDocument(objekt).toJson(QJsonDocument::Indented)) >= 0;
}

QSettings::Format jsonFormat() {
    // Registered once, since every registration uses up one of QSettings' limited custom formats.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("json"), jsonLesen, jsonSchreiben);
    return format;
}

struct Verpacken {
    QVariant operator()(const std::string& s) const { return q(s); }
    QVariant operator()(long long i) const { return static_cast<qlonglong>(i); }
    QVariant operator()(double d) const { return d; }
    QVariant operator()(bool b) const { return b; }
    // JSON has no byte type, so bytes are stored as Base64 text.
    QVariant operator()(const basis::Bytes& b) const {
        QByteArray roh(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
        return QString::fromLatin1(roh.toBase64());
    }
    QVariant operator()(const basis::Textliste& l) const {
        QVariantList liste;
        for (const auto& s : l) liste.push_back(q(s));
        return liste;
    }
    QVariant operator()(const basis::Textkarte& k) const {
        QVariantMap karte;
        for (const auto& [schluessel, wert] : k) karte.insert(q(schluessel), q(wert));
        return karte;
    }
};

// The order must follow the alternatives of basis::Vorgabewert, because index() picks the name.
// The names are also in the stored files: renaming one makes older values unreadable.
const QString& typname(const basis::Vorgabewert& w) {
    static const QString namen[] = {text, ganzzahl, zahl, wahrheitswert, bytes, textliste, textkarte};
    return namen[w.index()];
}

bool istText(const QVariant& v) {
    return v.typeId() == QMetaType::QString;
}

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

// Returns nothing unless the value is a map with exactly one entry whose key and content agree. A
// bare 0.3 without its type name is not accepted.
std::optional<basis::Vorgabewert> auspacken(const QVariant& gespeichert) {
    if (gespeichert.typeId() != QMetaType::QVariantMap) return std::nullopt;
    const QVariantMap huelle = gespeichert.toMap();
    if (huelle.size() != 1) return std::nullopt;
    const QString& typ = huelle.firstKey();
    const QVariant& v = huelle.first();

    if (typ == text && istText(v)) return v.toString().toStdString();
    // Strict in this direction: 3.5 under "ganzzahl" gives nothing rather than a truncated 3.
    if (typ == ganzzahl && istGanzzahl(v)) return static_cast<long long>(v.toLongLong());
    // A whole number written as a number of its own may come back as an integer.
    if (typ == zahl && (v.typeId() == QMetaType::Double || istGanzzahl(v))) return v.toDouble();
    if (typ == wahrheitswert && v.typeId() == QMetaType::Bool) return v.toBool();
    if (typ == bytes && istText(v)) {
        // One invalid character rejects the whole value instead of returning part of the bytes.
        auto roh = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!roh) return std::nullopt;
        return basis::Bytes(roh.decoded.begin(), roh.decoded.end());
    }
    if (typ == textliste && v.typeId() == QMetaType::QVariantList) {
        basis::Textliste liste;
        for (const QVariant& e : v.toList()) {
            // A single entry that is not text discards the whole list; the map below follows the
            // same rule.
            if (!istText(e)) return std::nullopt;
            liste.push_back(e.toString().toStdString());
        }
        return liste;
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

// The two names determine where the file lies in the user's settings, and the registered format
// supplies its extension.
EinstellungsVorgaben::EinstellungsVorgaben()
    : einstellungen_(jsonFormat(), QSettings::UserScope, QStringLiteral("Tessaluma"), QStringLiteral("Tessaluma")) {}

EinstellungsVorgaben::EinstellungsVorgaben(const QString& datei) : einstellungen_(datei, jsonFormat()) {}

std::optional<basis::Vorgabewert> EinstellungsVorgaben::wert(const std::string& schluessel) const {
    std::lock_guard lock(schloss_);
    // A missing key yields an invalid QVariant, which auspacken turns into nothing, so callers
    // cannot tell it from a value of the wrong shape.
    return auspacken(einstellungen_.value(q(schluessel)));
}

void EinstellungsVorgaben::setzen(const std::string& schluessel, basis::Vorgabewert wert) {
    if (schluessel.empty()) return;
    QVariantMap huelle;
    // The wrapping happens before the lock is taken, which then covers only the QSettings calls.
    huelle.insert(typname(wert), std::visit(Verpacken{}, wert));
    std::lock_guard lock(schloss_);
    einstellungen_.setValue(q(schluessel), huelle);
    // Without this, QSettings would write at a later time of its own choosing.
    einstellungen_.sync();
}

void EinstellungsVorgaben::entfernen(const std::string& schluessel) {
    // QSettings takes the empty key for "every key": removing nothing must not remove all.
    if (schluessel.empty()) return;
    std::lock_guard lock(schloss_);
    // QSettings also removes keys below this one: removing "a" takes "a/b" with it.
    einstellungen_.remove(q(schluessel));
    einstellungen_.sync();
}

QString EinstellungsVorgaben::datei() const {
    std::lock_guard lock(schloss_);
    return einstellungen_.fileName();
}

}  // namespace plattform
