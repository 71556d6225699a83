#pragma once
// Where the cells of the portal's tables stand. An entry may name the column it starts in
// (`namest` or `colname`) and the one it ends in (`nameend`), and one that spans rows below
// (`morerows`) takes its columns there too; the entries of a row are only the cells that start
// in it. A stored row keeps one cell per column, so that every cell stays under its column
// heading: the reader asks before an entry how many empty cells come first, and after it how
// many separators close it (one for the entry and one for each further column it spans).
// Tables inside an entry have columns of their own.
//
// A document indented by hand holds line breaks between the cells of a row, which have always
// cut such a row into lines of a cell each; those lines stay as they were, without empty cells
// in front, so that the paragraph around them reads and counts its sentences as before.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tooling {

class Tabellenspalten {
public:
    void tabelleAnfang();
    void tabelleEnde();
    // A column declared in the table head; without a number it follows the one before.
    void spalte(const char* name, const char* nummer);
    // The head, body and foot of a table: no cell spans rows from one into the next.
    void abschnittAnfang();
    void zeileAnfang();
    void zeileEnde();
    // Character data of the norm's text, wherever it stands.
    void text(std::string_view zeichen);

    // The empty cells before an entry with these attributes (each may be null).
    std::size_t zelleAnfang(const char* start, const char* ende, const char* mehrZeilen);
    // The separators after the entry begun last.
    std::size_t zelleEnde();

private:
    struct Tabelle {
        std::map<std::string, std::size_t> spalten;
        std::size_t letzteSpalte = 0;
        // Per column, numbered from 1: the rows below the current one that a cell above still holds.
        std::vector<std::size_t> belegt;
        std::size_t naechste = 1;
        bool inZeile = false;
        bool zerschnitten = false;
        std::vector<std::size_t> offeneZellen;
        bool belegtIst(std::size_t spalte) const { return spalte < belegt.size() && belegt[spalte] > 0; }
        std::size_t nummer(const char* name) const;
    };
    std::vector<Tabelle> tabellen_;
};

}  // namespace tooling
