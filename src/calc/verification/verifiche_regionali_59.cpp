/*
 * Appends the regional and D.Lgs. 28/2011 rows to the table of legal checks, from values already
 * gathered in ValoriVerifiche59. The variant text selects the regional rows; the type of work and
 * the application date decide whether the renewable shares and the photovoltaic check follow.
 * Information rows and rows with an outcome go through two small helpers that both end in
 * AggiungiRigaVerificaLegge. Order numbers are fixed at each call and do not follow the sequence
 * in which the rows are appended.
 */
#include "calc/verification/verifiche_regionali_59.h"

#include "calc/verification/controlli_legge.h"
#include "calc/verification/limiti_energia_legge.h"
#include "calc/verification/obblighi_rinnovabili.h"
#include "calc/verification/righe_verifica_legge.h"
#include "project/document/pratica.h"

#include "platform/db/table.h"

#include <QDate>

namespace {

// Nothing is compared for these rows, so the limit is 0, the outcome text is constant and the last
// argument is false, where Verifica passes true.
void Informazione(db::Table &t, int ordine, const char *tipo, const char *descrizione, const QString &unita, double valore)
{
    AggiungiRigaVerificaLegge(t, ordine, QLatin1String(tipo), QString::fromUtf8(descrizione), unita, valore, 0,
                              QStringLiteral("NON Verificato"), RigaOrdinaria, false);
}

// The caller makes the comparison, because the direction differs: an energy need passes at or
// below its limit, a renewable share at or above it.
void Verifica(db::Table &t, int ordine, const char *tipo, const QString &descrizione, const QString &unita, double valore,
              double limite, bool verificato)
{
    AggiungiRigaVerificaLegge(t, ordine, QLatin1String(tipo), descrizione, unita, valore, limite, EsitoVerifica(verificato),
                              RigaOrdinaria, true);
}

// The generation chain of Piemonte's registry; a guarded division gives `senza`.
double Rapporto(double n, double d, double senza) { return d > 0.0 ? n / d : senza; }

void RendimentiPiemonte(db::Table &t, const ValoriVerifiche59 &v)
{
    // The auxiliary electricity, turned into primary energy with fp, is taken out and the
    // renewable part added. With qhGnOut 90, ep 110, qhAux 5, fp 2 and epHRen 0 the divisor is 100
    // and the result 0.9.
    const double etaGn = Rapporto(v.qhGnOut, v.ep - v.qhAux * v.fp + v.epHRen, 1.0);
    const double etaRg = Rapporto(v.qhNetto, v.qhDOut * v.etaE, 1.0);
    const double etaD = Rapporto(v.qhDOut, v.qhGnOut, 0.0);
    const struct {
        int ordine;
        const char *tipo, *descrizione;
        double valore;
    } righe[] = {{23, "etaGn", "Rendimento di Generazione", etaGn},
                 {24, "etaE", "Rendimento di Emissione", v.etaE},
                 {25, "etaRg", "Rendimento di Regolazione", etaRg},
                 {26, "etaD", "Rendimento di Distribuzione", etaD}};
    // A value of 0 gives no row. This is how etaD disappears when qhGnOut is 0, while etaGn and
    // etaRg fall back to 1 and still appear.
    for (const auto &r : righe)
        if (r.valore > 0.0)
            Informazione(t, r.ordine, r.tipo, r.descrizione, QString(), r.valore);
}

} // namespace

void VerificheRegionaliRinnovabili59(Pratica &pratica, db::Table &t, const ValoriVerifiche59 &v, QStringList &mancanti)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const EdificioVerificheLegge &e = v.edificio;
    // Upper case makes the comparisons below independent of how the variant is written in the
    // project.
    const QString variante = v.variante.toUpper();
    const bool piemonte = variante == QLatin1String("PIEMONTE");
    const bool emiliaRomagna = variante == QLatin1String("EMILIA ROMAGNA");
    const QDate data = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    const QString &lavori = v.tipoIntervento;

    if (piemonte || emiliaRomagna)
        Informazione(t, 22, "QHW", "Fabbisogno termico utile per acqua calda per uso sanitario", e.UnitaCategoria(), v.qwNd);
    if (piemonte)
        RendimentiPiemonte(t, v);
    if (emiliaRomagna) {
        Informazione(t, 27, "QH,ND", "Fabbisogno energia termica utile dell'involucro edilizio (regime invernale)",
                     e.UnitaCategoria(), v.qhNd);
        Informazione(t, 28, "QC,ND", "Fabbisogno energia termica utile dell'involucro edilizio (regime estivo)",
                     e.UnitaCategoria(), v.qcNd);
    }

    if (piemonte) {
        const double limite = LimiteRegionaleLegge(dati, e.categoria, false, -1);
        // The comparison is strict: 30 September 2009 itself still falls under the older rule in
        // the else branch, which divides ep by the net area instead of taking qhNd per category
        // unit.
        if (data > QDate(2009, 9, 30)) {
            const double valore = e.PerCategoria(v.qhNd);
            Verifica(t, 15, "EPi-Pie", QStringLiteral("Fabbisogno energetico, Regione Piemonte DGR n.46/2009"),
                     e.UnitaCategoria(), valore, limite, limite >= valore);
            if (!dati.field(QStringLiteral("OMETTI_FR_ACS_PIE")).asBool() && TestoTra(lavori, {"1", "2", "3", "4", "5"})) {
                // Stays 0 without solar heat. With qwSol 1200 and epWTot 2000 it becomes 60, which
                // passes because the limit is inclusive. When solar heat exists but epWTot is 0, a
                // message is added and the row is still written with 0.
                double valoreSolare = 0;
                if (v.qwSol > 0.0) {
                    if (v.epWTot != 0.0)
                        valoreSolare = v.qwSol / v.epWTot * 100.0;
                    else
                        mancanti << QStringLiteral("Impossibile calcolare la quota di energia per ACS coperta da Solare "
                                                   "Termico: il fabbisogno di energia primaria per ACS è nullo");
                }
                Verifica(t, 16, "%ren", QStringLiteral("% del Fabbisogno di Energia Primaria per ACS coperto da Solare Termico"),
                         QStringLiteral("%"), valoreSolare, 60.0, valoreSolare >= 60.0);
            }
        } else {
            const double valore = RapportoLegge(v.ep, e.superficieNetta);
            Verifica(t, 15, "EPi-Pie", QStringLiteral("Fabbisogno energetico, Regione Piemonte DCR n.98-1247/2007"),
                     QStringLiteral("kWh/m²"), valore, limite, limite >= valore);
        }
    }

    // The regional rows above are already in the table at this point; the rest applies to works 1
    // to 3 from 1 June 2012 onwards.
    if (!TestoTra(lavori, {"1", "2", "3"}) || !(data > QDate(2012, 5, 31)))
        return;
    ValoriRinnovabili r;
    r.epH = v.epHTot;
    r.epW = v.epWTot;
    r.epC = v.epCTot;
    r.epHRen = v.epHRen;
    r.epWRen = v.epWRen;
    r.epCRen = v.epCRen;
    r.qhElUsata = v.qhElUsata;
    r.qwElUsata = v.qwElUsata;
    r.qcElUsata = v.qcElUsata;
    r.superficieNetta = e.superficieNetta;
    r.gruppoCategoria = e.categoria;
    // Piemonte is passed as an empty region, exactly like a project without a variant.
    r.regione = emiliaRomagna ? QStringLiteral("EMILIA ROMAGNA") : QString();
    r.tipoIntervento = lavori;
    const bool centroStorico = dati.field(QStringLiteral("CENTROSTORICO")).asBool();
    const bool pubblico = ControllaEdificioPubblico(dati);

    const double valoreAcs = QuotaRinnovabileAcs(r);
    const double limiteAcs = AdeguaLimiteRinnovabili(50.0, centroStorico, pubblico);
    Verifica(t, 17, "%ren",
             QStringLiteral("% del Fabbisogno di Energia Primaria per ACS coperto da fonti rinnovabili (punto 1, all. 3, "
                            "D.Lgs. 28/2011)"),
             QStringLiteral("%"), valoreAcs, limiteAcs, valoreAcs >= limiteAcs);

    // The date and the region give both the required quota and the letter quoted in the
    // description, so the two stay in step.
    const PeriodoObbligo periodo = PeriodoObbligoRinnovabili(data, emiliaRomagna);
    const double valore = QuotaRinnovabileComplessiva(r);
    const double limite = AdeguaLimiteRinnovabili(periodo.quota, centroStorico, pubblico);
    // arg() replaces the %1 marker and leaves the leading "% del" alone, since no digit follows
    // that sign.
    Verifica(t, 18, "%ren",
             QStringLiteral("% del Fabbisogno di Energia Primaria per riscaldamento, raffrescamento e ACS coperto da fonti "
                            "rinnovabili (punto 1, lett. %1), all. 3, D.Lgs. 28/2011)")
                 .arg(QLatin1Char(periodo.lettera)),
             QStringLiteral("%"), valore, limite, valore >= limite);

    VerificaPotenzaFotovoltaica(pratica, t, r, true);
}
