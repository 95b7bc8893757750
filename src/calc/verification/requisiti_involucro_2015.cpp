#include "calc/verification/requisiti_involucro_2015.h"

#include "calc/verification/controlli_legge.h"
#include "calc/verification/righe_verifica_legge.h"
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "project/pratica.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace {

VerificaCondensaProgetto &verificaCondensa()
{
    static VerificaCondensaProgetto v = nullptr;
    return v;
}


void Riga(db::Table &verifiche, int ordine, const char *tipo, const QString &descrizione, const QString &esito,
          int tipoVerifica = RigaOrdinaria)
{
    AggiungiRigaVerificaLegge(verifiche, ordine, QLatin1String(tipo), descrizione, QString(), 0, 0, esito, tipoVerifica,
                              true);
}

// The elements that use the structure.
db::Table &ElementiDellaStruttura(db::Query &q, const QString &codice)
{
    q.bind(QStringLiteral("CODICE"), codice);
    return q.open();
}

} // namespace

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
    if (lavori == QLatin1String("16") && dati.field(QStringLiteral("ISOLAMENTOINTERNO")).asBool())
        Riga(verifiche, 7, "U lim",
             QStringLiteral("Trasmittanze strutture verticali, orizzontali ed infissi (D.M. 26/06/2015) Ulim +30%"),
             EsitoVerifica(VerificaTrasmittanzeLimite(pratica, 2, false)), RigaULim30);
    else if (TestoTra(lavori, {"15", "16"}))
        Riga(verifiche, 7, "U lim", QStringLiteral("Trasmittanze strutture verticali, orizzontali ed infissi (D.M. 26/06/2015)"),
             EsitoVerifica(VerificaTrasmittanzeLimite(pratica, 1, false)), RigaULim);
    if (v.zonaE8)
        return;
    if (TestoTra(dati.field(QStringLiteral("ZONACLIMA")).asString(), {"C", "D", "E", "F"}) && TestoTra(lavori, {"11", "12", "14"}))
        Riga(verifiche, 50, "U lim", QStringLiteral("Trasmittanze divisori (D.M. 26/06/2015)"),
             EsitoVerifica(VerificaTrasmittanzeLimite(pratica, 3, false)), RigaULimDivisori);
    if (TestoTra(lavori, {"15", "16"}))
        Riga(verifiche, 51, "ggl+sh lim",
             QStringLiteral("Trasmissione solare totale componenti finestrati orientamento da Est a Ovest passando per "
                            "Sud, in presenza di una schermatura mobile"),
             EsitoVerifica(VerificaTrasmittanzeLimite(pratica, 4, false)), RigaGglSh);
}

QString StrutturaSenzaMassaEstiva(const QString &cartellaLavoro, bool valutazioneDettagliata, QStringList &datiMancanti)
{
    const auto cartella = db::Database::openFolder(cartellaLavoro);
    db::Query elementi(cartella, QStringLiteral("SELECT ORIENTAMENTO, PARETEINTERNA, TIPOSOLAIO, UPERIODICA, UPERIODICAINV"
                                                " FROM ELEMENTI WHERE CODICESTRUTTURA = :CODICE"));
    QString nonVerificata;
    bool messaggioDato = false;
    // A periodic transmittance of 0 was not computable (a material without specific heat).
    const auto controllaCalcolabile = [&](db::Table &s) {
        if (!messaggioDato && valutazioneDettagliata && s.field(QStringLiteral("UPERIODICA")).asDouble() == 0.0) {
            datiMancanti << QStringLiteral("Impossibile calcolare la U periodica per alcune strutture, verificare il "
                                           "calore specifico dei materiali [")
                                + s.field(QStringLiteral("CODICE")).asString() + QLatin1Char(']');
            messaggioDato = true;
        }
    };

    db::Table pareti(cartella, QStringLiteral("STRUTTUREV"));
    pareti.open();
    for (pareti.first(); !pareti.eof(); pareti.next()) {
        controllaCalcolabile(pareti);
        const bool candidata = !pareti.field(QStringLiteral("MASSAVERIFICATA")).asBool()
                               && pareti.field(QStringLiteral("UPERIODICA")).asDouble() > 0.12;
        if (!candidata || !TestoTra(pareti.field(QStringLiteral("TIPOLOGIA")).asString().toUpper(), {"PARETE", "PARAPETTO"}))
            continue;
        // only walls that face the sun somewhere fail
        const QString codice = pareti.field(QStringLiteral("CODICE")).asString();
        for (db::Table &e = ElementiDellaStruttura(elementi, codice); !e.eof(); e.next())
            if (!TestoTra(e.field(QStringLiteral("ORIENTAMENTO")).asString(), {"Parete Interna", "Nord Ovest", "Nord", "Nord Est"})
                && !e.field(QStringLiteral("PARETEINTERNA")).asBool()) {
                nonVerificata = codice;
                break;
            }
        elementi.close();
    }

    db::Table solai(cartella, QStringLiteral("STRUTTUREH"));
    solai.open();
    for (solai.first(); !solai.eof(); solai.next()) {
        controllaCalcolabile(solai);
        if (!(solai.field(QStringLiteral("UPERIODICA")).asDouble() > 0.2
              || solai.field(QStringLiteral("UPERIODICAINV")).asDouble() > 0.2))
            continue;
        const QString codice = solai.field(QStringLiteral("CODICE")).asString();
        for (db::Table &e = ElementiDellaStruttura(elementi, codice); !e.eof(); e.next()) {
            const qint64 tipo = e.field(QStringLiteral("TIPOSOLAIO")).asInteger();
            if ((tipo == 1 && e.field(QStringLiteral("UPERIODICA")).asDouble() > 0.2)
                || (tipo != 5 && e.field(QStringLiteral("UPERIODICAINV")).asDouble() > 0.2)) {
                nonVerificata = codice;
                break;
            }
        }
        elementi.close();
    }
    return nonVerificata;
}

void VerificaMassaECondensa2015(Pratica &pratica, db::Table &verifiche, ValoriInvolucro2015 &v)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const QString &lavori = v.tipoIntervento;
    if (v.massaEstiva && TestoTra(dati.field(QStringLiteral("ZONACLIMA")).asString(), {"A", "B", "C", "D", "E"})
        && TestoTra(lavori, {"11", "12", "14"})) {
        if (dati.field(QStringLiteral("OMETTIVERIFICAMS")).asBool()) {
            Riga(verifiche, 52, "Ms",
                 QStringLiteral("Massa superficiale e trasmittanza periodica omessa ai sensi ") + v.riferimentoLegge,
                 QStringLiteral("VERIFICATA"));
        } else {
            const QString codice = StrutturaSenzaMassaEstiva(
                pratica.cArchivioPath, dati.field(QStringLiteral("TIPOVALUTAZIONECM")).asInteger() == 1, v.datiMancanti);
            Riga(verifiche, 52, "Ms", QStringLiteral("Massa superficiale o trasmittanza periodica ") + v.riferimentoLegge,
                 codice.isEmpty() ? QStringLiteral("VERIFICATA") : QStringLiteral("NON Verificata [") + codice + QLatin1Char(']'));
        }
    }

    if (v.zonaE8 || v.omettiCondensa || !TestoTra(lavori, {"11", "12", "13", "14", "15", "16"})
        || dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() != 1)
        return;
    QString esito = QStringLiteral("NON Verificata");
    if (const VerificaCondensaProgetto verifica = verificaCondensa())
        verifica(pratica, v.misureMiglioramento, esito);
    Riga(verifiche, 53, "Cond", QStringLiteral("Verifica condense interstiziali e superficiali"), esito);
}
