/*
 * Writes the rows of the 192/2005 checks into the project's check table, from the building totals
 * of the heating results and the current generator. The work type in TIPOINTERVENTO decides which
 * rows are made. The flag `art11` links the steps: work type 5 sets it from the start, the primary
 * energy step may set it later, and it then brings in the global efficiency and envelope
 * transmittance rows. Inputs found missing on the way go into the list of the pass, which is
 * concluded last.
 */
#include "calc/verification/verifiche_legge_192.h"

#include "calc/verification/controlli_legge.h"
#include "calc/verification/dati_verifiche_legge.h"
#include "calc/verification/limiti_energia_legge.h"
#include "calc/verification/massa_strutture_legge.h"
#include "calc/verification/righe_verifica_legge.h"
#include "common/physics/stagioni_progetto.h"
#include "project/document/pratica.h"

#include "platform/db/table.h"

namespace {

void Riga(db::Table &t, int ordine, const char *tipo, const QString &descrizione, const QString &unita, double valore,
          double limite, const QString &esito, int tipoVerifica = RigaOrdinaria)
{
    AggiungiRigaVerificaLegge(t, ordine, QLatin1String(tipo), descrizione, unita, valore, limite, esito, tipoVerifica, true);
}

// For values that must reach a minimum: a value equal to the limit passes, so 80 against 80 is
// verified and 79.9 is not.
QString EsitoMinimo(double valore, double limite) { return EsitoVerifica(!(limite > valore)); }

} // namespace

void EseguiVerificheLegge192(Pratica &pratica, FinestraVerifiche &finestra, db::Table &risultatiH, bool omettiCondensa)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    PassaggioVerificheLegge passaggio(pratica, finestra);
    // A reference to the list of the pass, not a copy: what the helpers below add to it is there
    // when the pass is concluded.
    QStringList &mancanti = passaggio.DatiMancanti;
    const EdificioVerificheLegge e = LeggiEdificioVerificheLegge(pratica, mancanti);
    const QString lavori = dati.field(QStringLiteral("TIPOINTERVENTO")).asString().trimmed();
    // Feeds the surface mass row only. The threshold itself counts as sunny, and one zone of the
    // listed categories is enough to rule the row out.
    const bool soleggiato = !e.zonaE5E6E8 && IrradiamentoEstivoProvincia(dati.field(QStringLiteral("SIGLA")).asString()) >= 21.6;
    const bool dispostoArt11 = dati.field(QStringLiteral("DISPOSTOART11")).asBool();
    // Work type 5 skips the energy need and primary energy rows and goes straight to the
    // transmittances.
    bool art11 = lavori == QLatin1String("5");

    // The rows that the 311/2006 checks read: primary energy (kWh, taken to MJ for FEN and
    // FAEP), generation output over its input, net need over primary energy.
    FiltraRigheEdificio(risultatiH);
    const double ep = TotaleEdificio(risultatiH, 21);
    // 100 kWh become 360 MJ. The global efficiency below divides by `ep` and not by this value, so
    // that both of its terms stay in kWh.
    const double qp = ep * 3.6;
    const double qProd = TotaleEdificio(risultatiH, 18);
    const double qIn = TotaleEdificio(risultatiH, 27);
    const double qNet = TotaleEdificio(risultatiH, 11);

    db::Table &generatore = pratica.DBISAMTableGENERATORE;
    const bool conGeneratore = generatore.active() && !generatore.eof();
    // The test for a generator comes first, so the field is not read when there is no current row.
    if (!conGeneratore || generatore.field(QStringLiteral("POTENZANOMINALE")).asDouble() == 0.0)
        mancanti << QStringLiteral("Specificare la potenza nominale del generatore (pagina Edificio)");
    // Stores the useful output in the generator and returns it. The boiler limits and both
    // logarithmic limits below depend on it.
    const double pn = AggiornaPotenzaUtileGeneratore(pratica);
    const QString tipoGeneratore = conGeneratore ? generatore.field(QStringLiteral("TIPOGENERATORE")).asString() : QString();

    db::Table &t = passaggio.Tabella();
    if (lavori != QLatin1String("5")) {
        const double temperaturaMedia = TemperaturaMediaStagioneRiscaldamento(dati);
        const double gradiStagione = e.volume * dati.field(QStringLiteral("GGRISCALDAMENTO")).asDouble();
        // The factor 1000 takes MJ to kJ. With 36,000 MJ, a volume of 500, a GGRISCALDAMENTO of
        // 180 and a mean of 8 °C, it is 36,000,000 / (90,000 * 12), about 33.3.
        const double fen = RapportoLegge(qp * 1000.0, gradiStagione * (20.0 - temperaturaMedia));
        Riga(t, 1, "FEN", QStringLiteral("Fabbisogno Energetico Normalizzato"), QStringLiteral("kJ/(m³g°C)"), fen, 0,
             QStringLiteral("Verifica non richiesta (D.Lgs. 192/2005)"));

        double limite = LimiteEPLegge(int(dati.field(QStringLiteral("GRADIGIORNO")).asInteger()), e.categoria, QString(),
                                      false, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate(), e.volume,
                                      e.superficieInvolucro);
        // A limit of -1 has two meanings. With an explaining text, input is missing and the text
        // is reported. With no text, no limit exists for this building and the row gets a note
        // instead of a comparison.
        const bool senzaLimite = limite == -1.0 && TestoLimiteEPMancante(e.superficieInvolucro, e.volume).isEmpty();
        if (limite == -1.0 && !senzaLimite)
            mancanti << TestoLimiteEPMancante(e.superficieInvolucro, e.volume);
        // Work types 6 and 7 are allowed half as much again: a limit of 60 becomes 90.
        if (TestoTra(lavori, {"6", "7"}) && !senzaLimite)
            limite *= 1.5;
        double faep = 0;
        QString unita;
        // The 3.6 brings MJ back to kWh: 36,000 MJ over 100 m² give 100 kWh/m². If the divisor is
        // 0, the value stays 0 and the unit empty.
        if (!e.PerVolume() && e.superficieNetta != 0.0) {
            faep = qp / (e.superficieNetta * 3.6);
            unita = QStringLiteral("kWh/m²");
        } else if (e.PerVolume() && e.volume != 0.0) {
            faep = qp / (e.volume * 3.6);
            unita = QStringLiteral("kWh/m³");
        }
        double mostrato = faep;
        QString esito = EsitoVerifica(limite >= faep);
        if (senzaLimite) {
            AggiungiRigaVerdetto(t, 2, QStringLiteral("FAEP"),
                                 QStringLiteral("Fabbisogno Annuo di Energia Primaria per climatizzazione invernale"),
                                 unita, faep, 0, false, {NotaLimiteEPMancante(false, e.categoria)}, RigaOrdinaria, true);
        } else if (TestoTra(lavori, {"1", "2", "3", "4"}) && !e.zonaE8 && !(limite >= faep && !dispostoArt11)) {
            // Reached for work types 1 to 4 outside E8, either because the need exceeds the limit
            // or because DISPOSTOART11 asks for this route. The row then shows the limit in place
            // of the computed need, and `art11` makes the rows below carry the alternative proof.
            esito = QStringLiteral("VERIFICATO (all. I, art. 11, comma 5)");
            mostrato = limite;
            art11 = true;
            // With the route taken because of the excess, the panel title is where the real need
            // still appears, for instance 110 against 90.
            if (!dispostoArt11)
                finestra.ImpostaTitoloPannello(QStringLiteral(" Verifiche di legge (FAEP ") + NumeroTitolo(faep)
                                               + QStringLiteral(" > FAEP limite ") + NumeroTitolo(limite)
                                               + QStringLiteral("):"));
        }
        // The case without a limit has already written its row 2 above.
        if (!senzaLimite)
            Riga(t, 2, "FAEP", QStringLiteral("Fabbisogno Annuo di Energia Primaria per climatizzazione invernale"),
                 unita, mostrato, limite, esito);
    }

    // Heat pumps get neither of the two boiler rows. The third argument of the limit tells full
    // load (false) from partial load (true).
    if (!PompaDiCalore(tipoGeneratore)) {
        const double limite100 = LimiteRendimentoCaldaia(tipoGeneratore, pn, false, true);
        const double valore100 = generatore.active() ? generatore.field(QStringLiteral("RENDIMENTOUTILE100")).asDouble() : 0;
        Riga(t, 3, "eta100", QStringLiteral("Rendimento a potenza utile nominale"), QStringLiteral("%"), valore100,
             limite100, EsitoRendimento(valore100, limite100));
        const double limite30 = LimiteRendimentoCaldaia(tipoGeneratore, pn, true, true);
        const double valore30 = generatore.active() ? generatore.field(QStringLiteral("RENDIMENTOUTILE30")).asDouble() : 0;
        Riga(t, 4, "eta30", QStringLiteral("Rendimento a carico parziale"), QStringLiteral("%"), valore30, limite30,
             EsitoRendimento(valore30, limite30));
    }

    if (lavori == QLatin1String("8")) {
        const double limite = LimiteLogaritmico(77.0, 3.0, pn);
        // Output over input as a percentage: 85 out of 100 gives 85 %.
        const double valore = RapportoLegge(qProd, qIn) * 100.0;
        Riga(t, 5, "etaP", QStringLiteral("Rendimento di Produzione medio stagionale"), QStringLiteral("%"), valore, limite,
             EsitoMinimo(valore, limite));
    }

    if (art11) {
        // Work type 5 gets here without a primary energy row, and it is spared the global
        // efficiency as well. The transmittances are checked in both cases.
        if (lavori != QLatin1String("5")) {
            const double limite = LimiteLogaritmico(75.0, 3.0, pn);
            const double valore = RapportoLegge(qNet, ep) * 100.0;
            Riga(t, 6, "etaG", QStringLiteral("Rendimento Globale medio stagionale"), QStringLiteral("%"), valore, limite,
                 EsitoMinimo(valore, limite));
        }
        RigaTrasmittanzeInvolucro(pratica, t, true, false, QStringLiteral("Trasmittanze strutture verticali, orizzontali ed infissi (All. C D.Lgs. 311/2006)"));
    }

    const bool lavoriInvolucro = TestoTra(lavori, {"1", "2", "3", "4", "5"});
    if (lavoriInvolucro)
        RigaTrasmittanzeDivisori(pratica, t, false);

    if (soleggiato && TestoTra(dati.field(QStringLiteral("ZONACLIMA")).asString(), {"A", "B", "C", "D"})) {
        const RegoleMassaStrutture regole;  // walls only, by their verified mass
        // Value and limit are 0 because the verdict comes from a search through the structures,
        // not from a single number.
        Riga(t, 10, "Ms", QStringLiteral("Massa superficiale pareti opache (c. 11, lettera a), all. I. D.Lgs. 192/2005)"),
             QString(), 0, 0, EsitoMassaStrutture(StrutturaNonVerificataMassa(pratica.cArchivioPath, regole, mancanti)));
    }

    if (!e.zonaE8 && lavoriInvolucro)
        RigaCondensa(pratica, t, 11, false, omettiCondensa);

    // Comes last, when the rows and the list of missing data are complete.
    passaggio.Concludi(&risultatiH);
}
