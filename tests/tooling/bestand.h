#pragma once
// A fresh library of the shared test support, with helpers that read its rows back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testhilfe/testbibliothek.h"

// The rows of a query, the columns of each joined with "|" (NULL as "∅").
inline std::vector<std::string> zeilenLesen(SQLite::Database& db, const std::string& sql) {
    std::vector<std::string> ergebnis;
    SQLite::Statement abfrage(db, sql);
    while (abfrage.executeStep()) {
        std::string zeile;
        for (int i = 0; i < abfrage.getColumnCount(); ++i) {
            if (i) zeile += '|';
            zeile += abfrage.getColumn(i).isNull() ? std::string("∅") : abfrage.getColumn(i).getString();
        }
        ergebnis.push_back(std::move(zeile));
    }
    return ergebnis;
}

class Bestand : public ::testing::Test {
protected:
    testhilfe::Testbibliothek bibliothek;
    library::GesetzImporter& importer = bibliothek.importer();
    SQLite::Database& db = bibliothek.db();

    // Runs a statement whose parameters are all texts.
    void ausfuehren(const std::string& sql, const std::vector<std::string>& werte = {}) {
        SQLite::Statement anweisung(db, sql);
        for (std::size_t i = 0; i < werte.size(); ++i) anweisung.bind(static_cast<int>(i) + 1, werte[i]);
        anweisung.exec();
    }

    std::vector<std::string> zeilen(const std::string& sql) { return zeilenLesen(db, sql); }
    long long zahl(const std::string& sql) { return db.execAndGet(sql).getInt64(); }
};
