/*
 * Writes the electricity of a plant's resistance as result rows, one for heating and one for hot
 * water, and adds the monthly amounts to the zones. Nothing happens unless RESISTENZAELETTRICA is
 * set, and each service is handled only when its own energy is above zero.
 */
#include "calc/engine/plants/integrazione_elettrica.h"

#include "calc/engine/generators/righe_generatori_zone.h"
#include "calc/engine/pass/accesso_righe.h"
#include "calc/engine/pass/stato_calcolo.h"

void ScriviRigaIntegrazioneElettrica(db::Table &risultati, int tipo, int numMesi, qint64 idImpianto,
                                     const QString &suffisso, double energia, double fattore, const Mensili &valori,
                                     const NomiMesi &nomiMesi)
{
    static constexpr TestiRiga kRiscaldamento{-1, "Q", "Integrazione elettrica per fabbisogno termico per riscaldamento",
                                              "MJ"};
    static constexpr TestiRiga kAcs{-1, "Qw", "Integrazione elettrica per fabbisogno termico per ACS", "MJ"};
    // Any `tipo` other than 1 is taken as hot water, with code 24 in place of 21.
    const bool riscaldamento = tipo == 1;
    ApriRigaDiretta(risultati, kChiaveIntegrazioneElettrica, riscaldamento ? 21 : 24, idImpianto,
                    riscaldamento ? kRiscaldamento : kAcs, numMesi, nomiMesi);
    Mensili mesi{};
    for (int k = 0; k < 12; ++k)
        mesi[k] = valori[k] * fattore;
    ImpostaMesiRigaCorrente(risultati, suffisso, mesi);
    // The total comes from `energia`, not from adding up the months, so the caller must pass a
    // figure that matches `valori`. With a factor of 2, an energy of 100 is stored as 200, and
    // each month is doubled likewise.
    risultati.field(QStringLiteral("TOTALE") + suffisso).setDouble(energia * fattore);
    risultati.post();
}

void ScriviIntegrazioneElettricaImpianto(StatoCalcolo &s)
{
    if (!s.TabDATI->field(QStringLiteral("RESISTENZAELETTRICA")).asBool())
        return;
    const qint64 impianto = s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger();
    // The resistance's electricity counts in the plant's input energy and primary energy as a
    // generator's would: a plant short of power is never better than one that covers its need.
    if (s.EnergiaResistenzaRsc > 0) {
        ScriviRigaIntegrazioneElettrica(*s.RisultatiH, 1, s.NumMesiH, impianto, s.SuffissoCampi,
                                        s.EnergiaResistenzaRsc, s.FpEleNren, s.QResistenzaRsc, s.MesiH);
        // The plant's row holds the months multiplied by `FpEleNren`, while the zones' sum is
        // handed the same months without that factor.
        SommaIntegrazioneElettricaZone(s, false, s.QResistenzaRsc);
    }
    if (s.EnergiaResistenzaAcs > 0) {
        ScriviRigaIntegrazioneElettrica(*s.RisultatiH, 2, s.NumMesiH, impianto, s.SuffissoCampi,
                                        s.EnergiaResistenzaAcs, s.FpEleNren, s.QResistenzaAcs, s.MesiH);
        SommaIntegrazioneElettricaZone(s, true, s.QResistenzaAcs);
    }
}
