/*
 * Prints a protocol's record by walking the sections and rows of its description, so a new row
 * needs no code here. PreparaStampaProtocollo only stores the body as a function; the record is
 * read when the print runs it. Each row becomes four cells, whose value depends on whether the
 * field is a check box, a criterion without data or an ordinary field.
 */
#include "analysis/protocols/stampa_protocollo.h"

#include "analysis/protocols/protocollo.h"
#include "analysis/reports/stampa_analisi.h"
#include "common/number_text.h"
#include "platform/db/table.h"

namespace {

const QString kArialProtocollo = QStringLiteral("Arial");
constexpr int kSlotTitoloCriterio = 97;
// In mm: 180 in all, the width that the four boxes take from the left margin.
constexpr double kCellaSimbolo = 20, kCellaDescrizione = 120, kCellaValore = 20, kCellaUnita = 20;
constexpr int kOmbraIndicatore = 5;
constexpr double kCorpoMinimo = 6;  // pt: a text too wide for its cell is first printed smaller

// An empty field prints an empty cell; a number, 0 included (a score of 0 points, a share of
// 0 %), its two decimals.
QString ValoreStampato(db::Table &record, const RigaProtocollo &riga)
{
    const db::Field f = record.field(riga.campo);
    // Text fields, such as a climatic zone, go out before the number formatting, which would ask
    // them for a number.
    if (f.type() == db::FieldType::String)
        return f.asString();
    return f.isNull() ? QString() : FormattaNumero(f.asDouble(), 2);
}

} // namespace

void StampaTitoloCriterio(report::Report &r, const QString &testo)
{
    // The caller's tabs are put aside, as the title needs a single one across the page.
    r.saveTabs(kSlotTitoloCriterio);
    r.setFont(kArialProtocollo, 9);
    r.setBold(true);
    r.clearTabs();
    r.setTab({r.marginLeft(), report::Justify::Left, r.printWidth(), MargineTab(5), report::LineNone, 0});
    r.printTab(testo);
    r.setBold(false);
    r.setFont(kArialProtocollo, 8);
    r.newLine();
    r.restoreTabs(kSlotTitoloCriterio);
}

void StampaRigaCriterio(report::Report &r, const QString &simbolo, const QString &descrizione, bool ombreggiata,
                        const QString &unita, const QString &valore)
{
    const int ombra = ombreggiata ? kOmbraIndicatore : 0;
    const double margine = MargineTab(5);
    r.clearTabs();
    r.setTab({r.marginLeft(), report::Justify::Left, kCellaSimbolo, margine, report::LineAll, ombra});
    r.setTab({report::kAfterPrevious, report::Justify::Left, kCellaDescrizione, margine, report::LineAll, ombra});
    r.setTab({report::kAfterPrevious, report::Justify::Right, kCellaValore, margine, report::LineAll, ombra});
    r.setTab({report::kAfterPrevious, report::Justify::Left, kCellaUnita, margine, report::LineAll, ombra});
    // The numbers follow the order of the setTab calls above: value comes before unit here,
    // although the parameters have them the other way round.
    ScriviTabAdattato(r, 1, simbolo, kCorpoMinimo);
    ScriviTabAdattato(r, 2, descrizione, kCorpoMinimo);
    ScriviTabAdattato(r, 3, valore, kCorpoMinimo);
    ScriviTabAdattato(r, 4, unita, kCorpoMinimo);
    r.newLine();
}

void PreparaStampaProtocollo(StampaAnalisi &s, const Protocollo &protocollo, db::Table &record, const QString &uMis)
{
    s.cIntestazione = protocollo.intestazioneStampa;
    s.cProduttore = kProduttoreStampeAnalisi;
    // The protocol and the record are captured by reference and must outlive the printing; the
    // unit is copied.
    s.Corpo = [&protocollo, &record, uMis](report::Report &r) {
        r.newLine();
        r.newLine();
        bool prima = true;
        for (const SezioneProtocollo &sezione : protocollo.sezioni) {
            // Skipped before the blank line, so a hidden section leaves no gap.
            if (sezione.nascosta)
                continue;
            if (!prima)
                r.newLine();
            prima = false;
            StampaTitoloCriterio(r, sezione.titolo);
            r.newLine();
            for (const RigaProtocollo &riga : sezione.righe) {
                const QString unita = UnitaProtocollo(riga.unita, uMis);
                if (riga.tipo == RigaProtocollo::Tipo::Spunta) {
                    const bool spuntata = record.field(riga.campo).asBool();
                    StampaRigaCriterio(r, riga.simbolo, spuntata ? riga.descrizione : riga.descrizioneFalso,
                                       riga.evidenziata, unita, QString());
                } else if (protocollo.ECriterio(riga.campo) && record.field(riga.campo).isNull()) {
                    // The unit is left out, or the row would read "non valutato" followed by "%".
                    StampaRigaCriterio(r, riga.simbolo, riga.descrizione, riga.evidenziata, QString(),
                                       kCriterioNonValutato);
                } else {
                    StampaRigaCriterio(r, riga.simbolo, riga.descrizione, riga.evidenziata, unita,
                                       ValoreStampato(record, riga));
                }
            }
        }
    };
}

QString StampaProspettoProtocollo(const Protocollo &protocollo, db::Table &record, const QString &uMis)
{
    StampaAnalisi s(protocollo.nomeStampa, report::Orientation::Portrait);
    PreparaStampaProtocollo(s, protocollo, record, uMis);
    // Printing ends before the function returns, while the captured references are still valid.
    return s.StampaNellaCartella();
}
