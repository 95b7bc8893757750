// The one-page report of the comparison with the reference document: the two documents, the
// costs, the five services before and after with their savings, the global index, the payback
// and how it was worked out.

#include "analysis/reports/raffronto_riferimento.h"
#include "analysis/reports/stampa_analisi.h"
#include "common/number_text.h"

#include <array>

namespace {

using report::Justify;

// One energy service of the page: where its boxes start, the texts that label them and the three
// field names RaffrontoRiferimento is asked for. Six of the members are plain strings, so two
// swapped in a row still compile and show up only as wrong print.
struct SezioneServizio {
    const char *titolo;
    double y;
    const char *codice, *descrizione, *prec, *ragg, *risparmio;
};

// The y values are typed in and step by 24: 54, 78, 102, 126, 150, and the global summary in Corpo
// goes on at 174. A service added here needs its own 24, and what Corpo draws below must move down
// with it. The field names follow no single pattern (QPREC, QWPREC, EPCPREC), so they are written
// out and not built from the service code.
constexpr std::array<SezioneServizio, 5> kSezioni = {{
    {"RISCALDAMENTO", 54, "Ep,H,nren", "Energia primaria non rinnovabile per riscaldamento", "QPREC", "QRAGG",
     "RISPARMIORISCALDAMENTO"},
    {"ACQUA  CALDA  SANITARIA", 78, "Ep,W,nren", "Energia primaria non rinnovabile per Acqua Calda Sanitaria", "QWPREC",
     "QWRAGG", "RISPARMIOACS"},
    {"RAFFRESCAMENTO", 102, "Ep,C,nren", "Energia primaria non rinnovabile per raffrescamento", "EPCPREC", "EPCRAGG",
     "RISPARMIORAFFRESCAMENTO"},
    {"ILLUMINAZIONE", 126, "Ep,L,nren", "Energia primaria non rinnovabile per illuminazione", "EPLPREC", "EPLRAGG",
     "RISPARMIOILLUMINAZIONE"},
    {"VENTILAZIONE", 150, "Ep,V,nren", "Energia primaria non rinnovabile per ventilazione", "EPVPREC", "EPVRAGG",
     "RISPARMIOVENTILAZIONE"},
}};

// Joins the comparison to the page layout: the constructor fills in the headings and hands Corpo
// to the StampaAnalisi member, which the two functions at the end then tell to print. It keeps a
// reference to the comparison, which must outlive it.
class StampaRaffronto {
    RaffrontoRiferimento &r_;

public:
    // The body callback captures this, so the object must stay where it was built until printing
    // ends: a copy would carry a callback that still points to the first object.
    explicit StampaRaffronto(RaffrontoRiferimento &r)
        : r_(r), stampa(QStringLiteral("Riepilogo risultati interventi migliorativi"), report::Orientation::Portrait)
    {
        stampa.cTitolo = QStringLiteral("RIEPILOGO RISULTATI INTERVENTI MIGLIORATIVI");
        stampa.cSottoTitolo = QStringLiteral("con sviluppo calcoli");
        // Moving this start does not move the boxes: their y values are fixed in Corpo and
        // kSezioni, the first at 22.
        stampa.nInizioCorpo = 19;
        stampa.Corpo = [this](report::Report &rep) { Corpo(rep); };
    }
    StampaAnalisi stampa;

private:
    // Looks the value up by field name at the time of drawing, and gives it two decimals.
    QString Numero(const char *campo) { return FormattaNumero(r_.Valore(campo), 2); }

    // A service's two boxes: before and after in the first, the saving in the one below.
    void Servizio(report::Report &rep, double y, const QString &codice, const QString &descrizione, const char *prec,
                  const char *ragg, const QString &unita, const QString &etichettaRisparmio, const char *risparmio)
    {
        // The last column runs from 164 to the full print width, so w must stay well above 165 for
        // the unit to have room.
        const double w = stampa.nAreaStampa;
        // The code, the description and the unit are centred over both lines; only the part from
        // 114 to 164 holds two separate lines, the values before and after. Texts start one unit
        // inside the rules, as the code does, from 1 to 17 before the rule at 18.
        const Riquadro due{y, kRiquadroDueRighe, 0, w, {18, 114, 136, 164}, 114, 164};
        DisegnaRiquadro(rep, due);
        ScriviNelRiquadro(rep, due, RigaRiquadro::Entrambe, codice, Justify::Center, 1, 17);
        ScriviNelRiquadro(rep, due, RigaRiquadro::Entrambe, descrizione, Justify::Left, 19, 113);
        ScriviNelRiquadro(rep, due, RigaRiquadro::Prima, QStringLiteral("precedente"), Justify::Left, 115, 145);
        ScriviNelRiquadro(rep, due, RigaRiquadro::Seconda, QStringLiteral("raggiungibile"), Justify::Left, 115, 145);
        ScriviNelRiquadro(rep, due, RigaRiquadro::Prima, Numero(prec), Justify::Right, 137, 163);
        ScriviNelRiquadro(rep, due, RigaRiquadro::Seconda, Numero(ragg), Justify::Right, 137, 163);
        ScriviNelRiquadro(rep, due, RigaRiquadro::Entrambe, unita, Justify::Center, 165, w - 1);
        // Starts where the box above ends and repeats its rules at 136 and 164, so the saving
        // lines up under the two values. Its unit is always kWh: the parameter unita serves the
        // upper box only.
        const Riquadro una{y + kRiquadroDueRighe, kRiquadroUnaRiga, 0, w, {136, 164}};
        DisegnaRiquadro(rep, una);
        ScriviNelRiquadro(rep, una, RigaRiquadro::Prima, etichettaRisparmio, Justify::Right, 1, 135);
        ScriviNelRiquadro(rep, una, RigaRiquadro::Prima, Numero(risparmio), Justify::Right, 137, 163);
        ScriviNelRiquadro(rep, una, RigaRiquadro::Prima, QStringLiteral("kWh"), Justify::Center, 165, w - 1);
    }

    // Draws from top to bottom. The section titles are given no height while the boxes carry fixed
    // ones, so a title and its box must be kept together, in this order.
    void Corpo(report::Report &rep)
    {
        const double w = stampa.nAreaStampa;
        TitoloSezioneStampa(rep, QStringLiteral("PRATICHE DI RIFERIMENTO"), false);
        const Riquadro pratiche{22, kRiquadroDueRighe, 0, 114, {52}, 0, 114};
        DisegnaRiquadro(rep, pratiche);
        ScriviNelRiquadro(rep, pratiche, RigaRiquadro::Prima, QStringLiteral("Pratica iniziale"), Justify::Left, 1, 51);
        ScriviNelRiquadro(rep, pratiche, RigaRiquadro::Prima, r_.NomeRiferimento(), Justify::Left, 53, 113);
        ScriviNelRiquadro(rep, pratiche, RigaRiquadro::Seconda, QStringLiteral("Pratica oggetto d'interventi migliorativi"),
                          Justify::Left, 1, 51);
        ScriviNelRiquadro(rep, pratiche, RigaRiquadro::Seconda, r_.NomeDocumento(), Justify::Left, 53, 113);

        TitoloSezioneStampa(rep, QStringLiteral("COSTI"));
        const Riquadro costi{38, kRiquadroDueRighe, 0, 114, {76, 108}, 0, 114};
        DisegnaRiquadro(rep, costi);
        const std::pair<const char *, const char *> righe[] = {{"Costo complessivo intervento/i", "COSTOINTERVENTO"},
                                                               {"Risparmio economico annuale", "COSTOCOMBUSTIBILE"}};
        // The box line also picks the entry of righe: Prima takes index 0, the cost of the work,
        // and Seconda index 1, the yearly saving. The order of the array is therefore the order on
        // paper.
        for (const RigaRiquadro riga : {RigaRiquadro::Prima, RigaRiquadro::Seconda}) {
            const auto &[etichetta, campo] = righe[riga == RigaRiquadro::Prima ? 0 : 1];
            ScriviNelRiquadro(rep, costi, riga, QString::fromUtf8(etichetta), Justify::Left, 1, 75);
            ScriviNelRiquadro(rep, costi, riga, Numero(campo), Justify::Right, 77, 107);
            ScriviNelRiquadro(rep, costi, riga, QStringLiteral("€"), Justify::Center, 109, 113);
        }

        for (const SezioneServizio &s : kSezioni) {
            TitoloSezioneStampa(rep, QString::fromUtf8(s.titolo));
            Servizio(rep, s.y, QString::fromUtf8(s.codice), QString::fromUtf8(s.descrizione), s.prec, s.ragg,
                     QStringLiteral("kWh"), QStringLiteral("Risparmio energetico conseguibile"), s.risparmio);
        }

        TitoloSezioneStampa(rep, QStringLiteral("RIEPILOGO GLOBALE"));
        // The global index uses the layout of a service but has its own call, because its unit is
        // put together at run time from the comparison's cUnitaMisura.
        Servizio(rep, 174, QStringLiteral("EPgl"), QStringLiteral("Indice prestazione energetica globale"), "EPGLPREC",
                 "EPGLRAGG", QStringLiteral("kWh/") + r_.cUnitaMisura, QStringLiteral("Totale risparmio energetico conseguibile"),
                 "RISPARMIOTOTALE");
        const Riquadro ritorno{186, kRiquadroUnaRiga, 0, w, {136}};
        DisegnaRiquadro(rep, ritorno);
        ScriviNelRiquadro(rep, ritorno, RigaRiquadro::Prima, QStringLiteral("Tempo di ritorno dell'intervento"),
                          Justify::Right, 1, 135);
        // The payback is printed as the text the comparison holds, not through Numero, and its
        // cell spans the last two columns with no unit beside it. The row under the next title
        // gives the formula instead, with the years in a cell of their own.
        ScriviNelRiquadro(rep, ritorno, RigaRiquadro::Prima, r_.cTempoRitorno, Justify::Center, 137, w - 1);

        TitoloSezioneStampa(rep, QStringLiteral("SVILUPPO DEI CALCOLI"));
        const Riquadro calcoli{198, kRiquadroUnaRiga, 0, w, {76, 164}};
        DisegnaRiquadro(rep, calcoli);
        ScriviNelRiquadro(rep, calcoli, RigaRiquadro::Prima, QStringLiteral("Tempo di ritorno dell'intervento"),
                          Justify::Left, 1, 75);
        ScriviNelRiquadro(rep, calcoli, RigaRiquadro::Prima, r_.FormulaTempoRitorno(), Justify::Right, 77, 163);
        ScriviNelRiquadro(rep, calcoli, RigaRiquadro::Prima, QStringLiteral("anni"), Justify::Center, 165, w - 1);
    }
};

} // namespace

// The comparison of the fuel costs runs first; when it returns false no report object is built and
// the caller gets an empty name.
QString StampaRaffrontoRiferimento(RaffrontoRiferimento &raffronto, const QString &file)
{
    if (!raffronto.ConfrontaCostiCombustibile())
        return {};
    // The temporary lives until the whole expression ends, so the callback's this is still valid
    // while the page is drawn.
    return StampaRaffronto(raffronto).stampa.Stampa(file);
}

// Does the same with the same refusal, but takes no file name: StampaNellaCartella settles where
// the report goes.
QString StampaRaffrontoNellaCartella(RaffrontoRiferimento &raffronto)
{
    if (!raffronto.ConfrontaCostiCombustibile())
        return {};
    return StampaRaffronto(raffronto).stampa.StampaNellaCartella();
}
