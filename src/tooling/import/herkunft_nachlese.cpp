/*
 * Wraps a document import in a function that takes notes on both sides of the call: the names
 * before it, because the reader is then handed on, and the origin after it, once the result tells
 * the law's name.
 */
#include "tooling/import/herkunft_nachlese.h"

#include <utility>

namespace tooling {
namespace {

std::string kennung(const std::filesystem::path& dokument, const std::filesystem::path& xmlOrdner) {
    const auto relativ = dokument.lexically_relative(xmlOrdner);
    auto teil = relativ.begin();
    // At least two path parts are needed: `a/b.xml` gives `a`, while `b.xml` or a leading `..`
    // falls through to the document head and then the file stem.
    if (!relativ.empty() && teil != relativ.end() && std::next(teil) != relativ.end() && *teil != "..")
        return teil->string();
    const auto kopf = dokumentkopfLesen(dokument);
    return kopf ? kopf->doknr : dokument.stem().string();
}

}  // namespace

DokumentImport mitNachlese(DokumentImport importieren, const std::filesystem::path& xmlOrdner, Laufnachlese& nachlese) {
    // `nachlese` is held by reference, so it must outlive the returned function.
    return [importieren = std::move(importieren), xmlOrdner, &nachlese](
               library::GesetzImporter& importer, const BundDokument& dokument, Vorgelesen&& vorgelesen) {
        if (vorgelesen.leser && vorgelesen.leser->xmlGueltig()) {
            nachlese.dokumente.push_back(
                {kennung(dokument.pfad, xmlOrdner), vorgelesen.leser->alleJurabk(), vorgelesen.leser->alleAmtabk()});
        }
        const Dokumentergebnis ergebnis = importieren(importer, dokument, std::move(vorgelesen));
        if (!ergebnis.gesetz.empty() && dokument.herkunft) nachlese.herkunft[ergebnis.gesetz] = *dokument.herkunft;
        return ergebnis;
    };
}

}  // namespace tooling
