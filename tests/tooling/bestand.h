#pragma once
// A fresh library in memory with a few helpers to put rows into it and read them back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/gesetz_importer.h"
#include "library/kuerzel.h"

class Bestand : public ::testing::Test {
protected:
    library::GesetzImporter importer{":memory:"};
    SQLite::Database& db = importer.db();

    // A norm row as the store step writes it, law key included.
    void norm(const std::string& gesetz, const std::string& quelle, const std::string& paragraph = "1",
              const std::string& inhalt = "x") {
        SQLite::Statement einfuegen(db,
                                    "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, "
                                    "quelle) VALUES (?, 'Lang', ?, '', ?, ?, ?)");
        einfuegen.bind(1, gesetz);
        einfuegen.bind(2, paragraph);
        einfuegen.bind(3, inhalt);
        einfuegen.bind(4, library::kuerzelNormalisieren(gesetz));
        einfuegen.bind(5, quelle);
        einfuegen.exec();
    }

    // Runs a statement whose parameters are all texts.
    void ausfuehren(const std::string& sql, const std::vector<std::string>& werte = {}) {
        SQLite::Statement anweisung(db, sql);
        for (std::size_t i = 0; i < werte.size(); ++i) anweisung.bind(static_cast<int>(i) + 1, werte[i]);
        anweisung.exec();
    }

    // The rows of a query, the columns of each joined with "|" (NULL as "∅").
    std::vector<std::string> zeilen(const std::string& sql) {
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

    long long zahl(const std::string& sql) { return db.execAndGet(sql).getInt64(); }
};
