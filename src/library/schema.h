#pragma once
// Names of the library's tables and columns, shared by everything that reads or writes the
// library, and the statements that create what is missing of its schema.

#include <SQLiteCpp/SQLiteCpp.h>

namespace library {

namespace tabelle {
inline constexpr char normen[] = "normen";
inline constexpr char gesetzStand[] = "gesetz_stand";
inline constexpr char normFussnote[] = "norm_fussnote";
inline constexpr char gesetzAlias[] = "gesetz_alias";
inline constexpr char gesetzHerkunft[] = "gesetz_herkunft";
inline constexpr char gesetzVorgemerkt[] = "gesetz_vorgemerkt";
inline constexpr char satzzaehlungBerechnet[] = "satzzaehlung_berechnet";
inline constexpr char normAnlage[] = "norm_anlage";
inline constexpr char meta[] = "meta";
}  // namespace tabelle

// Columns of every table but `gliederung`; tables that share a column share its name.
namespace spalte {
inline constexpr char id[] = "id";
inline constexpr char gesetz[] = "gesetz";
inline constexpr char gesetzLang[] = "gesetz_lang";
inline constexpr char paragraph[] = "paragraph";
inline constexpr char titel[] = "titel";
inline constexpr char inhalt[] = "inhalt";
inline constexpr char gesetzNorm[] = "gesetz_norm";
inline constexpr char quelle[] = "quelle";
inline constexpr char typ[] = "typ";
inline constexpr char kommentar[] = "kommentar";
inline constexpr char text[] = "text";
inline constexpr char alias[] = "alias";
inline constexpr char adresse[] = "adresse";
inline constexpr char seit[] = "seit";
inline constexpr char absaetze[] = "absaetze";
inline constexpr char beleg[] = "beleg";
inline constexpr char kennung[] = "kennung";
inline constexpr char mime[] = "mime";
inline constexpr char quellUrl[] = "quell_url";
inline constexpr char sha256[] = "sha256";
inline constexpr char daten[] = "daten";
}  // namespace spalte

// The stored outline of a law.
namespace Gliederung {
inline constexpr char tabelle[] = "gliederung";
inline constexpr char id[] = "id";
inline constexpr char gesetz[] = "gesetz";
inline constexpr char quelle[] = "quelle";
inline constexpr char reihenfolge[] = "reihenfolge";
inline constexpr char stufe[] = "stufe";
inline constexpr char art[] = "art";
inline constexpr char kennzahl[] = "kennzahl";
inline constexpr char bez[] = "bez";
inline constexpr char titel[] = "titel";
inline constexpr char bezeichnung[] = "bezeichnung";
inline constexpr char paragraph[] = "paragraph";
}  // namespace Gliederung

// The attachment table, in exactly the form the attachment store creates it as well.
inline constexpr char normAnlageAnlegen[] =
    "CREATE TABLE IF NOT EXISTS norm_anlage (\n"
    "    quelle TEXT NOT NULL, gesetz TEXT NOT NULL, paragraph TEXT NOT NULL,\n"
    "    kennung TEXT NOT NULL, titel TEXT NOT NULL, mime TEXT NOT NULL,\n"
    "    quell_url TEXT NOT NULL, sha256 TEXT NOT NULL, daten BLOB NOT NULL,\n"
    "    PRIMARY KEY (quelle,gesetz,paragraph,kennung))";

// Creates the missing tables and indexes and brings an older library up to date. Each statement
// runs on its own; the first that fails throws SQLite::Exception. `meta` is not created here.
void schemaAnlegen(SQLite::Database& db);

}  // namespace library
