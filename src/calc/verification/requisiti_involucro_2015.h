#pragma once
// The element requirements of the envelope under the 2015 rules as check rows: limit
// transmittances (raised by 30 % for internal insulation), partitions, solar transmission of
// shaded glazing, surface mass or periodic transmittance, and condensation.

#include <QString>
#include <QStringList>

class Pratica;
namespace db { class Table; }

// The condensation check of every calculated structure of the project: "VERIFICATA" or
// "NON Verificata [" + code + "]". It lives with the envelope archives, which register it at
// start-up; without one registered the check cannot pass.
using VerificaCondensaProgetto = void (*)(Pratica &pratica, bool mantieniProgress, QString &esito);
VerificaCondensaProgetto ImpostaVerificaCondensa(VerificaCondensaProgetto verifica);  // returns the previous one
// The outcome of the registered check, "NON Verificata" without one.
QString EsitoVerificaCondensa(Pratica &pratica, bool mantieniProgress);

// What the verification pass gives these checks.
struct ValoriInvolucro2015 {
    QString tipoIntervento;          // DATI TIPOINTERVENTO
    bool zonaE8 = false;             // some thermal zone of category E8
    bool massaEstiva = false;        // the surface-mass / periodic-transmittance requirement applies
    QString riferimentoLegge;        // legal reference of that requirement
    bool omettiCondensa = false;
    bool misureMiglioramento = false;
    QStringList datiMancanti;        // messages added by the checks
};

// Rows 7, 50 and 51 by the works code, from the element-by-element transmittance checks.
void VerificaTrasmittanze2015(Pratica &pratica, db::Table &verifiche, const ValoriInvolucro2015 &v);

// Structures of the work folder that miss the summer requirement, "" when none does; the
// last failing one, walls before floors and roofs. A structure whose periodic transmittance
// is 0 under the detailed evaluation adds one message to `datiMancanti`.
QString StrutturaSenzaMassaEstiva(const QString &cartellaLavoro, bool valutazioneDettagliata, QStringList &datiMancanti);

// Rows 52 (surface mass or periodic transmittance) and 53 (condensation) under their conditions.
void VerificaMassaECondensa2015(Pratica &pratica, db::Table &verifiche, ValoriInvolucro2015 &v);
