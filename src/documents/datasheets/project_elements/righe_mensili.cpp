/*
 * Picks the rows of a monthly table by reading those under the cursor once into pairs of ORDINE
 * and bookmark, then choosing among the pairs in memory. The caller sets the filter or range
 * beforehand and keeps it while it uses the bookmarks. Both selections rewind the cursor
 * themselves and leave it past the last row, while reading the header leaves it on the first.
 */
#include "documents/datasheets/project_elements/righe_mensili.h"

#include <algorithm>

namespace {

struct RigaMensile {
    int ordine;
    db::Bookmark segnalibro;
};

std::vector<RigaMensile> LeggiRighe(db::Table &righe)
{
    std::vector<RigaMensile> lette;
    for (righe.first(); !righe.eof(); righe.next())
        lette.push_back({int(righe.field(QStringLiteral("ORDINE")).asInteger()), righe.bookmark()});
    return lette;
}

bool Contiene(const std::vector<int> &codici, int codice)
{
    return std::find(codici.begin(), codici.end(), codice) != codici.end();
}

} // namespace

IntestazioneMensile LeggiIntestazioneMensile(db::Table &righe)
{
    IntestazioneMensile intestazione;
    righe.first();
    if (righe.eof())
        return intestazione;
    // A month count outside the range is brought to its nearest end: 15 becomes 12 and -1 becomes
    // 0. The captions are read for all twelve months whatever the count.
    intestazione.mesi = std::clamp(int(righe.field(QStringLiteral("MESIRISCALDAMENTO")).asInteger()), 0, 12);
    for (int m = 1; m <= 12; ++m)
        intestazione.nomiMesi << righe.field(QStringLiteral("NOMEMESE%1").arg(m)).asString();
    return intestazione;
}

std::vector<db::Bookmark> RigheMensiliTranne(db::Table &righe, const std::vector<int> &esclusi)
{
    std::vector<db::Bookmark> scelte;
    for (const RigaMensile &r : LeggiRighe(righe))
        if (!Contiene(esclusi, r.ordine))
            scelte.push_back(r.segnalibro);
    return scelte;
}

std::vector<db::Bookmark> RigheMensiliComposte(db::Table &righe, const std::vector<RigheAnticipate> &anticipate,
                                               const std::vector<int> &finali)
{
    const std::vector<RigaMensile> lette = LeggiRighe(righe);
    // First row of a code in cursor order, or the end of the list when the table has none.
    const auto prima = [&lette](int codice) {
        return std::find_if(lette.begin(), lette.end(), [codice](const RigaMensile &r) { return r.ordine == codice; });
    };
    std::vector<db::Bookmark> scelte;
    for (const RigaMensile &r : lette) {
        // Rows at 0 or below enter through `anticipate` or `finali`. With {21, {-98, -11}} and
        // rows -98, -11, 18, 21 the result is 18, -98, -11, 21; without a row -98 it is 18, -11,
        // 21.
        if (r.ordine <= 0)
            continue;
        for (const RigheAnticipate &a : anticipate) {
            if (a.prima != r.ordine)
                continue;
            for (int codice : a.codici)
                if (const auto trovata = prima(codice); trovata != lette.end())
                    scelte.push_back(trovata->segnalibro);
        }
        scelte.push_back(r.segnalibro);
    }
    // A second pass over the whole list, with no check on what is already chosen: a code above 0
    // in `finali` appears twice.
    for (const RigaMensile &r : lette)
        if (Contiene(finali, r.ordine))
            scelte.push_back(r.segnalibro);
    return scelte;
}
