/*
 * Looks for opaque structures that miss the summer requirement in two steps: the structure's own
 * mass or periodic transmittance makes it a candidate, then the elements that use it decide
 * whether it fails. Walls are scanned first, then floors and roofs, and each failure overwrites
 * the code found before. A structure that no element uses therefore never fails. One parameterised
 * query on ELEMENTI serves both scans.
 */
#include "calc/verification/massa_strutture_legge.h"

#include "calc/verification/controlli_legge.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace {

bool Sottopeso(db::Table &s, const RegoleMassaStrutture &r)
{
    if (r.piemonte)
        return s.field(QStringLiteral("MASSASUPERFICIALE")).asDouble() < r.limiteMassaPiemonte;
    return !s.field(QStringLiteral("MASSAVERIFICATA")).asBool();
}

bool SolaioCandidato(db::Table &s, const RegoleMassaStrutture &r)
{
    if (r.solai == RegoleMassaStrutture::SolaiPerMassa)
        return Sottopeso(s, r);
    // Either direction above the threshold is enough to make a candidate; which direction counts
    // is settled for each element by ElementoSolaioNonVerificato.
    return s.field(QStringLiteral("UPERIODICA")).asDouble() > r.sogliaUSolai
           || s.field(QStringLiteral("UPERIODICAINV")).asDouble() > r.sogliaUSolai;
}

bool ElementoSolaioNonVerificato(db::Table &e, const RegoleMassaStrutture &r)
{
    const qint64 tipo = e.field(QStringLiteral("TIPOSOLAIO")).asInteger();
    if (r.solai == RegoleMassaStrutture::SolaiPerMassa)
        return tipo != 5;
    // UPERIODICA counts just for type 1, UPERIODICAINV for every type but 5. With a threshold of
    // 0.2, values of 0.25 and 0.15 fail an element of type 1 but pass one of type 2.
    return (tipo == 1 && e.field(QStringLiteral("UPERIODICA")).asDouble() > r.sogliaUSolai)
           || (tipo != 5 && e.field(QStringLiteral("UPERIODICAINV")).asDouble() > r.sogliaUSolai);
}

} // namespace

QString StrutturaNonVerificataMassa(const QString &cartellaLavoro, const RegoleMassaStrutture &r, QStringList &datiMancanti)
{
    const auto cartella = db::Database::openFolder(cartellaLavoro);
    db::Query elementi(cartella, QStringLiteral("SELECT ORIENTAMENTO, PARETEINTERNA, TIPOSOLAIO, UPERIODICA, UPERIODICAINV"
                                                " FROM ELEMENTI WHERE CODICESTRUTTURA = :CODICE"));
    // Each call closes and reopens the same query with another code, so the table returned for one
    // structure must not be used after the call for the next.
    const auto elementiDi = [&](const QString &codice) -> db::Table & {
        elementi.close();
        elementi.bind(QStringLiteral("CODICE"), codice);
        return elementi.open();
    };
    QString nonVerificata;
    bool messaggioDato = false;
    const auto controllaCalcolabile = [&](db::Table &s) {
        // The flag is shared by both scans, so the single message names the first structure found
        // with 0, even if others follow.
        if (r.segnalaUPeriodicaNulla && !messaggioDato && s.field(QStringLiteral("UPERIODICA")).asDouble() == 0.0) {
            datiMancanti << QStringLiteral("Impossibile calcolare la U periodica per alcune strutture, verificare il "
                                           "calore specifico dei materiali [")
                                + s.field(QStringLiteral("CODICE")).asString() + QLatin1Char(']');
            messaggioDato = true;
        }
    };

    db::Table pareti(cartella, QStringLiteral("STRUTTUREV"));
    pareti.open();
    for (pareti.first(); !pareti.eof(); pareti.next()) {
        // Runs before the filter on TIPOLOGIA, so a structure that is not a wall or parapet can
        // also raise the message.
        controllaCalcolabile(pareti);
        if (!TestoTra(pareti.field(QStringLiteral("TIPOLOGIA")).asString().toUpper(), {"PARETE", "PARAPETTO"}))
            continue;
        bool candidata = Sottopeso(pareti, r);
        // The threshold narrows the mass test and does not replace it: a wall whose mass is
        // verified is no candidate, however high its UPERIODICA.
        if (!r.piemonte && r.sogliaUPareti >= 0.0)
            candidata = candidata && pareti.field(QStringLiteral("UPERIODICA")).asDouble() > r.sogliaUPareti;
        if (!candidata)
            continue;
        // only walls that face outside (and, where north is exempt, the sun) fail
        const QString codice = pareti.field(QStringLiteral("CODICE")).asString();
        for (db::Table &e = elementiDi(codice); !e.eof(); e.next()) {
            const QString orientamento = e.field(QStringLiteral("ORIENTAMENTO")).asString();
            const bool esente = orientamento == QLatin1String("Parete Interna")
                                || (r.nordEsente && TestoTra(orientamento, {"Nord Ovest", "Nord", "Nord Est"}));
            if (!esente && !e.field(QStringLiteral("PARETEINTERNA")).asBool()) {
                nonVerificata = codice;
                // One exposed element settles this structure, but the outer scan goes on: later
                // structures may still raise the message or replace the code.
                break;
            }
        }
    }

    db::Table solai(cartella, QStringLiteral("STRUTTUREH"));
    solai.open();
    for (solai.first(); !solai.eof(); solai.next()) {
        controllaCalcolabile(solai);
        // The 0 check above comes first so that floors and roofs are reported even when the rules
        // leave them unverified.
        if (r.solai == RegoleMassaStrutture::SolaiNonVerificati || !SolaioCandidato(solai, r))
            continue;
        const QString codice = solai.field(QStringLiteral("CODICE")).asString();
        for (db::Table &e = elementiDi(codice); !e.eof(); e.next())
            if (ElementoSolaioNonVerificato(e, r)) {
                nonVerificata = codice;
                break;
            }
    }
    return nonVerificata;
}

QString EsitoMassaStrutture(const QString &codice)
{
    // An empty code means success, so the result of StrutturaNonVerificataMassa can be passed in
    // as it is.
    return codice.isEmpty() ? QStringLiteral("VERIFICATA") : QStringLiteral("NON Verificata [") + codice + QLatin1Char(']');
}
