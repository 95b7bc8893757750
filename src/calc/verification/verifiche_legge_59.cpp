/*
 * Turns the results of the calculation passes into check rows, gathering the shared figures in one
 * structure that the regional and renewable checks read at the end. Heating and cooling totals are
 * loaded first, then all generators are walked once to choose the figures behind the efficiency
 * rows. The rows follow, and the outcome of the EPi step decides whether the envelope
 * transmittances are checked. Missing data pile up in the pass object from the reading of the
 * zones onwards, so the pass is closed last, together with the calculation errors.
 */
#include "calc/verification/verifiche_legge_59.h"

#include "calc/routines/results/fattori_elettrici.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/dati_verifiche_legge.h"
#include "calc/verification/limiti_energia_legge.h"
#include "calc/verification/massa_strutture_legge.h"
#include "calc/verification/righe_verifica_legge.h"
#include "calc/verification/verifiche_regionali_59.h"
#include "project/document/pratica.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace {

// A row with visibile false is still added to the table; several rows below use this to keep a
// figure without showing it.
void Riga(db::Table &t, int ordine, const char *tipo, const QString &descrizione, const QString &unita, double valore,
          double limite, const QString &esito, int tipoVerifica = RigaOrdinaria, bool visibile = true)
{
    AggiungiRigaVerificaLegge(t, ordine, QLatin1String(tipo), descrizione, unita, valore, limite, esito, tipoVerifica,
                              visibile);
}

// The generator of a walk with the lowest limit, and its own value.
struct GeneratorePiuSevero {
    // Tells "nothing considered yet" from a real limit. Without it the initial 0 would count as
    // the lowest limit and no positive one could replace it. If no generator is considered, limit
    // and value both stay 0.
    bool preso = false;
    double limite = 0, valore = 0;
    // Limit and value are replaced together, so the pair always belongs to one generator. With
    // limit 93 and value 95 followed by limit 91 and value 92, the pair kept is 91 and 92. On
    // equal limits the first generator stays, which makes the order of the walk matter.
    void Considera(double l, double v)
    {
        if (!preso || l < limite) {
            preso = true;
            limite = l;
            valore = v;
        }
    }
};

// What rows 3, 4 and 6 read of every generator of the project.
struct GeneratoriProgetto {
    // The three picks are independent, so rows 3 and 4 may describe different generators.
    GeneratorePiuSevero utile, nominale, parziale;
    double potenzaMinimaRiscaldamento = 0;  // 0: none
    bool teleriscaldamento = false;
};

// Walks the generators with its own query, so the table holding the project's current generator is
// not moved. The fixed sort order keeps the choice among equal limits repeatable.
GeneratoriProgetto LeggiGeneratori(Pratica &pratica, const QString &lavori, const QString &zonaClima)
{
    GeneratoriProgetto g;
    db::Query q(db::Database::openFolder(pratica.cArchivioPath),
                QStringLiteral("SELECT TIPOGENERATORE, POTENZANOMINALE, RENDIMENTOUTILE100, RENDIMENTOUTILE30, COPPOMPA,"
                               " SERVIZIO_RSC FROM GENERATORE ORDER BY ORDINE, IDUNICO"));
    const bool climaMite = lavori == QLatin1String("8") || TestoTra(zonaClima, {"A", "B", "C"});
    for (db::Table &r = q.open(); !r.eof(); r.next()) {
        const QString tipo = r.field(QStringLiteral("TIPOGENERATORE")).asString();
        const QString tipoMaiuscolo = tipo.toUpper();
        // Has to come before the skip below, which also drops district heating; after it the flag
        // would never be set. It is set even when the nominal power is 0.
        if (tipoMaiuscolo == QLatin1String("TELERISCALDAMENTO"))
            g.teleriscaldamento = true;
        const double pn = r.field(QStringLiteral("POTENZANOMINALE")).asDouble();
        // These types take no part in the efficiency rows. A nominal power of 0 is skipped as
        // well, because 0 marks "no generator" in potenzaMinimaRiscaldamento and has no logarithm
        // for the limits.
        if (TestoTra(tipoMaiuscolo, {"TELERISCALDAMENTO", "IMPIANTO RISCALDAMENTO ASSENTE", "FOTOVOLTAICO", "SOLARE TERMICO",
                                     "COGENERATORE", "BOLLITORE PER A.C.S."})
            || pn == 0.0)
            continue;
        const double rendimento100 = r.field(QStringLiteral("RENDIMENTOUTILE100")).asDouble();
        if (PompaDiCalore(tipo)) {
            // A heat pump competes only for the useful efficiency, with its COP as a percentage
            // (3.5 becomes 350), and leaves the two boiler picks untouched.
            g.utile.Considera(LimiteLogaritmico(90.0, 3.0, pn), r.field(QStringLiteral("COPPOMPA")).asDouble() * 100.0);
        } else {
            // The same efficiency is offered twice against two different limits; the comma 6
            // setting later decides which of the two picks becomes row 3.
            g.utile.Considera(LimiteLogaritmico(climaMite ? 90.0 : 93.0, 2.0, pn), rendimento100);
            g.nominale.Considera(LimiteRendimentoCaldaia(tipo, pn, false, false), rendimento100);
            g.parziale.Considera(LimiteRendimentoCaldaia(tipo, pn, true, false),
                                 r.field(QStringLiteral("RENDIMENTOUTILE30")).asDouble());
        }
        // Heat pumps count here too, as long as they serve heating. With 35 and then 24 the result
        // is 24; the test for 0 lets the first generator in.
        if (r.field(QStringLiteral("SERVIZIO_RSC")).asBool()
            && (g.potenzaMinimaRiscaldamento == 0.0 || pn < g.potenzaMinimaRiscaldamento))
            g.potenzaMinimaRiscaldamento = pn;
    }
    return g;
}

// Zones whose heating terminals have no power.
void ControllaPotenzaTerminali(const QString &cartellaLavoro, qint64 zona, const QString &nome, QStringList &mancanti)
{
    // A null RSC is read as 0, so such a row does not count as heating.
    db::Query q(db::Database::openFolder(cartellaLavoro),
                QStringLiteral("SELECT POTENZATERMICA_PRG FROM IMPIANTIPERZONA WHERE IDZONA = :Z AND COALESCE(RSC, 0) <> 0"
                               " ORDER BY ORDINE, IDUNICO"));
    q.bind(QStringLiteral("Z"), zona);
    db::Table &r = q.open();
    // The first heating row in sort order decides for the zone. A zone without such a row is
    // reported just like one whose power is zero or negative.
    if (r.eof() || !(r.field(QStringLiteral("POTENZATERMICA_PRG")).asDouble() > 0.0))
        mancanti << QStringLiteral("Specificare la potenza termica dei terminali di ciascuna zona termica. [zona: ") + nome
                        + QLatin1Char(']');
}

QString DescrizioneEPi59(bool fiscale)
{
    return fiscale ? QStringLiteral("Indice prestazione energetica per climatizzazione invernale (D.M. 11/03/2008)")
                   : QStringLiteral("Indice prestazione energetica per climatizzazione invernale");
}

} // namespace

void EseguiVerificheLegge59(Pratica &pratica, FinestraVerifiche &finestra, db::Table &risultatiH, db::Table &risultatiC,
                            bool omettiCondensa, bool misureMiglioramento)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    // Collects what the regional checks need; fill every figure before they are called near the
    // end.
    ValoriVerifiche59 v;
    v.variante = VarianteRegionaleLegge(dati);
    const bool piemonte = v.variante == QLatin1String("Piemonte");
    double fpRen = 0;
    // Only the first factor is kept, in v.fp; fpRen just receives the second output and is not
    // read again.
    CalcolaFattoriEnergiaElettrica(pratica, v.fp, fpRen, false);
    PassaggioVerificheLegge passaggio(pratica, finestra);
    finestra.EvidenziaTitoloPannello(false);
    QStringList &mancanti = passaggio.DatiMancanti;
    // The callback ties the terminal check to the reading of the zones, and its messages join the
    // same missing list, each with the zone's name.
    v.edificio = LeggiEdificioVerificheLegge(
        pratica, mancanti, [&](qint64 zona, const QString &nome) { ControllaPotenzaTerminali(pratica.cArchivioPath, zona, nome, mancanti); },
        true);
    const EdificioVerificheLegge &e = v.edificio;
    const QString lavori = v.tipoIntervento = dati.field(QStringLiteral("TIPOINTERVENTO")).asString().trimmed();
    const QString zonaClima = dati.field(QStringLiteral("ZONACLIMA")).asString();
    const bool fiscale = dati.field(QStringLiteral("USALIMITIFISCALI")).asBool();
    const bool dispostoPunto6 = dati.field(QStringLiteral("DISPOSTOPUNTO6")).asBool();

    RegoleMassaStrutture massa;
    massa.piemonte = piemonte;
    massa.sogliaUPareti = 0.12;
    massa.nordEsente = true;
    massa.solai = RegoleMassaStrutture::SolaiPerUPeriodica;
    // The floor threshold is 0.12 only in Piemonte outside zone F: Piemonte in zone E gives 0.12,
    // Piemonte in zone F gives 0.2, and any other variant gives 0.2.
    massa.sogliaUSolai = piemonte && zonaClima != QLatin1String("F") ? 0.12 : 0.2;
    // A null periodic transmittance is reported only when TIPOVALUTAZIONECM is 1.
    massa.segnalaUPeriodicaNulla = dati.field(QStringLiteral("TIPOVALUTAZIONECM")).asInteger() == 1;
    const bool massaRichiesta = MassaEstivaRichiestaLegge(dati, e.zonaE6E8, massa);
    const QString riferimentoMassa = piemonte ? QStringLiteral("(Regione Piemonte D.C.R. 98-1247, All. 3, punto b)")
                                              : QStringLiteral("(DPR 59/2009, art. 4, c. 18)");

    FiltraRigheEdificio(risultatiH);
    db::Table &h = risultatiH;
    // The division by 3.6 turns 360 into 100. This scaled need, not qhNetto, is the numerator of
    // the global efficiency in row 6.
    v.qhNd = TotaleEdificio(h, 7) / 3.6;
    v.qwNd = TotaleEdificio(h, 9);
    v.qhNetto = TotaleEdificio(h, 11);
    // Taken from a single month rather than a yearly total, and stored as a fraction: 95 becomes
    // 0.95.
    v.etaE = PrimoMeseEdificio(h, 13) / 100.0;
    v.qhDOut = TotaleEdificio(h, 15);
    v.qhGnOut = TotaleEdificio(h, 18);
    v.qhAux = TotaleEdificio(h, 20);
    v.ep = TotaleEdificio(h, 21);
    v.epW = TotaleEdificio(h, 24);
    v.qwSol = TotaleEdificio(h, 222);
    // Separates an absent result row from a total that is truly 0, so the fallback value is used
    // only when the row is absent. The flag is shared by three reads, so test each one before the
    // next call overwrites it.
    bool trovata = false;
    v.epHTot = TotaleEdificio(h, 29, &trovata);
    if (!trovata)
        v.epHTot = v.ep;
    v.epWTot = TotaleEdificio(h, 30, &trovata);
    if (!trovata)
        v.epWTot = v.epW;
    v.qhElUsata = TotaleEdificio(h, 98);
    v.qwElUsata = TotaleEdificio(h, 99);
    v.epHRen = TotaleEdificio(h, 280);
    v.epWRen = TotaleEdificio(h, 281);
    v.qcNd = TotaleEdificio(risultatiC, 11);
    // Cooling falls back on result 23 by reading it on the spot, because unlike ep and epW it has
    // no field of its own here.
    v.epCTot = TotaleEdificio(risultatiC, 27, &trovata);
    if (!trovata)
        v.epCTot = TotaleEdificio(risultatiC, 23);
    v.qcElUsata = TotaleEdificio(risultatiC, 26);
    v.epCRen = TotaleEdificio(risultatiC, 284);

    db::Table &generatore = pratica.DBISAMTableGENERATORE;
    const bool conGeneratore = generatore.active() && !generatore.eof();
    // Upper case is needed for the comparisons here and in the global efficiency step, which use
    // capital literals. Without a generator it stays empty and matches none of them.
    const QString tipoCorrente =
        conGeneratore ? generatore.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper() : QString();
    if (conGeneratore && !TestoTra(tipoCorrente, {"TELERISCALDAMENTO", "IMPIANTO RISCALDAMENTO ASSENTE"}))
        AggiornaPotenzaUtileGeneratore(pratica);
    const GeneratoriProgetto generatori = LeggiGeneratori(pratica, lavori, zonaClima);

    db::Table &t = passaggio.Tabella();
    // A public building gets a stricter EPi limit and, outside Piemonte, a steeper logarithmic
    // limit for the global efficiency.
    const bool pubblico = ControllaEdificioPubblico(dati);
    // Becomes true only for works 1 to 4 with EPi within the limit, and then spares the project
    // the envelope transmittance row.
    bool epiVerificato = false;
    if (!TestoTra(lavori, {"5", "6", "7", "8"})) {
        double limite = LimiteEPLegge(int(dati.field(QStringLiteral("GRADIGIORNO")).asInteger()), e.categoria, v.variante,
                                      fiscale, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate(), e.volume,
                                      e.superficieInvolucro);
        // A limit of -1 with an empty text means that no limit applies, which is shown as a note;
        // with a text, data are missing and the text is reported.
        const bool senzaLimite = limite == -1.0 && TestoLimiteEPMancante(e.superficieInvolucro, e.volume).isEmpty();
        if (limite == -1.0 && !senzaLimite)
            mancanti << TestoLimiteEPMancante(e.superficieInvolucro, e.volume);
        // Done before the comparison, so a public building with a limit of 60 is judged, and
        // shown, against 54.
        if (pubblico && !senzaLimite)
            limite *= 0.9;
        const double epi = e.PerCategoria(v.ep);
        double mostrato = epi;
        QString esito = EsitoVerifica(limite >= epi);
        if (senzaLimite) {
            AggiungiRigaVerdetto(t, 2, QStringLiteral("EPi"), DescrizioneEPi59(fiscale), e.UnitaCategoria(), epi, 0,
                                 false, {NotaLimiteEPMancante(fiscale, e.categoria)}, RigaOrdinaria, true);
        } else if (TestoTra(lavori, {"1", "2", "3", "4"})) {
            // There are three outcomes: within the limit, over it with comma 6 chosen in the
            // project, and over it without. The last keeps the negative result from above, because
            // comma 6 is not switched on automatically here.
            if (limite >= epi) {
                epiVerificato = true;
            } else if (dispostoPunto6) {
                finestra.ImpostaTitoloPannello(QStringLiteral(" Verifiche di legge, applicazione comma 6, All. I (EPi calcolato ")
                                               + NumeroTitolo(epi) + QStringLiteral(" > EPi limite ") + NumeroTitolo(limite)
                                               + QStringLiteral("):"));
                finestra.EvidenziaTitoloPannello(true);
                if (!dati.field(QStringLiteral("MOSTRAEPICALCOLATO")).asBool()) {
                    // Row 2 is about to show the limit in place of the index, so the real figure
                    // is kept in this hidden row. With EPi 70 and limit 60, row 2 reads 60 against
                    // 60 and this one holds 70.
                    Riga(t, 22, "EPi,real", QStringLiteral("Indice prestazione energetica per climatizzazione invernale reale"),
                         e.UnitaCategoria(), epi, limite, QString(), RigaOrdinaria, false);
                    mostrato = limite;
                }
                esito = QStringLiteral("VERIFICATO (All. I, comma 6)");
            }
        }
        if (!senzaLimite)
            Riga(t, 2, "EPi", DescrizioneEPi59(fiscale), e.UnitaCategoria(), mostrato, limite, esito);
    }

    // Exactly one of the two efficiencies fills row 3. Works 5 to 7 get the nominal one even when
    // comma 6 is chosen.
    if (dispostoPunto6 && !TestoTra(lavori, {"5", "6", "7"}))
        Riga(t, 3, "etaU",
             lavori == QLatin1String("8") ? QStringLiteral("Rendimento termico utile (comma 4, All. I, D.Lgs. 311/2006)")
                                          : QStringLiteral("Rendimento termico utile (comma 6, All. I, D.Lgs. 311/2006)"),
             QStringLiteral("%"), generatori.utile.valore, generatori.utile.limite,
             EsitoRendimento(generatori.utile.valore, generatori.utile.limite));
    else
        Riga(t, 3, "eta100", QStringLiteral("Rendimento a potenza utile nominale"), QStringLiteral("%"),
             generatori.nominale.valore, generatori.nominale.limite,
             EsitoRendimento(generatori.nominale.valore, generatori.nominale.limite));
    Riga(t, 4, "eta30", QStringLiteral("Rendimento a carico parziale"), QStringLiteral("%"), generatori.parziale.valore,
         generatori.parziale.limite, EsitoRendimento(generatori.parziale.valore, generatori.parziale.limite));

    {
        const double valore = RapportoLegge(v.qhNd, v.ep) * 100.0;
        // The smallest heating generator sets the limit, while the efficiency itself is that of
        // the whole building.
        const double pmin = generatori.potenzaMinimaRiscaldamento;
        const bool assente = tipoCorrente == QLatin1String("IMPIANTO RISCALDAMENTO ASSENTE");
        double limite = 0;
        bool visibile = true;
        // District heating takes the fixed limit whatever the power of the other generators: 86 in
        // Piemonte, 84 elsewhere. Otherwise the fixed limit starts above 1000, so a power of
        // exactly 1000 still uses the logarithmic one.
        if ((pmin != 0.0 || generatori.teleriscaldamento) && !assente) {
            if (pmin > 1000.0 || generatori.teleriscaldamento)
                limite = piemonte ? 86.0 : 84.0;
            else
                limite = piemonte ? LimiteLogaritmico(77.0, 3.0, pmin)
                                  : LimiteLogaritmico(75.0, pubblico ? 4.0 : 3.0, pmin);
            // Where a limit is set, the row is shown only for works 6 and 7; for other works it is
            // stored hidden.
            visibile = TestoTra(lavori, {"6", "7"});
        } else if (assente) {
            // With the current generator marked as no heating system, the row is kept hidden with
            // a nominal limit, even if other generators have power.
            limite = 84.0;
            visibile = false;
        }
        Riga(t, 6, "etaG", QStringLiteral("Rendimento Globale medio stagionale"), QStringLiteral("%"), valore, limite,
             EsitoVerifica(!(limite > valore)), RigaOrdinaria, visibile);
    }

    // A building that meets its EPi limit directly skips this row; one accepted through comma 6
    // does not, because epiVerificato stays false in that case.
    if (!TestoTra(lavori, {"6", "7", "8"}) && !epiVerificato)
        RigaTrasmittanzeInvolucro(pratica, t, dispostoPunto6 || lavori == QLatin1String("5"), piemonte,
                                  fiscale ? QStringLiteral("Trasmittanze strutture verticali, orizzontali ed infissi (D.M. "
                                                           "26/01/2010)")
                                          : QStringLiteral("Trasmittanze strutture verticali, orizzontali ed infissi (All. C D.Lgs. 311/2006)"));

    const bool lavoriInvolucro = TestoTra(lavori, {"1", "2", "3", "4", "5"});
    if (!e.zonaE8 && TestoTra(zonaClima, {"C", "D", "E", "F"}) && lavoriInvolucro)
        RigaTrasmittanzeDivisori(pratica, t, piemonte);

    if (massaRichiesta && TestoTra(zonaClima, {"A", "B", "C", "D", "E"}) && lavoriInvolucro) {
        // Omitting the check writes a positive result without examining any structure, so no
        // missing data come from it either.
        if (dati.field(QStringLiteral("OMETTIVERIFICAMS")).asBool())
            Riga(t, 11, "Ms", QStringLiteral("Massa superficiale e trasmittanza periodica omessa ai sensi ") + riferimentoMassa,
                 QString(), 0, 0, QStringLiteral("VERIFICATA"));
        else
            Riga(t, 11, "Ms", QStringLiteral("Massa superficiale o trasmittanza periodica ") + riferimentoMassa, QString(), 0,
                 0, EsitoMassaStrutture(StrutturaNonVerificataMassa(pratica.cArchivioPath, massa, mancanti)));
    }

    // Condensation is checked only when TIPOVALUTAZIONE is 1, on top of the conditions on works
    // and on zone E8.
    if (!e.zonaE8 && lavoriInvolucro && dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 1)
        RigaCondensa(pratica, t, 12, misureMiglioramento, omettiCondensa);

    if (!TestoTra(lavori, {"5", "6", "7", "8"})) {
        QString mancante;
        // A negative limit means that no requirement was found, and mancante then holds the note
        // for the row. The stored limit becomes 0 and the row is not marked as failed. With a
        // limit of 14, a value of 20 fails and 14 passes.
        const double limite = LeggiRequisitoEpe(e.categoria, zonaClima, &mancante);
        const double valore = e.PerCategoria(v.qcNd);
        AggiungiRigaVerdetto(t, 13, QStringLiteral("EPe"),
                             QStringLiteral("Prestazione energetica dell'involucro edilizio per il raffrescamento estivo"),
                             e.UnitaCategoria(), valore, std::max(limite, 0.0), limite >= 0.0 && limite < valore,
                             limite < 0.0 ? QStringList{mancante} : QStringList{}, RigaOrdinaria, true);
        // Rows 20 and 21 only carry figures: they are hidden, have limit 0 and get this fixed text
        // whatever the value, so it is not the outcome of a comparison.
        const QString nonVerificato = QStringLiteral("NON Verificato");
        Riga(t, 20, "EPi,invol", QStringLiteral("Prestazione energetica dell'involucro edilizio per climatizzazione invernale"),
             e.UnitaCategoria(), e.PerCategoria(v.qhNd), 0, nonVerificato, RigaOrdinaria, false);
        Riga(t, 21, "EPacs", QStringLiteral("Prestazione energetica per acqua calda per uso sanitario"), e.UnitaCategoria(),
             e.PerCategoria(v.epW), 0, nonVerificato, RigaOrdinaria, false);
    }

    // Comes after the totals and building data are in v, and before the pass is closed, because it
    // can still add rows and missing data.
    VerificheRegionaliRinnovabili59(pratica, t, v, mancanti);

    db::Table &errori = pratica.DBISAMTableERRORI;
    // True when the error table is closed or has no rows, so it must be read after the calculation
    // has filled that table.
    finestra.ImpostaUscitaGriglia(!errori.active() || errori.isEmpty());
    passaggio.Concludi(&risultatiH, &errori);
}
