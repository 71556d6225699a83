#pragma once
// Writing one parsed federal document into the library: its portal attachments and its law,
// replacing the law or adding to what an earlier document of the same run stored.

#include "library/gesetz_importer.h"
#include "tooling/portal/datei_anlagen.h"
#include "tooling/portal/gii_xml_parser.h"
#include "tooling/portal/parsed_norm.h"
#include "tooling/portal/portal_einstellungen.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tooling {

// Writes the document under `gesetz`, all-or-nothing, and returns the norm rows written. An
// addition (`zusatz`) first deletes the stored paragraphs of `zuErsetzen` with their sentence
// proofs and portal attachments, then leaves out the norms and outline entries of paragraphs the
// law still holds (both lists are shortened in place) and keeps the law's portal attachments;
// otherwise the law's portal attachments under every stored name are replaced. Throws
// DateiAnlagenFehler, the file, attachment-store, store-step and database errors.
std::int64_t dokumentSpeichern(library::GesetzImporter& importer, bool zusatz, const std::set<std::string>& zuErsetzen,
                               const std::string& gesetz, std::vector<ParsedNorm>& normen,
                               std::vector<ParsedGliederung>& gliederung, const DateiListe& dateien,
                               const std::filesystem::path& datei, const std::optional<std::string>& herkunft,
                               const GIIXMLParser& leser, const PortalEinstellungen& portal = {});

// Writes a document that takes a law key over from an earlier one: the law as a whole, with the
// attachments of the paragraphs `paragraphen`.
std::int64_t hauptdokumentSpeichern(library::GesetzImporter& importer, const std::string& gesetz,
                                    const std::vector<ParsedNorm>& normen,
                                    const std::vector<ParsedGliederung>& gliederung, const DateiListe& dateien,
                                    const std::filesystem::path& datei, const std::optional<std::string>& herkunft,
                                    const std::set<std::string>& paragraphen, const GIIXMLParser& leser,
                                    const PortalEinstellungen& portal = {});

// Deletes the federal attachments of a law (or of one of its paragraphs) that came from the
// portal; attachments from any other origin stay. Throws the database error.
void portalAnlagenLoeschen(library::GesetzImporter& importer, const std::string& gesetz,
                           const std::optional<std::string>& paragraph, const PortalEinstellungen& portal = {});

// The paragraphs stored for the law in the source. Throws the database error, also for a
// paragraph that is not text.
std::set<std::string> gespeicherteParagraphen(library::GesetzImporter& importer, const std::string& gesetz,
                                              const std::string& quelle);

}  // namespace tooling
