// The outline rows of the open law, their expansion, and long norms in sections.

#include "browser/gesetzes_model.h"
#include "browser/gliederung.h"
#include "browser/gliederungszeilen.h"
#include "browser/normabschnitte_bilden.h"

namespace browser {

// Derives the outline rows from the tree, the filter and the set of expanded groups. The rows do
// not follow these by themselves, so whatever changes one of the three has to call this
// afterwards, as the two methods changing the set do. Sections of long norms are kept apart, in a
// cache per paragraph.
void GesetzesModel::zeilenAktualisieren() {
    sichtbareZeilen_ = browser::sichtbareZeilen(baum_, filter_, aufgeklappt_);
    emit sichtbareZeilenChanged();
}

void GesetzesModel::gruppeUmklappen(long long id) {
    auto neu = aufgeklappt_;
    // erase returns 0 for a closed group, which is then opened: with {3, 7}, id 7 gives {3}, and a
    // second call {3, 7} again.
    if (!neu.erase(id)) neu.insert(id);
    wennAnders(aufgeklappt_, std::move(neu), &GesetzesModel::aufgeklapptChanged);
    zeilenAktualisieren();
}

void GesetzesModel::pfadAufklappen(long long id) {
    auto neu = aufgeklappt_;
    if (const auto pfad = pfadZu(id, baum_)) neu.insert(pfad->begin(), pfad->end());
    wennAnders(aufgeklappt_, std::move(neu), &GesetzesModel::aufgeklapptChanged);
    zeilenAktualisieren();
}

std::vector<normtext::Fussnoten::Verortung> GesetzesModel::abschnitte(const std::string& paragraph) {
    // The key is the bare paragraph, so oeffneGesetz has to clear the cache: "1" means another
    // text in the next law.
    if (auto it = abschnittSpeicher_.find(paragraph); it != abschnittSpeicher_.end()) return it->second;
    const auto notizen = fussnoten_.find(paragraph);
    const auto norm = normInhalt(paragraph);
    auto teile =
        normAbschnitte(norm ? norm->inhalt : std::string(),
                       notizen != fussnoten_.end() ? notizen->second : std::vector<normtext::Fussnoten::Eintrag>{});
    abschnittSpeicher_[paragraph] = teile;
    return teile;
}

void GesetzesModel::normAufklappen(const std::string& paragraph) {
    auto neu = aufgeklappteNormen_;
    neu.insert(paragraph);
    wennAnders(aufgeklappteNormen_, std::move(neu), &GesetzesModel::aufgeklappteNormenChanged);
}

int GesetzesModel::zeilenzahl(const std::string& paragraph) {
    const auto norm = normInhalt(paragraph);
    return static_cast<int>(browser::zeilenzahl(norm ? norm->inhalt : std::string()));
}

}  // namespace browser
