/*
 * Describes the tables as data, turns the descriptions into CREATE statements and runs them on a
 * library that may be new, current or old. IF NOT EXISTS leaves a table that is already there as
 * it is, so columns that an old file lacks are added by separate steps, which look at the actual
 * columns first. The order in `schemaAnlegen` matters: a table comes before its indexes and before
 * the steps that query it. Running it again on a current library creates nothing new.
 */
#include "library/schema.h"

#include "library/kuerzel.h"

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace library {
namespace {

struct Spalte {
    const char* name;
    const char* definition;
};

struct Tabelle {
    const char* name;
    std::vector<Spalte> spalten;
    const char* primaerschluessel = nullptr;  // table constraint, when the key spans columns
};

// The order of `spalten` is the order within the index, and a search can use the index only
// through its leading columns.
struct Index {
    const char* tabelle;
    std::vector<const char*> spalten;
};

constexpr char textPflicht[] = "TEXT NOT NULL";
// An insert that leaves the column out stores the empty text, which in `quelle` stands for federal
// law.
constexpr char textLeer[] = "TEXT NOT NULL DEFAULT ''";
// With AUTOINCREMENT, SQLite does not give the number of a deleted row to a later one.
constexpr char laufendeNummer[] = "INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL";

// Names go between the double quotes as they are, so they must not contain one. The empty first
// `trenner` keeps a comma from standing before the first column.
std::string anlegen(const Tabelle& t) {
    std::string sql = std::string("CREATE TABLE IF NOT EXISTS \"") + t.name + "\" (";
    const char* trenner = "";
    for (const auto& s : t.spalten) {
        sql += trenner;
        sql += std::string("\"") + s.name + "\" " + s.definition;
        trenner = ", ";
    }
    if (t.primaerschluessel) sql += std::string(", PRIMARY KEY (") + t.primaerschluessel + ")";
    return sql + ")";
}

// Named after the rule "index", table, "on", columns, joined by "_", so that a library file
// that already holds an index under that name never gains a second one.
std::string anlegen(const Index& index) {
    // An index on `normen` over `gesetz` and `paragraph` is named
    // "index_normen_on_gesetz_paragraph". Changing the order of the columns changes the name, and
    // an old file would then keep both indexes.
    std::string name = std::string("index_") + index.tabelle + "_on";
    std::string spalten;
    for (const char* s : index.spalten) {
        name += std::string("_") + s;
        if (!spalten.empty()) spalten += ", ";
        spalten += std::string("\"") + s + "\"";
    }
    return "CREATE INDEX IF NOT EXISTS \"" + name + "\" ON \"" + index.tabelle + "\" (" + spalten + ")";
}

const Tabelle normen{tabelle::normen,
                     {{spalte::id, laufendeNummer},
                      {spalte::gesetz, textPflicht},
                      {spalte::gesetzLang, textPflicht},
                      {spalte::paragraph, textPflicht},
                      {spalte::titel, textPflicht},
                      {spalte::inhalt, textPflicht},
                      {spalte::gesetzNorm, textLeer},
                      {spalte::quelle, textLeer}}};

// Without a key, the table accepts several rows for one law and source, identical ones included.
const Tabelle gesetzStand{tabelle::gesetzStand,
                          {{spalte::gesetz, textPflicht},
                           {spalte::quelle, textLeer},
                           {spalte::typ, textPflicht},
                           {spalte::kommentar, textPflicht}}};

const Tabelle normFussnote{tabelle::normFussnote,
                           {{spalte::gesetz, textPflicht},
                            {spalte::quelle, textLeer},
                            {spalte::paragraph, textLeer},
                            {spalte::text, textPflicht}}};

const Tabelle gesetzAlias{tabelle::gesetzAlias,
                          {{spalte::alias, textPflicht}, {spalte::gesetz, textPflicht}, {spalte::quelle, textLeer}}};

// The key allows one row per source and law, so the same abbreviation can stand once for each
// source.
const Tabelle gesetzHerkunft{tabelle::gesetzHerkunft,
                             {{spalte::gesetz, textPflicht}, {spalte::quelle, textPflicht}, {spalte::adresse, textPflicht}},
                             "quelle, gesetz"};

const Tabelle gesetzVorgemerkt{tabelle::gesetzVorgemerkt,
                               {{spalte::gesetz, textPflicht}, {spalte::quelle, textPflicht}, {spalte::seit, textPflicht}},
                               "quelle, gesetz"};

// `beleg` came later and is only ever added by the migration, so that old and new files agree.
const Tabelle satzzaehlungBerechnet{tabelle::satzzaehlungBerechnet,
                                    {{spalte::gesetz, textPflicht},
                                     {spalte::quelle, textPflicht},
                                     {spalte::paragraph, textPflicht},
                                     {spalte::absaetze, textPflicht}},
                                    "quelle, gesetz, paragraph"};

// `reihenfolge` has no default, so an insert that omits it fails, whereas `stufe` and `art` fall
// back to theirs.
const Tabelle gliederung{Gliederung::tabelle,
                         {{Gliederung::id, laufendeNummer},
                          {Gliederung::gesetz, textPflicht},
                          {Gliederung::quelle, textLeer},
                          {Gliederung::reihenfolge, "INTEGER NOT NULL"},
                          {Gliederung::stufe, "INTEGER NOT NULL DEFAULT 0"},
                          {Gliederung::art, "TEXT NOT NULL DEFAULT 'gruppe'"},
                          {Gliederung::kennzahl, textLeer},
                          {Gliederung::bez, textLeer},
                          {Gliederung::titel, textLeer},
                          {Gliederung::bezeichnung, textLeer},
                          {Gliederung::paragraph, textLeer}}};

std::set<std::string> spaltenVon(SQLite::Database& db, const char* tabelle) {
    SQLite::Statement abfrage(db, std::string("PRAGMA table_info(\"") + tabelle + "\")");
    std::set<std::string> namen;
    while (abfrage.executeStep()) {
        if (abfrage.getColumn(1).isText()) namen.insert(abfrage.getColumn(1).getString());
    }
    return namen;
}

void belegNachruesten(SQLite::Database& db) {
    if (!spaltenVon(db, tabelle::satzzaehlungBerechnet).contains(spalte::beleg)) {
        // Unlike the other columns added later, this one admits NULL, and that is what rows
        // already present hold.
        db.exec("ALTER TABLE satzzaehlung_berechnet ADD COLUMN beleg TEXT");
    }
}

// Files from before the law key gain it; rows whose key is itself empty are simply met again
// at the next opening.
void gesetzNormNachruesten(SQLite::Database& db) {
    if (!spaltenVon(db, tabelle::normen).contains(spalte::gesetzNorm)) {
        // SQLite adds a NOT NULL column only with a default that is not NULL. The empty text also
        // marks the rows that are filled below.
        db.exec("ALTER TABLE normen ADD COLUMN gesetz_norm TEXT NOT NULL DEFAULT ''");
    }
    // The laws are collected before anything is updated, so that the query does not walk rows
    // while they change.
    std::vector<std::string> gesetze;
    SQLite::Statement ohneSchluessel(db, "SELECT DISTINCT gesetz FROM normen WHERE gesetz_norm = ''");
    while (ohneSchluessel.executeStep()) {
        if (ohneSchluessel.getColumn(0).isText()) gesetze.push_back(ohneSchluessel.getColumn(0).getString());
    }
    if (gesetze.empty()) return;
    // One transaction covers all laws. If an update throws, the destructor rolls everything back,
    // and the next opening finds the same rows still without a key.
    SQLite::Transaction transaktion(db, SQLite::TransactionBehavior::DEFERRED);
    SQLite::Statement setzen(db, "UPDATE normen SET gesetz_norm = ? WHERE gesetz = ?");
    for (const auto& gesetz : gesetze) {
        setzen.bind(1, kuerzelNormalisieren(gesetz));
        setzen.bind(2, gesetz);
        setzen.exec();
        // SQLite refuses new values for a statement that has run and was not reset.
        setzen.reset();
    }
    transaktion.commit();
}

// Files from before the Länder were added hold federal law only.
void quelleNachruesten(SQLite::Database& db) {
    if (!spaltenVon(db, tabelle::normen).contains(spalte::quelle)) {
        // The default is already the right value for the rows present, so no update follows.
        db.exec("ALTER TABLE normen ADD COLUMN quelle TEXT NOT NULL DEFAULT ''");
    }
}

}  // namespace

void schemaAnlegen(SQLite::Database& db) {
    db.exec(normAnlageAnlegen);
    db.exec(anlegen(normen));
    // Can stand before the later steps because none of them adds either column.
    db.exec(anlegen(Index{tabelle::normen, {spalte::gesetz, spalte::paragraph}}));
    db.exec(anlegen(gesetzStand));
    db.exec(anlegen(Index{tabelle::gesetzStand, {spalte::gesetz, spalte::quelle}}));
    db.exec(anlegen(normFussnote));
    db.exec(anlegen(Index{tabelle::normFussnote, {spalte::gesetz, spalte::quelle}}));
    db.exec(anlegen(gesetzAlias));
    db.exec(anlegen(Index{tabelle::gesetzAlias, {spalte::alias, spalte::quelle}}));
    // This table and the next two get no index here: SQLite builds one for a primary key, led by
    // `quelle`.
    db.exec(anlegen(gesetzHerkunft));
    db.exec(anlegen(gesetzVorgemerkt));
    db.exec(anlegen(satzzaehlungBerechnet));
    // Needed for a new file too, since the table just created has no `beleg` yet.
    belegNachruesten(db);
    gesetzNormNachruesten(db);
    quelleNachruesten(db);
    // Only now: an old file has just gained the column.
    db.exec(anlegen(Index{tabelle::normen, {spalte::gesetzNorm, spalte::paragraph}}));
    db.exec(anlegen(gliederung));
    // With `reihenfolge` last, the entries of one law and source can be read in that order without
    // sorting.
    db.exec(anlegen(Index{Gliederung::tabelle, {Gliederung::gesetz, Gliederung::quelle, Gliederung::reihenfolge}}));
}

}  // namespace library
