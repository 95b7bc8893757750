/*
 * Gives a tilted plane its twelve monthly irradiation values for the running pass, and acts on the
 * source that IrradianzaSitoOProgetto reports. A station result goes straight back, a missing
 * source ends the calculation with an exception, and the project's own monthly data are accepted
 * with a notice in the error list. The generator variant only builds the plane from the current
 * records and hands it to the general one, so both share that choice and the notice flag kept in
 * the pass state.
 */
#include "calc/engine/pass/irradiazione_passaggio.h"

#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/climate/irradianza_superficie.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

Mensili IrradiazionePiano(StatoCalcolo &s, const NomiMesi &mesi, const GiorniMensili &giorniMese,
                          const GiorniMensili &giorniPeriodo, int primoMese, const Piano &piano, bool inKWh,
                          bool senzaMesiParziali, const QString &uso)
{
    Mensili i{};
    const FonteIrradianza fonte = IrradianzaSitoOProgetto(i, mesi, giorniMese, giorniPeriodo, primoMese, piano,
                                                          *s.TabDATI, s.TabStazione, inKWh, senzaMesiParziali);
    if (fonte == FonteIrradianza::Stazione)
        return i;
    if (fonte == FonteIrradianza::Nessuna)
        throw ErroreCalcolo(QStringLiteral("Né la stazione climatica del sito né l'irradiazione mensile dei dati "
                                           "climatici del progetto sono disponibili: impossibile calcolare %1. "
                                           "La pagina \"Dati climatici\" elenca i valori mensili da indicare.")
                                .arg(uso));
    // The flag lives in the pass state, not in this call, so the first plane that falls back on
    // project data adds the notice and later planes find it set and stay silent.
    if (!s.IrradiazioneDatiSegnalata) {
        s.IrradiazioneDatiSegnalata = true;
        AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                              QStringLiteral("Nessuna stazione climatica del sito negli archivi: l'irradiazione solare è "
                                             "presa dall'irradiazione mensile per orientamento dei dati climatici del "
                                             "progetto (verticale e orizzontale; le superfici inclinate per "
                                             "interpolazione)"),
                              -1, QLatin1String(kCodiceInformazione));
    }
    return i;
}

// Reads the row on which generatore already stands; placing the cursor is up to the caller.
Mensili IrradiazioneGeneratore(StatoCalcolo &s, db::Table &generatore, const QString &uso)
{
    Piano piano;
    piano.inclinazione = double(generatore.field(QStringLiteral("INCLINAZIONE")).asInteger());
    piano.azimut = double(generatore.field(QStringLiteral("AZIMUT")).asInteger());
    piano.riflettanza = s.TabDATI->field(QStringLiteral("RIFLETTANZACIRCOSTANTE")).asDouble();
    piano.ombreggiamento = generatore.field(QStringLiteral("FATTOREOMBREGGIATURA")).asDouble();
    // The two true values are inKWh and senzaMesiParziali.
    return IrradiazionePiano(s, s.MesiH, s.GiorniMeseH, s.GiorniH, s.PrimoMeseH, piano, true, true, uso);
}
