/*
 * Turns the text behind an anchor into a chain of provisions and their law by trying readers at
 * one shared cursor. ketteLesen reads a first segment, loops over separators and ranges, and then
 * looks for the law. segmentLesen decides what a number stands for and leaves the designators to
 * unterangabenLesen, which calls nummernLesen for number lists. These loops note the position
 * behind the last accepted piece and return to it when the next one fails, so a separator refused
 * at one level is still there for the level above. anlagenketteLesen reads a single segment and
 * insists on a law.
 */
#include "citations/zitatketten.h"

#include "basis/ganzzahl.h"
#include "citations/gesetzesnamen.h"

#include <cstdint>
#include <utility>

namespace citations::NormParser {
namespace {

// A range spans at most this many steps before only its ends are kept.
constexpr std::int64_t laengsteSpanne = 11;

// Leaves out `nach` itself, which the callers have already stored: 1 and 3 append "2" and "3".
// Nothing is appended when `bis` is not larger.
void folgeAnhaengen(std::vector<std::string>& liste, std::int64_t nach, std::int64_t bis) {
    for (std::int64_t wert = nach + 1; wert <= bis; ++wert) liste.push_back(std::to_string(wert));
}

// The sub-paragraphs from the last segment's one to `ende`, when the range counts sub-paragraphs:
// a small end that the paragraph's own number does not exceed ("§ 823 Abs. 1 bis 3"), or any
// larger end with "Abs." written again after "bis". Otherwise ("§ 1 Abs. 1 bis 3") the range
// runs over paragraphs.
std::optional<std::pair<std::int64_t, std::int64_t>> absatzspanne(const Segment& letztes, const std::string& ende,
                                                                    bool absatzWort) {
    if (!letztes.absatz) return std::nullopt;
    const auto von = basis::ganzzahlLesen(*letztes.absatz);
    const auto bis = basis::ganzzahlLesen(ende);
    if (!von || !bis || *von >= *bis) return std::nullopt;
    const auto paragraph = basis::ganzzahlLesen(letztes.paragraph);
    // "§ 823 Abs. 1 bis 3" passes, as 3 is at most 20 and 823 is at least 3. In "§ 1 Abs. 1 bis 3"
    // the paragraph 1 is below 3, so the end is left to be read as a paragraph.
    if (absatzWort || (*bis <= 20 && paragraph && *paragraph >= *bis)) return std::pair(*von, *bis);
    return std::nullopt;
}

// After "bis" or a dash behind the last segment: a range of sub-paragraphs or of paragraphs.
// Returns false when the range leads nowhere and the chain ends before it.
bool spanneLesen(Leser& leser, Segment& letztes) {
    leser.leerraumUeberspringen();
    const bool absatzWort = leser.passt(schluesselwoerter().absatzWoerter);
    if (absatzWort) leser.leerraumUeberspringen();
    auto ende = leser.nummerLesen();
    if (!ende) return false;
    if (auto absaetze = absatzspanne(letztes, *ende, absatzWort)) {
        const auto [von, bis] = *absaetze;
        // "Abs. 1 bis 12" is 11 steps and adds 2 to 12 one by one; "Abs. 1 bis 13" is 12 steps and
        // adds only "13".
        if (bis - von > laengsteSpanne) {
            letztes.weitereAbsaetze.push_back(*ende);
        } else {
            folgeAnhaengen(letztes.weitereAbsaetze, von, bis);
        }
    } else if (absatzWort) {
        // "Abs. 3 bis Abs. 2" does not rise, and the repeated word rules out a range of
        // paragraphs. The segment is still unchanged here, so the caller can simply end the chain
        // before "bis".
        return false;
    } else {
        letztes.bisParagraph = *ende;
    }
    // Designators behind the range go into the same segment: "§§ 3 bis 7 Abs. 2" sets absatz next
    // to bisParagraph. Fields filled before the range keep their values.
    unterangabenLesen(leser, letztes);
    letztes.ende = leser.position;
    return true;
}

// Whether a sub-paragraph, a sentence or a number designator follows: then a number before it
// starts a new provision rather than continuing a number list.
bool neueAngabeFolgt(Leser& leser) {
    const std::size_t start = leser.position;
    leser.leerraumUeberspringen();
    const auto& woerter = schluesselwoerter();
    const bool folgt = leser.absatzLesen() || leser.passt(woerter.satzWoerter) || leser.passt(woerter.nummerWoerter);
    // This is only a look ahead; the readers above may have moved the cursor, and the caller goes
    // on from where it stood.
    leser.position = start;
    return folgt;
}

// The designation after "Anlage": a number, a Roman numeral or a single capital.
std::optional<std::string> anlagenbezeichnungLesen(Leser& leser) {
    Merker merker(leser);
    std::optional<std::string> bezeichnung;
    if (leser.zeichen.numerisch(leser.position)) {
        bezeichnung = leser.nummerLesen();
    } else {
        const std::size_t von = leser.position;
        bool roemisch = true;
        while (leser.zeichen.gross(leser.position) && leser.zeichen.buchstabe(leser.position)) {
            const char32_t c = leser.zeichen.erster(leser.position);
            roemisch = roemisch && leser.zeichen.einzeln(leser.position) &&
                       (c == U'I' || c == U'V' || c == U'X' || c == U'L' || c == U'C');
            ++leser.position;
        }
        // "IV" passes as a Roman numeral and "B" as a single capital. "BGB" is neither, so it is
        // not taken as a designation and can still be read as the law.
        if (leser.position > von && (roemisch || leser.position == von + 1)) bezeichnung = leser.text(von, leser.position);
    }
    // The designation must end here: in "Anlage Bundes..." the "B" is followed by a letter and is
    // only the start of a word.
    if (!bezeichnung || leser.zeichen.buchstabe(leser.position) || leser.zeichen.numerisch(leser.position)) {
        return std::nullopt;
    }
    merker.behalten();
    return bezeichnung;
}

}  // namespace

std::optional<Chain> ketteLesen(Leser& leser, bool isArtikel, std::size_t start) {
    auto erstes = segmentLesen(leser, nullptr, isArtikel);
    if (!erstes) return std::nullopt;
    Chain kette;
    kette.isArtikel = isArtikel;
    kette.start = start;
    kette.segments.push_back(std::move(*erstes));

    const auto& woerter = schluesselwoerter();
    std::size_t p0 = leser.position;
    while (true) {
        // p0 is the end of the chain as accepted so far. In "§§ 823 Abs. 1, 826 BGB" it stands
        // behind "1", then behind "826"; no separator follows there, and the loop ends.
        p0 = leser.position;
        leser.leerraumUeberspringen();
        if (leser.passt(woerter.bisWoerter) || leser.strichLesen()) {
            if (!spanneLesen(leser, kette.segments.back())) break;
            continue;
        }
        if (leser.steht(U',')) {
            ++leser.position;
        } else if (!leser.passt(woerter.undWoerter)) {
            break;
        }
        // The previous segment is passed along because a bare number may continue its
        // sub-paragraphs. The pointer is good for this call only, since the push_back below may
        // move the segments.
        auto naechstes = segmentLesen(leser, &kette.segments.back(), isArtikel);
        if (!naechstes) break;
        kette.segments.push_back(std::move(*naechstes));
    }

    // Separators and ranges that led nowhere are not part of the chain.
    leser.position = p0;
    leser.leerraumUeberspringen();
    if (auto gesetz = gesetzNachKette(leser)) {
        kette.gesetz = std::move(gesetz);
        kette.end = leser.position;
    } else {
        // Without a law the chain ends at its last designator, so the blanks skipped in the search
        // are given back. The chain is still returned, with gesetz unset, unlike in
        // anlagenketteLesen.
        leser.position = p0;
        kette.end = p0;
        kette.gesetzVermutet = leser.gesetzUnaufgeloest;
    }
    return kette;
}

std::optional<Segment> segmentLesen(Leser& leser, const Segment* vorheriges, bool isArtikel) {
    Merker merker(leser);
    leser.leerraumUeberspringen();
    Segment segment;
    segment.anfang = leser.position;
    // Shared ending of the successful paths. It moves the captured segment out, so it may run only
    // once, and each caller returns its result at once.
    auto fertig = [&]() -> std::optional<Segment> {
        unterangabenLesen(leser, segment);
        segment.ende = leser.position;
        merker.behalten();
        return std::move(segment);
    };

    if (vorheriges) {
        if (auto absatz = leser.absatzLesen()) {
            // "§ 5 Abs. 1, Abs. 2": another sub-paragraph of the same paragraph.
            segment.paragraph = vorheriges->paragraph;
            segment.absatz = absatz->text;
            segment.absatzFromRoman = absatz->fromRoman;
            return fertig();
        }
    }
    auto nummer = leser.nummerLesen();
    if (!nummer) return std::nullopt;
    if (isArtikel) {
        if (auto paragraph = leser.paragraphZusatzLesen()) {
            // An article with a paragraph of its own becomes one combined designation: article 1
            // with paragraph 2 is stored as "1 § 2".
            segment.paragraph = *nummer + " § " + *paragraph;
            return fertig();
        }
    }
    if (vorheriges && vorheriges->absatz) {
        // "§ 823 Abs. 1, 2": a small number after a sub-paragraph is the next sub-paragraph.
        const auto zahl = basis::ganzzahlLesen(*nummer);
        const auto paragraph = basis::ganzzahlLesen(vorheriges->paragraph);
        // For "§ 823 Abs. 1, 2" the 2 is at most 20 and not above 823, so a new segment with
        // paragraph 823 and absatz 2 results. After "§ 1 Abs. 1" the same 2 exceeds the paragraph
        // and becomes paragraph 2. Listed sub-paragraphs thus get segments of their own, while
        // ranges fill weitereAbsaetze.
        if (zahl && *zahl <= 20 && paragraph && *paragraph >= *zahl) {
            segment.paragraph = vorheriges->paragraph;
            segment.absatz = *nummer;
            return fertig();
        }
    }
    segment.paragraph = *nummer;
    return fertig();
}

void unterangabenLesen(Leser& leser, Segment& s) {
    const auto& w = schluesselwoerter();
    auto setzen = [](std::optional<std::string>& feld, std::optional<std::string> wert) {
        if (!wert) return false;
        feld = std::move(wert);
        return true;
    };
    // Each round takes one designator and starts again from the top, so they may come in any
    // order. A filled field is not read again, which leaves a second designator of the same kind
    // to the caller.
    while (true) {
        const std::size_t p1 = leser.position;
        leser.leerraumUeberspringen();
        if (!s.absatz) {
            if (auto absatz = leser.absatzLesen()) {
                s.absatz = absatz->text;
                s.absatzFromRoman = absatz->fromRoman;
                continue;
            }
        }
        if (!s.satz && setzen(s.satz, leser.angabeLesen(w.satzWoerter))) continue;
        if (!s.halbsatz && setzen(s.halbsatz, leser.angabeLesen(w.halbsatzWoerter))) continue;
        if (!s.nummer) {
            if (auto nummern = nummernLesen(leser)) {
                // The list holds at least one number on success: "Nrn. 1, 2 und 3" gives nummer
                // "1" and weitereNummern "2" and "3".
                s.nummer = nummern->front();
                s.weitereNummern.assign(nummern->begin() + 1, nummern->end());
                continue;
            }
        }
        if (!s.variante && setzen(s.variante, leser.angabeLesen(w.varianteWoerter))) continue;
        if (!s.alternative && setzen(s.alternative, leser.angabeLesen(w.alternativeWoerter))) continue;
        // The ordinal forms must be tried before the bare number further down; otherwise the
        // number that opens an ordinal after a Roman sub-paragraph could be taken for the
        // sentence.
        if (!s.variante && setzen(s.variante, leser.ordinalangabeLesen(w.varianteOrdinalWoerter))) continue;
        if (!s.alternative && setzen(s.alternative, leser.ordinalangabeLesen(w.alternativeWoerter))) continue;
        if (!s.buchstabe && setzen(s.buchstabe, leser.buchstabeLesen(w.buchstabeWoerter))) continue;
        if (!s.unterabsatz && setzen(s.unterabsatz, leser.angabeLesen(w.unterabsatzWoerter))) continue;
        if (leser.passt(w.folgeWoerter)) {
            s.fortfolgende = true;
            continue;
        }
        // "§ 5 II 2": after a Roman sub-paragraph a bare number is the sentence.
        if (!s.satz && s.absatzFromRoman && setzen(s.satz, leser.ziffernLesen())) continue;
        leser.position = p1;
        return;
    }
}

std::optional<std::vector<std::string>> nummernLesen(Leser& leser) {
    const auto& w = schluesselwoerter();
    const std::size_t start = leser.position;
    const bool mehrzahl = leser.passt(w.nummernMehrzahlWoerter);
    // The plural test only looks ahead, because angabeLesen reads the word together with its
    // number.
    leser.position = start;
    auto erste = leser.angabeLesen(w.nummerWoerter);
    if (!erste) return std::nullopt;
    std::vector<std::string> nummern{*erste};

    while (true) {
        // q0 lies before the separator. Whenever the list stops, the cursor returns here, and
        // ketteLesen can read the same "und" or comma as the start of a new segment.
        const std::size_t q0 = leser.position;
        leser.leerraumUeberspringen();
        bool spanne = false;
        if (leser.steht(U',')) {
            ++leser.position;
        } else if (!leser.passt(w.nummernListenWoerter)) {
            spanne = leser.passt(w.bisWoerter) || leser.strichLesen();
            if (!spanne) {
                leser.position = q0;
                break;
            }
        }
        leser.leerraumUeberspringen();
        const bool wiederholt = leser.passt(w.nummerWoerter);
        leser.leerraumUeberspringen();
        // "Nr. 1 und 2" names § 2 with the "und"; "Nrn. 1 und 2" and "Nr. 1 und Nr. 2" go on.
        auto zahl = wiederholt || mehrzahl ? leser.ziffernLesen() : std::nullopt;
        // In "Nrn. 1 und 3 Abs. 2" the 3 is followed by a sub-paragraph, so the list stays at 1
        // and the 3 is left for the next provision.
        if (!zahl || neueAngabeFolgt(leser)) {
            leser.position = q0;
            break;
        }
        if (!spanne) {
            nummern.push_back(*zahl);
            continue;
        }
        const auto letzte = basis::ganzzahlLesen(nummern.back());
        const auto neue = basis::ganzzahlLesen(*zahl);
        // A range has to rise between two readable integers. "Nrn. 4 bis 2" keeps only the 4 and
        // gives the "bis" back.
        if (!letzte || !neue || *letzte >= *neue) {
            leser.position = q0;
            break;
        }
        // "Nrn. 1 bis 4" adds 2, 3 and 4 to the 1 already listed; "Nrn. 1 bis 13" spans 12 steps
        // and adds only "13".
        if (*neue - *letzte <= laengsteSpanne) {
            folgeAnhaengen(nummern, *letzte, *neue);
        } else {
            nummern.push_back(*zahl);
        }
    }
    return nummern;
}

std::optional<Chain> anlagenketteLesen(Leser& leser, std::string_view wort, std::size_t start) {
    leser.leerraumUeberspringen();
    Segment segment;
    segment.paragraph = std::string(wort);
    // The word is part of the stored designation, as in "Anlage 2", and stands alone when no
    // designation follows.
    if (auto bezeichnung = anlagenbezeichnungLesen(leser)) segment.paragraph += " " + *bezeichnung;
    segment.anfang = start;
    unterangabenLesen(leser, segment);
    segment.ende = leser.position;

    leser.leerraumUeberspringen();
    std::optional<std::string> gesetz;
    if (leser.passt(schluesselwoerter().anlagenArtikelWoerter)) {
        leser.leerraumUeberspringen();
        gesetz = nummeriertesGesetzLesen(leser);
    }
    if (!gesetz) gesetz = gesetzLesen(leser);
    // The cursor is not put back here after a failure, though designators may have been read by
    // then.
    if (!gesetz) return std::nullopt;
    Chain kette;
    kette.segments.push_back(std::move(segment));
    kette.gesetz = std::move(gesetz);
    kette.start = start;
    kette.end = leser.position;
    return kette;
}

std::vector<std::string> Segment::paragraphen() const {
    if (!bisParagraph) return {paragraph};
    const auto von = basis::ganzzahlLesen(paragraph);
    const auto bis = basis::ganzzahlLesen(*bisParagraph);
    // "§§ 3 bis 7" gives 3, 4, 5, 6 and 7. "§§ 3 bis 20" spans 17 steps and gives just its two
    // ends, as does a range that falls or whose ends are not integers.
    if (von && bis && *von < *bis && *bis - *von <= laengsteSpanne) {
        std::vector<std::string> liste{std::to_string(*von)};
        folgeAnhaengen(liste, *von, *bis);
        return liste;
    }
    return {paragraph, *bisParagraph};
}

}  // namespace citations::NormParser
