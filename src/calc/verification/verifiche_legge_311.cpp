/*
 * Builds the check rows of one project in a single pass, from the building data, the current
 * generator and two totals of the heating results. A pass object supplies the row table and a list
 * of missing data, which the steps extend as they go, and it is closed once the last row is in.
 * The type of works, the climate zone and the regional variant decide which rows appear and
 * against which limit. The steps depend on their order: the EPi step can switch comma 6 on, and
 * the efficiency and transmittance steps after it read that flag.
 */
#include "calc/verification/verifiche_legge_311.h"

#include "calc/verification/controlli_legge.h"
#include "calc/verification/dati_verifiche_legge.h"
#include "calc/verification/limiti_energia_legge.h"
#include "calc/verification/massa_strutture_legge.h"
#include "calc/verification/righe_verifica_legge.h"
#include "project/document/pratica.h"

#include "platform/db/table.h"

namespace {

// The row key goes through QLatin1String, so literals passed as tipo should stay plain ASCII;
// accented text belongs in descrizione, which is already a QString.
void Riga(db::Table &t, int ordine, const char *tipo, const QString &descrizione, const QString &unita, double valore,
          double limite, const QString &esito, int tipoVerifica = RigaOrdinaria, bool visibile = true)
{
    AggiungiRigaVerificaLegge(t, ordine, QLatin1String(tipo), descrizione, unita, valore, limite, esito, tipoVerifica,
                              visibile);
}

} // namespace

void EseguiVerificheLegge311(Pratica &pratica, FinestraVerifiche &finestra, db::Table &risultatiH, bool omettiCondensa)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const QString variante = VarianteRegionaleLegge(dati);
    const bool piemonte = variante == QLatin1String("Piemonte");
    PassaggioVerificheLegge passaggio(pratica, finestra);
    finestra.EvidenziaTitoloPannello(false);
    // This is a reference into the pass object, so whatever the helpers below append ends up in
    // the pass itself and not in a local copy.
    QStringList &mancanti = passaggio.DatiMancanti;
    const EdificioVerificheLegge e = LeggiEdificioVerificheLegge(pratica, mancanti);
    const QString lavori = dati.field(QStringLiteral("TIPOINTERVENTO")).asString().trimmed();
    const QString zonaClima = dati.field(QStringLiteral("ZONACLIMA")).asString();

    RegoleMassaStrutture massa;
    massa.piemonte = piemonte;
    massa.solai = RegoleMassaStrutture::SolaiPerMassa;
    const bool massaRichiesta = MassaEstivaRichiestaLegge(dati, e.zonaE6E8, massa);
    const QString riferimentoMassa = piemonte ? QStringLiteral("Regione Piemonte D.C.R. 98-1247, All. 3, punto b")
                                              : QStringLiteral("D.Lgs. 311/2006, All. I, comma 9, lettera b");
    // Starts from the project's own choice but is not const, because the EPi step sets it when the
    // index exceeds its limit.
    bool comma6 = dati.field(QStringLiteral("DISPOSTOPUNTO6")).asBool();

    FiltraRigheEdificio(risultatiH);
    const double ep = TotaleEdificio(risultatiH, 21);
    const double qNet = TotaleEdificio(risultatiH, 11);

    db::Table &generatore = pratica.DBISAMTableGENERATORE;
    const bool conGeneratore = generatore.active() && !generatore.eof();
    // Without a current generator each number reads as 0 and the type as empty. An empty type is
    // not among the three exempt ones, so the missing nominal power is then reported.
    const auto campo = [&](const char *nome) {
        return conGeneratore ? generatore.field(QLatin1String(nome)).asDouble() : 0.0;
    };
    const QString tipoGeneratore = conGeneratore ? generatore.field(QStringLiteral("TIPOGENERATORE")).asString() : QString();
    if (!TestoTra(tipoGeneratore.toUpper(), {"TELERISCALDAMENTO", "IMPIANTO RISCALDAMENTO ASSENTE", "COGENERATORE"})) {
        if (campo("POTENZANOMINALE") == 0.0)
            mancanti << QStringLiteral("Specificare la potenza nominale del generatore (pagina Edificio)");
        AggiornaPotenzaUtileGeneratore(pratica);
    }
    const double pn = campo("POTENZANOMINALE");
    const bool pompa = PompaDiCalore(tipoGeneratore);

    db::Table &t = passaggio.Tabella();
    const bool lavoriEdificio = TestoTra(lavori, {"1", "2", "3", "4"});
    // Works 5 to 8 get no EPi row, so for them comma 6 can come only from the project's flag.
    if (!TestoTra(lavori, {"5", "6", "7", "8"})) {
        const double limite = LimiteEPLegge(int(dati.field(QStringLiteral("GRADIGIORNO")).asInteger()), e.categoria, variante,
                                            false, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate(), e.volume,
                                            e.superficieInvolucro);
        // A limit of -1 means none was found, and the text tells the two cases apart. An empty
        // text means that no limit applies, so the row carries a note instead; otherwise the text
        // names the data to be filled in and joins the missing list.
        const bool senzaLimite = limite == -1.0 && TestoLimiteEPMancante(e.superficieInvolucro, e.volume).isEmpty();
        if (limite == -1.0 && !senzaLimite)
            mancanti << TestoLimiteEPMancante(e.superficieInvolucro, e.volume);
        const double epi = e.PerCategoria(ep);
        double mostrato = epi;
        QString esito = EsitoVerifica(limite >= epi);
        if (senzaLimite) {
            AggiungiRigaVerdetto(t, 2, QStringLiteral("EPi"),
                                 QStringLiteral("Indice prestazione energetica per climatizzazione invernale"),
                                 e.UnitaCategoria(), epi, 0, false, {NotaLimiteEPMancante(false, e.categoria)},
                                 RigaOrdinaria, true);
        } else if (lavoriEdificio && !(limite >= epi && !comma6)) {
            // This branch is entered when EPi exceeds the limit or when comma 6 was already
            // chosen, even if EPi is within it. With a limit of 60 and the flag off, an EPi of 50
            // stays an ordinary pass, while 70 sets the title to 70 > 60 and highlights it. With
            // the flag already on, the title is left alone.
            if (!comma6) {
                finestra.ImpostaTitoloPannello(QStringLiteral(" Verifiche di legge, applicazione comma 6, All. I (EPi calcolato ")
                                               + NumeroTitolo(epi) + QStringLiteral(" > EPi limite ") + NumeroTitolo(limite)
                                               + QStringLiteral("):"));
                finestra.EvidenziaTitoloPannello(true);
            }
            // Unless the project asks for the calculated index, the row shows the limit as its
            // value, so 70 against 60 is displayed as 60 against 60.
            if (!dati.field(QStringLiteral("MOSTRAEPICALCOLATO")).asBool())
                mostrato = limite;
            esito = QStringLiteral("VERIFICATO (All. I, comma 6)");
            // From here on the project counts as under comma 6: row 3 becomes the useful
            // efficiency, and the envelope transmittances receive the flag too.
            comma6 = true;
        }
        if (!senzaLimite)
            Riga(t, 2, "EPi", QStringLiteral("Indice prestazione energetica per climatizzazione invernale"),
                 e.UnitaCategoria(), mostrato, limite, esito);
    }

    const bool rendimentoUtile = comma6 && !TestoTra(lavori, {"5", "6", "7"});
    if (rendimentoUtile) {
        double limite, valore;
        if (pompa) {
            limite = LimiteLogaritmico(90.0, 3.0, pn);
            // The COP is scaled to a percentage to be comparable with the limit: 3.2 becomes 320.
            valore = campo("COPPOMPA") * 100.0;
        } else {
            // Works 8 take the lower base of 90 in whatever climate zone; other works do so only
            // in zones A, B and C.
            const bool climaMite = lavori == QLatin1String("8") || TestoTra(zonaClima, {"A", "B", "C"});
            limite = LimiteLogaritmico(climaMite ? 90.0 : 93.0, 2.0, pn);
            valore = campo("RENDIMENTOUTILE100");
        }
        Riga(t, 3, "etaU",
             lavori == QLatin1String("8") ? QStringLiteral("Rendimento termico utile (comma 4, All. I, D.Lgs. 311/2006)")
                                          : QStringLiteral("Rendimento termico utile (comma 6, All. I, D.Lgs. 311/2006)"),
             QStringLiteral("%"), valore, limite, EsitoRendimento(valore, limite));
    }
    // Heat pumps get neither boiler row. For other generators row 3 is either etaU or eta100,
    // never both, while eta30 is written in both cases.
    if (!pompa) {
        if (!rendimentoUtile) {
            const double limite = LimiteRendimentoCaldaia(tipoGeneratore, pn, false, false);
            const double valore = campo("RENDIMENTOUTILE100");
            Riga(t, 3, "eta100", QStringLiteral("Rendimento a potenza utile nominale"), QStringLiteral("%"), valore, limite,
                 EsitoRendimento(valore, limite));
        }
        const double limite = LimiteRendimentoCaldaia(tipoGeneratore, pn, true, false);
        const double valore = campo("RENDIMENTOUTILE30");
        Riga(t, 4, "eta30", QStringLiteral("Rendimento a carico parziale"), QStringLiteral("%"), valore, limite,
             EsitoRendimento(valore, limite));
    }

    {
        const bool impianto = TestoTra(lavori, {"6", "7"});
        double limite = 0;
        // The fixed limits continue the logarithmic ones: 3 times log10 of 1000 is 9, and 75 + 9 =
        // 84, 65 + 9 = 74.
        if (pn > 1000.0)
            limite = impianto ? 84.0 : 74.0;
        else
            limite = LimiteLogaritmico(impianto ? 75.0 : 65.0, 3.0, pn);
        const double valore = RapportoLegge(qNet, ep) * 100.0;
        // For works 5 and 8 the row is still stored with its value, but hidden, with limit 0 and
        // an empty result.
        const bool nascosta = TestoTra(lavori, {"5", "8"});
        Riga(t, 6, "etaG", QStringLiteral("Rendimento Globale medio stagionale"), QStringLiteral("%"), valore,
             nascosta ? 0.0 : limite, nascosta ? QString() : EsitoVerifica(!(limite > valore)), RigaOrdinaria, !nascosta);
    }

    if (!TestoTra(lavori, {"6", "7", "8"}))
        RigaTrasmittanzeInvolucro(pratica, t, comma6 || lavori == QLatin1String("5"), false,
                                  QStringLiteral("Trasmittanze strutture verticali, orizzontali ed infissi (All. C D.Lgs. 311/2006)"));

    const bool lavoriInvolucro = TestoTra(lavori, {"1", "2", "3", "4", "5"});
    if (!e.zonaE8 && TestoTra(zonaClima, {"C", "D", "E", "F"}) && lavoriInvolucro)
        RigaTrasmittanzeDivisori(pratica, t, false);

    // Zone F is left out here, whereas the dividing structures above start from zone C and include
    // F. When the project omits the check, the structures are not examined at all, so they add
    // nothing to the missing data.
    if (massaRichiesta && TestoTra(zonaClima, {"A", "B", "C", "D", "E"}) && lavoriInvolucro) {
        if (dati.field(QStringLiteral("OMETTIVERIFICAMS")).asBool())
            Riga(t, 11, "Ms", QStringLiteral("Massa superficiale omessa ai sensi ") + riferimentoMassa, QString(), 0, 0,
                 QStringLiteral("VERIFICATA"));
        else
            Riga(t, 11, "Ms", QStringLiteral("Massa superficiale pareti opache ") + riferimentoMassa, QString(), 0, 0,
                 EsitoMassaStrutture(StrutturaNonVerificataMassa(pratica.cArchivioPath, massa, mancanti)));
    }

    if (!e.zonaE8 && lavoriInvolucro)
        RigaCondensa(pratica, t, 12, false, omettiCondensa);

    if (piemonte) {
        // Both sides ignore the building's category: the limit is looked up as E1 and the need is
        // divided by the net floor area, while row 2 uses the category's own unit.
        const double limite = LimiteRegionaleLegge(dati, QStringLiteral("E1"), false, -1);
        const double valore = RapportoLegge(ep, e.superficieNetta);
        Riga(t, 15, "EPi-Pie", QStringLiteral("Fabbisogno energetico, Regione Piemonte DCR n.98-1247/2007"),
             QStringLiteral("kWh/m²"), valore, limite, EsitoVerifica(limite >= valore));
    }

    // Keep this last, since the mass check can still add missing data shortly before.
    passaggio.Concludi(&risultatiH);
}
