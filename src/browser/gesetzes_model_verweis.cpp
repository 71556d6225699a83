// Following a reference link from a norm's wording, in the law browser or in the result panel.

#include <variant>

#include "browser/gesetzes_model.h"
#include "normtext/verweise.h"

namespace browser {

bool GesetzesModel::oeffneVerweis(const std::string& url, const std::optional<Lesestelle>& herkunft) {
    const auto ziel = normtext::Verweise::zielLesen(url);
    if (!ziel) return false;

    // From the result panel the browser first shows the norm the link was clicked in, so that
    // Back returns there.
    if (herkunft) {
        const auto hier = aktuelleStelle();
        if (!hier || *hier != *herkunft) {
            merkeStelle();
            oeffneGesetz(herkunft->gesetz, herkunft->quelle, herkunft->paragraph);
        }
    }
    merkeStelle();

    if (const auto* zitat = std::get_if<normtext::Verweise::ZitatZiel>(&*ziel)) {
        setZitatText(zitat->text);
        wennAnders(verweisAusstehend_, true, &GesetzesModel::verweisAusstehendChanged);
        zitatAufloesen();
        verweisNachholen();
        return true;
    }

    const auto& norm = std::get<normtext::Verweise::NormZiel>(*ziel);
    if (norm.gesetz == gesetz_ && norm.quelle == quelle_) {
        if (const auto eintrag = eintragZuParagraph(norm.paragraph)) {
            springeZuEintrag(*eintrag);
            return true;
        }
    }
    oeffneGesetz(norm.gesetz, norm.quelle, norm.paragraph);
    return true;
}

}  // namespace browser
