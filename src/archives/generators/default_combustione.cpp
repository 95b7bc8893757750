/*
 * Fills the combustion data of a generator row with default values, one datum at a time or a whole
 * page in sequence. ImpostaTuttiDefaultEtaGN walks a fixed list and calls ImpostaDatoDefaultEtaGN
 * for each entry; that function opens the row for editing, reads fuel and boiler type, and writes
 * the fields through the small Riga helper. Some values come straight from a table function,
 * others from a picker or calculator supplied by the caller. Later defaults read fields that
 * earlier ones wrote, so the order of the lists matters.
 */
#include "archives/generators/default_combustione.h"

#include "archives/generators/rendimento_combustione.h"
#include "common/messages.h"

#include <cmath>

namespace {

using enum DatoDefaultEtaGN;

// ProspettoB2Temperatura has to come before TemperatureEsercizio, which reads the B2_TMEDIATESTINT
// it writes; the other way round the operating temperature would follow the old value.
constexpr DatoDefaultEtaGN kPagina2[] = {ProspettoB5, ProspettoB1, ProspettoB2Fattore, ProspettoB2Temperatura,
                                         ProspettoB6, TemperatureEsercizio, CalcolaPotenzaB2};
// PotenzaFocolare comes first because ProspettoB10 and ProspettoB15 compute from
// B3_POTENZAFOCOLARE, and ProspettoB15 precedes ProspettoB17, which multiplies by the
// B3_MULTIPOTENZAMINIMA just written.
constexpr DatoDefaultEtaGN kPagina3[] = {PotenzaFocolare, ProspettoB9, ProspettoB12, ProspettoB10, ProspettoB8,
                                         ProspettoB13, ProspettoB18DeltaT, ProspettoB18Ossigeno,
                                         ProspettoB18UmiditaAria, ProspettoB18UmiditaFumi, ProspettoB23,
                                         ProspettoB15, ProspettoB16, ProspettoB17, CalcolaPotenzaB3};

class Riga {
public:
    Riga(db::Table &g, const ServiziDefaultEtaGN &s, bool avanti) : g_(g), s_(s), avanti_(avanti) {}

    double numero(const char *campo) { return g_.field(QLatin1String(campo)).asDouble(); }
    QString testo(const char *campo) { return g_.field(QLatin1String(campo)).asString(); }
    void scrivi(const char *campo, double valore) { g_.field(QLatin1String(campo)).setDouble(valore); }

    // The value chosen in the picker of that kind, opened on the current value of the field
    // (and on its row when the list has it); nothing when it is cancelled.
    std::optional<double> scegli(int tipo, const char *campo)
    {
        // Without a picker the result is the same as a cancelled one, so the callers leave their
        // field alone.
        if (!s_.scegliValore)
            return std::nullopt;
        const double attuale = numero(campo);
        const int indice = IndiceValoreDefault(tipo, attuale);
        // A value that the list does not have gives a negative index; the picker then opens on row
        // 0 but still receives the current number.
        const SceltaValore scelta = s_.scegliValore(indice < 0 ? 0 : indice, tipo, avanti_, attuale);
        if (!scelta.ok)
            return std::nullopt;
        return scelta.valore;
    }
    void scegliInCampo(int tipo, const char *campo)
    {
        if (const auto v = scegli(tipo, campo))
            scrivi(campo, *v);
    }
    void calcolaPotenza()
    {
        // The calculator is offered only while the return temperature is calculated.
        if (!s_.calcolaPotenza || !g_.field(QStringLiteral("CALCOLA_TRITORNO")).asBool())
            return;
        const double attuale = numero("POTENZATERMINALIEROGAZIONE");
        const double potenza = s_.calcolaPotenza(avanti_, attuale);
        // A cancelled calculator hands back the value it was given, so the exact comparison avoids
        // a needless write.
        if (potenza != attuale)
            scrivi("POTENZATERMINALIEROGAZIONE", potenza);
    }

private:
    db::Table &g_;
    const ServiziDefaultEtaGN &s_;
    bool avanti_;
};

} // namespace

void ImpostaDatoDefaultEtaGN(db::Table &g, DatoDefaultEtaGN dato, const ServiziDefaultEtaGN &servizi, bool tuttiIDati)
{
    // A row already in edit keeps its pending changes, so several defaults can gather in it before
    // the dialog decides.
    if (!g.editing())
        g.edit();
    Riga r(g, servizi, tuttiIDati);
    const QString tipo = r.testo("TIPOGENERATORE");
    const QString combustibile = r.testo("COMBUSTIBILE");
    const bool condensazione = CaldaiaCondensazione(tipo);
    const bool gasolio = CombustibileGasolio(combustibile);
    const bool multistadio = g.field(QStringLiteral("B3_NUMEROSTADI")).asInteger() > 1;
    const int bruciatore = int(g.field(QStringLiteral("B2_TIPOBRUCIATORE")).asInteger());
    switch (dato) {
    case ProspettoB5:
        r.scrivi("B2_PERDITECARICONULLO", FrazioneRecuperataB5(bruciatore));
        break;
    case ProspettoB1:
        r.scrivi("B2_FATTORERENDIMENTONOMINALE", FattoreRendimentoNominaleB1(condensazione, gasolio));
        break;
    case ProspettoB2Fattore:
        r.scrivi("B2_FATTORERENDIMENTOINT", FattoreRendimentoIntermedioB2(condensazione, gasolio));
        break;
    case ProspettoB2Temperatura:
        r.scrivi("B2_TMEDIATESTINT", TemperaturaTestIntermedioB2(tipo, gasolio));
        break;
    case ProspettoB6:
        // When the function gives no power for this boiler and burner, the field keeps what it
        // had.
        if (const auto p0 = PotenzaCaricoNulloB6(tipo, bruciatore, r.numero("POTENZANOMINALE")))
            r.scrivi("B2_POTENZACARICONULLO", *p0);
        break;
    case TemperatureEsercizio: {
        const double intermedia = r.numero("B2_TMEDIATESTINT");
        // An intermediate test temperature of 50 is taken over as the operating one; 0 or a
        // negative value gives 65.
        r.scrivi("B2_TMEDIAESERCIZIO", intermedia > 0 ? intermedia : 65);
        r.scrivi("B2_TMEDIATESTNOMINALE", 70);
        r.scrivi("B2_TRITORNOESERCIZIO", 30);
        r.scrivi("CURVATERMINALIEROGAZIONE", 1.3);
        r.scrivi("B2_TACSESERCIZIO", 40);
        break;
    }
    case CalcolaPotenzaB2:
    case CalcolaPotenzaB3:
        r.calcolaPotenza();
        break;
    case PotenzaFocolare:
        r.scrivi("B3_POTENZAFOCOLARE", r.numero("POTENZANOMINALE"));
        break;
    case ProspettoB9:
        r.scegliInCampo(1, "B3_ESPONENTE_N");
        break;
    case ProspettoB12:
        r.scegliInCampo(2, "B3_ESPONENTE_M");
        break;
    case ProspettoB10:
        // The answer is an insulation class; the loss follows from it and the firing power.
        if (const auto classe = r.scegli(6, "PERDITEINVOLUCRO"))
            if (const auto perdite = PerditeInvolucroB10(int(std::floor(*classe)), r.numero("B3_POTENZAFOCOLARE")))
                r.scrivi("PERDITEINVOLUCRO", *perdite);
        break;
    case ProspettoB8:
        r.scegliInCampo(7, "PERDITECAMINOACCESO");
        break;
    case ProspettoB13:
        r.scegliInCampo(8, "PERDITECAMINOSPENTO");
        break;
    case ProspettoB18DeltaT:
        // The B18 data and B23 are filled for condensing boilers only; for other types the step
        // ends without writing a field, also in the all-data run.
        if (condensazione)
            r.scegliInCampo(3, "B3_DELTATACQUAFUMI");
        break;
    case ProspettoB18Ossigeno:
        if (condensazione)
            r.scrivi("B3_TENOREOSSIGENO", 6);
        break;
    case ProspettoB18UmiditaAria:
        if (condensazione)
            r.scrivi("B3_HUMAIR", 50);
        break;
    case ProspettoB18UmiditaFumi:
        if (condensazione)
            r.scrivi("B3_HUMFL", 100);
        break;
    case ProspettoB23: {
        if (!condensazione)
            break;
        std::optional<DatiCombustibileB23> d = DatiCombustibileProspettoB23(combustibile);
        // The question is asked only when the fuel has no values of its own. Refusing it leaves d
        // empty and the four fields below as they were.
        if (!d && ChiediConfermaOkAnnulla(
                QStringLiteral("La norma UNI/TS 11300-2 non prevede valori di default per il combustibile "
                               "selezionato\r\nInserire i dati previsti per il metano (gas di prova G20)?"),
                QStringLiteral("CANCEL")))
            d = DatiMetanoB23();
        if (d) {
            r.scrivi("B3_VOLSTECHIOFUMI", d->volumeFumi);
            r.scrivi("B3_VOLSTECHIOARIA", d->volumeAria);
            r.scrivi("B3_PRODSTECHIOVAPORE", d->vapore);
            r.scrivi("B3_HI", d->potereCalorifico);
        }
        break;
    }
    case ProspettoB15:
        if (multistadio)
            r.scrivi("B3_MULTIPOTENZAMINIMA", PotenzaMinimaMultistadioB15(combustibile, r.numero("B3_POTENZAFOCOLARE")));
        break;
    case ProspettoB16:
        if (multistadio)
            r.scegliInCampo(4, "B3_MULTIPCHONMINIMA");
        break;
    case ProspettoB17: {
        if (!multistadio)
            break;
        const double minima = r.numero("B3_MULTIPOTENZAMINIMA");
        // Without a minimum power there is nothing to scale, so 0 is written and the picker stays
        // shut. Otherwise a minimum of 10 kW and a chosen share of 0.003 give 10 × 0.003 × 1000 =
        // 30 W.
        if (minima <= 0) {
            r.scrivi("B3_MULTIELETTRICAMINIMA", 0);
            break;
        }
        // The table gives kW of auxiliaries per kW of firing power; the field holds W.
        if (const auto quota = r.scegli(5, "B3_MULTIELETTRICAMINIMA"))
            r.scrivi("B3_MULTIELETTRICAMINIMA", minima * *quota * 1000);
        break;
    }
    }
}

// A cancelled picker does not stop the run: the remaining data are still filled. A page other than
// 2 or 3 does nothing and does not even open the row for editing.
void ImpostaTuttiDefaultEtaGN(db::Table &g, int pagina, const ServiziDefaultEtaGN &servizi)
{
    if (pagina == 2)
        for (DatoDefaultEtaGN d : kPagina2)
            ImpostaDatoDefaultEtaGN(g, d, servizi, true);
    else if (pagina == 3)
        for (DatoDefaultEtaGN d : kPagina3)
            ImpostaDatoDefaultEtaGN(g, d, servizi, true);
}
