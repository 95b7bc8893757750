/*
 * Fills the chiller element from one building row and the cooling results. Declared data go
 * straight from the row, while eta1 is computed per month: the load factor from
 * CalcolaFattoreCaricoRaffrescamento is handed, with that month's outdoor temperature, to
 * LeggiCorrezioneEERAppendiceC. Loads without coefficients gather in one list over the twelve
 * months, which is reported after the loop.
 */
#include "certificates/xml/plants/macchina_frigorifera.h"

#include "calc/routines/cooling/eer_carico_parziale.h"
#include "calc/routines/cooling/raffrescamento.h"
#include "calc/routines/results/risultati_mensili.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/calculation_data/risultati_sottosistema.h"
#include "certificates/xml/writing/valori_xml.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <cmath>

void ScriviMacchinaFrigorifera(ScritturaXML &s, ContestoCertificato &certificato, Pratica &pratica,
                               xml::Element macchina, db::Table &riga, bool perZona)
{
    const auto campo = [&](const QString &nome) { return riga.field(nome); };
    FigliXML m(s, macchina);
    const db::Field eer = campo(QStringLiteral("EER1_RFC"));
    m.numero("eer", eer.asDouble(), s.profilo().eerQuattroDecimali ? 4 : DecimaliDichiarati(eer));
    const bool elettrica = campo(QStringLiteral("VETTOREENERGETICO_RFC")).asInteger() == 1;
    const bool onOff = campo(QStringLiteral("TIPOREGOLAZIONERFC")).asInteger() == 1;
    // Carrier 1 gives 0 or 1, every other carrier 3 or 4; the lower of each pair is regulation 1.
    // Carrier 1 with regulation 2 therefore writes 1, and 2 is never written.
    m.testo("tipologia", elettrica ? (onOff ? QStringLiteral("0") : QStringLiteral("1"))
                                   : (onOff ? QStringLiteral("3") : QStringLiteral("4")));

    db::Table &rfc = certificato.DBISAMTableVERIFICHEMENSILIRFCTEMP;
    const qint64 voce = perZona ? campo(QStringLiteral("IDUNICO")).asInteger() : kRisultatoProgetto;
    const SerieRisultati uscita = LeggiSerieRisultati(rfc, 19, voce, kImpiantoNessuno);
    const SerieRisultati trattamentoAria = LeggiSerieRisultati(rfc, 20, voce, kImpiantoNessuno);
    // This row holds days, so the last argument switches off the kWh conversion that LeggiSerie
    // requests with true.
    const SerieRisultati giorni = LeggiSerieRisultati(rfc, -101, voce, kImpiantoNessuno, false);
    const double potenza = campo(QStringLiteral("POTENZANOMINALE_RFC")).asDouble();
    const double acquaUscita = campo(QStringLiteral("RFC_T_ACQUAOUT")).asDouble();

    db::Table dati(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("DATI"));
    dati.open();
    QStringList mancanti;
    Mensili eta1{};
    for (size_t i = 0; i < 12; ++i) {
        const QLatin1String mese(MesiAbbreviati[i]);
        // Part days are dropped: 0.9 becomes 0, and a month without whole days skips the
        // calculation and keeps the neutral factor 1.
        const int giorniMese = int(std::trunc(giorni.mesi[i]));
        double c = 1;
        if (giorniMese > 0) {
            const double F = CalcolaFattoreCaricoRaffrescamento(giorniMese, mese, trattamentoAria.mesi[i],
                                                                uscita.mesi[i], potenza);
            // An outlet temperature that is not above 0 is replaced by 19.
            c = LeggiCorrezioneEERAppendiceC(riga, acquaUscita > 0 ? acquaUscita : 19,
                                             dati.field(QStringLiteral("GLASER_TEMPEXT_") + mese).asDouble(), F,
                                             &mancanti);
        }
        // The factor can only lower the efficiency: 1.08 is written as 1, 0.93 stays.
        eta1[i] = std::min(c, 1.0);
    }
    if (!mancanti.isEmpty())
        s.segnalaAvviso(TestoCorrezioniEERMancanti(riga, mancanti));

    xml::Element fattori = m.figlio("fattoriCorrezione");
    ScriviDodiciValori(s, fattori.appendChild(QStringLiteral("eta1")), eta1);
    FigliXML f(s, fattori);
    static constexpr const char *nomi[] = {"eta2", "eta3", "eta4", "eta5", "eta6", "eta7"};
    int n = 2;
    for (const char *nome : nomi) {
        // The counter advances with the names, so eta2 reads RFC_ETAMM_ETA2; the array must stay
        // in ascending order without gaps.
        const db::Field eta = campo(QStringLiteral("RFC_ETAMM_ETA%1").arg(n++));
        const double v = eta.asDouble();
        // an empty factor, or one above 1, does not correct
        f.numero(nome, v == 0 || v > 1 ? 1.0 : v, DecimaliDichiarati(eta));
    }
}
