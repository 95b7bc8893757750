/*
 * Chooses which envelope checks apply to a project and writes their outcomes as rows. The works
 * code, the climate zone and flags of the DATI table decide the rows, while the element-by-element
 * calculations are left to other modules. The condensation check is reached through a registered
 * function pointer, so this code does not depend on the module that supplies it.
 * VerificaMassaECondensa2015 also passes on the list of missing data, which is why it takes its
 * values by non-const reference.
 */
#include "calc/verification/requisiti_involucro_2015.h"

#include "calc/verification/controlli_legge.h"
#include "calc/verification/dati_verifiche_legge.h"
#include "calc/verification/massa_strutture_legge.h"
#include "calc/verification/righe_verifica_legge.h"
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "project/document/pratica.h"

#include "platform/db/table.h"

namespace {

// One pointer for the whole program. As a static inside a function it is ready at the first call,
// so registration does not depend on the start-up order of the modules.
VerificaCondensaProgetto &verificaCondensa()
{
    static VerificaCondensaProgetto v = nullptr;
    return v;
}


// These rows carry only an outcome text: the unit is empty, and limit and value are 0.
void Riga(db::Table &verifiche, int ordine, const char *tipo, const QString &descrizione, const QString &esito,
          int tipoVerifica = RigaOrdinaria)
{
    AggiungiRigaVerificaLegge(verifiche, ordine, QLatin1String(tipo), descrizione, QString(), 0, 0, esito, tipoVerifica,
                              true);
}

// The row of a transmittance check of the mode, with the notes of the limits the archives lack.
void RigaTrasmittanze(Pratica &pratica, db::Table &verifiche, int ordine, const char *tipo, const QString &descrizione,
                      int modo, int tipoVerifica)
{
    // The mode selects the set of limits; the callers below use 1 for the plain limits, 2 for
    // those raised by 30 %, 3 for partitions and 4 for shaded glazing.
    const EsitoTrasmittanze esito = VerificaTrasmittanzeLimite(pratica, modo, false);
    AggiungiRigaVerdetto(verifiche, ordine, QLatin1String(tipo), descrizione, QString(), 0, 0, esito.nonVerificata,
                         NoteLimitiMancanti(esito), tipoVerifica, true);
}

} // namespace

// The old pointer is read before it is replaced, so a caller can put it back later.
VerificaCondensaProgetto ImpostaVerificaCondensa(VerificaCondensaProgetto verifica)
{
    const VerificaCondensaProgetto precedente = verificaCondensa();
    verificaCondensa() = verifica;
    return precedente;
}

void VerificaTrasmittanze2015(Pratica &pratica, db::Table &verifiche, const ValoriInvolucro2015 &v)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const QString &lavori = v.tipoIntervento;
    // This case must be tested first, because code 16 also satisfies the next test. Row 7 is
    // therefore written once, with either the raised or the plain limits; code 15 gets the plain
    // ones even with internal insulation.
    if (lavori == QLatin1String("16") && dati.field(QStringLiteral("ISOLAMENTOINTERNO")).asBool())
        RigaTrasmittanze(pratica, verifiche, 7, "U lim",
                         QStringLiteral("Trasmittanze strutture verticali, orizzontali ed infissi (D.M. 26/06/2015) Ulim +30%"),
                         2, RigaULim30);
    else if (TestoTra(lavori, {"15", "16"}))
        RigaTrasmittanze(pratica, verifiche, 7, "U lim",
                         QStringLiteral("Trasmittanze strutture verticali, orizzontali ed infissi (D.M. 26/06/2015)"), 1,
                         RigaULim);
    // An E8 zone drops rows 50 and 51 only; row 7 has been written by now.
    if (v.zonaE8)
        return;
    // The codes of row 50 and row 51 do not overlap, so a project gets at most one of the two.
    if (TestoTra(dati.field(QStringLiteral("ZONACLIMA")).asString(), {"C", "D", "E", "F"}) && TestoTra(lavori, {"11", "12", "14"}))
        RigaTrasmittanze(pratica, verifiche, 50, "U lim", QStringLiteral("Trasmittanze divisori (D.M. 26/06/2015)"), 3,
                         RigaULimDivisori);
    if (TestoTra(lavori, {"15", "16"}))
        RigaTrasmittanze(pratica, verifiche, 51, "ggl+sh lim",
                         QStringLiteral("Trasmissione solare totale componenti finestrati orientamento da Est a Ovest "
                                        "passando per Sud, in presenza di una schermatura mobile"),
                         4, RigaGglSh);
}

QString StrutturaSenzaMassaEstiva(const QString &cartellaLavoro, bool valutazioneDettagliata, QStringList &datiMancanti)
{
    // Sets only the rules that this check needs to state; the other fields of the structure keep
    // their defaults.
    RegoleMassaStrutture r;
    r.sogliaUPareti = 0.12;
    r.nordEsente = true;
    r.solai = RegoleMassaStrutture::SolaiPerUPeriodica;
    r.sogliaUSolai = 0.2;
    r.segnalaUPeriodicaNulla = valutazioneDettagliata;
    return StrutturaNonVerificataMassa(cartellaLavoro, r, datiMancanti);
}

QString EsitoVerificaCondensa(Pratica &pratica, bool mantieniProgress)
{
    // The negative outcome is set beforehand, so it stands both when no check is registered and
    // when the check leaves the text untouched.
    QString esito = QStringLiteral("NON Verificata");
    if (const VerificaCondensaProgetto verifica = verificaCondensa())
        verifica(pratica, mantieniProgress, esito);
    return esito;
}

void VerificaMassaECondensa2015(Pratica &pratica, db::Table &verifiche, ValoriInvolucro2015 &v)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const QString &lavori = v.tipoIntervento;
    // Climate zone F gets no row 52.
    if (v.massaEstiva && TestoTra(dati.field(QStringLiteral("ZONACLIMA")).asString(), {"A", "B", "C", "D", "E"})
        && TestoTra(lavori, {"11", "12", "14"})) {
        // A declared omission still produces row 52, with a positive outcome and its own wording,
        // and the structures are not examined.
        if (dati.field(QStringLiteral("OMETTIVERIFICAMS")).asBool()) {
            Riga(verifiche, 52, "Ms",
                 QStringLiteral("Massa superficiale e trasmittanza periodica omessa ai sensi ") + v.riferimentoLegge,
                 QStringLiteral("VERIFICATA"));
        } else {
            const QString codice = StrutturaSenzaMassaEstiva(
                pratica.cArchivioPath, dati.field(QStringLiteral("TIPOVALUTAZIONECM")).asInteger() == 1, v.datiMancanti);
            Riga(verifiche, 52, "Ms", QStringLiteral("Massa superficiale o trasmittanza periodica ") + v.riferimentoLegge,
                 EsitoMassaStrutture(codice));
        }
    }

    // Tested after row 52, so an E8 zone or another evaluation type removes the condensation row
    // alone.
    if (v.zonaE8 || !TestoTra(lavori, {"11", "12", "13", "14", "15", "16"})
        || dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() != 1)
        return;
    RigaCondensa(pratica, verifiche, 53, v.misureMiglioramento, v.omettiCondensa);
}
