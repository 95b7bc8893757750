// The plant texts of the technical report, collected over the plants in table order, and the
// summaries of the terminals, regulation and heat-transfer fluids of the whole project.

#include "documents/templates/stampa_documenti_form.h"
#include "documents/templates/testi_campo.h"
#include "documents/templates/testi_pratica.h"

#include "common/number_text.h"
#include "project/document/pratica.h"

#include <QStringList>
#include <array>

namespace {

// Texts 3 to 9 carry the plant's label; 10 to 13 do not.
constexpr const char *kDescrizioni[] = {
    "DESCRIZIONESISTEMIREGOLAZIONE", "DESCRIZIONECONTATORI", "DESCRIZIONETERMINALIEROGAZIONE",
    "DESCRIZIONECONDOTTIEVACUAZIONE", "DESCRIZIONESISTEMITRATTACQUA", "DESCRIZIONEISOLAMENTORETE",
    "DESCRIZIONEPOMPACIRCOLAZIONE", "DESCRIZIONEFOTOVOLTAICO", "DESCRIZIONESOLARETERMICO",
    "DESCRIZIONEILLUMINAZIONE", "DESCRIZIONEALTRIIMPIANTI",
};
// Counts from the start of kDescrizioni: indexes 0 to 6 fill texts 3 to 9, and
// DESCRIZIONEFOTOVOLTAICO at index 7 is the first without a label. It must stay in step with the 9
// used for the separators, which is this number plus the two texts that come before the
// descriptions.
constexpr int kConEtichetta = 7;

// The types for which a generator standing alone gets its efficiencies printed. The comparison is
// exact, so they must match the spelling stored in TIPOGENERATORE.
constexpr const char *kCaldaie[] = {"CALDAIA A COMBUSTIONE", "CALDAIA A COMBUSTIONE STANDARD",
                                    "CALDAIA A GAS A CONDENSAZIONE", "CALDAIA A BASSA TEMPERATURA"};

// Values listed once, compared without regard to case; the form met first is kept.
class Elenco {
public:
    // Empty values are ignored, so callers can pass fields without checking them. After
    // "Radiatori", a later "RADIATORI" is not added.
    void aggiungi(const QString &valore)
    {
        if (!valore.isEmpty() && !valori_.contains(valore, Qt::CaseInsensitive))
            valori_ << valore;
    }
    bool isEmpty() const { return valori_.isEmpty(); }
    TestoComposto unito(const QString &separatore) const { return Dato(valori_.join(separatore)); }

private:
    // Keeps the order of arrival, which is the order in which the values are printed.
    QStringList valori_;
};

db::DatabasePtr Lavoro(Pratica &p) { return db::Database::openFolder(p.cArchivioPath); }

// The thermal power of the active modules of a cogenerator.
double PotenzaModuliAttivi(db::Table &moduli, qint64 generatore)
{
    double potenza = 0;
    // Equal lower and upper bounds keep only this generator's modules. The range is still set on
    // return, so each reading of the table has to set its own first.
    moduli.setRange({generatore}, {generatore});
    for (moduli.first(); !moduli.eof(); moduli.next())
        if (moduli.field(QStringLiteral("MODULOATTIVO")).asBool())
            potenza += moduli.field(QStringLiteral("P_TH_OUT_NOM")).asDouble();
    return potenza;
}

// What one plant's generators add up to. tipi is a plain list and keeps repetitions, so two equal
// boilers are both named, while fluids and fuels are listed once.
struct DatiGeneratoriImpianto {
    QStringList tipi;
    Elenco fluidi, combustibili;
    double potenza = 0;
    QString rendimenti;  // one boiler alone: its two useful efficiencies
};

// Goes through the whole generator table for each plant and keeps the rows whose IDIMPIANTO
// matches. A plant without generators comes back with empty lists and zero power.
DatiGeneratoriImpianto GeneratoriImpianto(db::Table &generatori, db::Table &moduli, qint64 impianto)
{
    DatiGeneratoriImpianto d;
    int quanti = 0;
    QString rendimentiUltimo;
    bool caldaia = false;
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        if (generatori.field(QStringLiteral("IDIMPIANTO")).asInteger() != impianto)
            continue;
        ++quanti;
        const QString tipo = generatori.field(QStringLiteral("TIPOGENERATORE")).asString();
        d.tipi << tipo;
        d.fluidi.aggiungi(generatori.field(QStringLiteral("FLUIDOTERMOVETTORE")).asString().toUpper());
        // Solar sources have no fuel to list, though their type, fluid and power still count.
        if (tipo != QLatin1String("SOLARE TERMICO") && tipo != QLatin1String("FOTOVOLTAICO")) {
            const QString combustibile = generatori.field(QStringLiteral("COMBUSTIBILE")).asString().toUpper();
            // Spellings of electricity that differ in their last letter or accent are brought to
            // one form, or Elenco would list them as different fuels. The test works on the
            // upper-case text because it is case-sensitive.
            d.combustibili.aggiungi(combustibile.contains(QLatin1String("ELETTRICIT")) ? QStringLiteral("ELETTRICITA'")
                                                                                       : combustibile);
        }
        // A cogenerator's power is the sum of its active modules instead of its own nominal field:
        // modules of 20 and 12 switched on and one of 30 switched off give 32.
        d.potenza += tipo == QLatin1String("COGENERATORE")
                         ? PotenzaModuliAttivi(moduli, generatori.field(QStringLiteral("IDUNICO")).asInteger())
                         : generatori.field(QStringLiteral("POTENZANOMINALE")).asDouble();
        // Overwritten at each generator, like the efficiency text below, so both describe the last
        // one read. That is enough because they are used only when there is exactly one.
        caldaia = std::any_of(std::begin(kCaldaie), std::end(kCaldaie),
                              [&](const char *c) { return tipo == QLatin1String(c); });
        rendimentiUltimo =
            QStringLiteral("Rendimento termico utile (o di combustione per generatori ad aria calda) al 100% Pn: ")
            + FormattaNumero(generatori.field(QStringLiteral("RENDIMENTOUTILE100")).asDouble(), 2, 15) + QStringLiteral(" %")
            + kAcapo + QStringLiteral("Rendimento termico utile al 30% Pn: ")
            + FormattaNumero(generatori.field(QStringLiteral("RENDIMENTOUTILE30")).asDouble(), 2, 15) + QStringLiteral(" %");
    }
    // With two or more generators, or one that is not a listed boiler, the text stays empty and
    // the caller leaves the lines out.
    if (quanti == 1 && caldaia)
        d.rendimenti = rendimentiUltimo;
    return d;
}

} // namespace

// Walks the plants once and lets thirteen texts grow side by side, then registers them. A text
// belongs to a subject, not to a plant, so each plant adds its piece to several of them.
void AggiungiTestiImpianti(TStampaDocumentiForm &f)
{
    Pratica &p = *f.fPraticaForm;
    const db::DatabasePtr lavoro = Lavoro(p);
    db::Table impianti(lavoro, QStringLiteral("EDIFICIO"));
    impianti.open();
    // The EDIFICIO table holds plants beside zones and the building; TIPO 10 selects the plants.
    // The filter has to be switched on before the records are counted and read.
    impianti.setFilter(QStringLiteral("TIPO = 10"));
    impianti.setFiltered(true);
    db::Table generatori(lavoro, QStringLiteral("GENERATORE"));
    generatori.open();
    db::Table moduli(lavoro, QStringLiteral("COGENERATORI"));
    moduli.open();

    // Two texts composed here plus the eleven of kDescrizioni; a description added there needs a
    // larger array.
    std::array<TestoComposto, 13> testi;
    // A single plant needs no label to tell it apart, so its name is then left out of the texts.
    const bool piuImpianti = impianti.recordCount() > 1;
    for (impianti.first(); !impianti.eof(); impianti.next()) {
        // The separator goes in before this plant's piece and only where something is already
        // written, so no text begins with one. The first nine are separated by line breaks, the
        // last four by commas.
        for (size_t i = 0; i < testi.size(); ++i)
            if (!testi[i].isEmpty())
                testi[i] << (i < 9 ? kAcapo : QStringLiteral(", "));
        TestoComposto etichetta;
        if (piuImpianti)
            etichetta << " - " << Dato(impianti.field(QStringLiteral("DESCRIZIONEBREVE")).asString().toUpper());
        // The colon is added to a copy, because the label without it is still needed as a heading
        // in the generators' text. A plant called Centrale gives " - CENTRALE: " here.
        const TestoComposto conDuePunti = piuImpianti ? TestoComposto(etichetta) << ": " : TestoComposto();

        const DatiGeneratoriImpianto g =
            GeneratoriImpianto(generatori, moduli, impianti.field(QStringLiteral("IDUNICO")).asInteger());
        testi[0] << conDuePunti << Dato(g.tipi.join(QStringLiteral(" + "))) << ", "
                 << Dato(impianti.field(QStringLiteral("DESCRIZIONEIMPIANTO")).asString());
        // A plant with no fluid, no fuel and no power has nothing to specify, so the block, its
        // heading and the meter lines are skipped.
        if (!g.fluidi.isEmpty() || !g.combustibili.isEmpty() || g.potenza != 0) {
            TestoComposto &t = testi[1];
            if (piuImpianti)
                t << etichetta << kAcapo;
            t << "Installazione di un contatore del volume di acqua calda sanitaria: "
              << SiNo(impianti.field(QStringLiteral("CONTATORE_VOL_ACS")).asBool()) << kAcapo
              << "Installazione di un contatore del volume di acqua di reintegro dell'impianto: "
              << SiNo(impianti.field(QStringLiteral("CONTATORE_VOL_REINTEGRO")).asBool()) << kAcapo
              << "Fluido termovettore: " << g.fluidi.unito(QStringLiteral(" + ")) << kAcapo
              << "Valore nominale della potenza termica utile: " << FormattaNumero(g.potenza, 2) << " Kw " << kAcapo;
            if (!g.rendimenti.isEmpty())
                t << g.rendimenti << kAcapo;
            t << "Combustibile utilizzato: " << g.combustibili.unito(QStringLiteral(" + ")) << kAcapo;
        }
        for (int i = 0; i < int(std::size(kDescrizioni)); ++i) {
            const QString descrizione = impianti.field(QLatin1String(kDescrizioni[i])).asString();
            // Leaving before the label is written avoids a plant name with nothing after it.
            if (descrizione.isEmpty())
                continue;
            // The shift by two skips the type text and the generators' text at the front of the
            // array.
            if (i < kConEtichetta)
                testi[size_t(i) + 2] << conDuePunti;
            testi[size_t(i) + 2] << Dato(descrizione);
        }
    }

    AggiungiVariabile(f, QStringLiteral("EDIFICIO.DESCRIZIONEIMPIANTO"), testi[0]);
    AggiungiVariabile(f, QStringLiteral("EDIFICIO.IMPIANTO.SPECIFICHE.GENERATORI"), testi[1]);
    // The same shift pairs each name with its text; a description left empty by the plants still
    // gets its variable.
    for (size_t i = 0; i < std::size(kDescrizioni); ++i)
        AggiungiVariabile(f, QStringLiteral("EDIFICIO.") + QLatin1String(kDescrizioni[i]), testi[i + 2]);
}

// Sums up the whole project without telling plants apart, so each value appears once however many
// zones use it.
void AggiungiSpecificheImpianti(TStampaDocumentiForm &f)
{
    Pratica &p = *f.fPraticaForm;
    const db::DatabasePtr lavoro = Lavoro(p);
    db::Table servizi(lavoro, QStringLiteral("IMPIANTIPERZONA"));
    servizi.open();
    Elenco terminali, regolazione, prodotti;
    for (servizi.first(); !servizi.eof(); servizi.next()) {
        // The code becomes its wording before it is added, so different codes with the same
        // wording merge and one without wording is dropped.
        terminali.aggiungi(TestoTerminaleEmissione(servizi.field(QStringLiteral("TIPOEMISSIONE")).asInteger()));
        regolazione.aggiungi(servizi.field(QStringLiteral("SISTEMAREGOLAZIONE")).asString());
        prodotti.aggiungi(servizi.field(QStringLiteral("TIPOPRODOTTO")).asString());
    }
    const QString virgola = QStringLiteral(", ");
    AggiungiVariabile(f, QStringLiteral("EDIFICIO.IMPIANTO.SPECIFICHE.EMISSIONE"), terminali.unito(virgola));
    // Both labels are fixed, so they are printed even when their list is empty.
    AggiungiVariabile(f, QStringLiteral("EDIFICIO.IMPIANTO.SPECIFICHE.REGOLAZIONE"),
                      TestoComposto("Sistema di regolazione: ") << regolazione.unito(virgola) << kAcapo
                                                                 << "Tipologia di prodotto: " << prodotti.unito(virgola));

    db::Table generatori(lavoro, QStringLiteral("GENERATORE"));
    generatori.open();
    Elenco fluidi;
    // No filter by plant here: the fluids of all the generators go into one list, in upper case
    // like in the plant texts.
    for (generatori.first(); !generatori.eof(); generatori.next())
        fluidi.aggiungi(generatori.field(QStringLiteral("FLUIDOTERMOVETTORE")).asString().toUpper());
    AggiungiVariabile(f, QStringLiteral("EDIFICIO.IMPIANTO.SPECIFICHE.DISTRIBUZIONE"),
                      TestoComposto("Fluido termovettore: ") << fluidi.unito(virgola));
}
