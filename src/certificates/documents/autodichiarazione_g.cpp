/*
 * Fills the declaration record through RiempimentoRecord, first from the client among the
 * subjects, then from the project's main table and the given time.
 */
#include "certificates/documents/autodichiarazione_g.h"

#include "certificates/documents/riempimento_record.h"
#include "project/document/pratica.h"

void PrelevaDatiDichiarazione(Pratica &pratica, db::Table &dichiarazione, bool sovrascrivi, const QDateTime &adesso)
{
    RiempimentoRecord r(dichiarazione, sovrascrivi);
    r.modifica();
    db::Table &soggetti = pratica.DBISAMTableSOGGETTI;
    db::LocateOptions senzaMaiuscole;
    senzaMaiuscole.caseInsensitive = true;
    // Letter case is ignored because the role may be stored as "Committente", as
    // NuovoSoggettoArchivio writes it. Without a client the personal fields are left alone and the
    // building fields below are still filled.
    if (soggetti.active() && soggetti.locate(QStringLiteral("FIGURA"), QStringLiteral("COMMITTENTE"), senzaMaiuscole)) {
        const auto valore = [&](const char *nome) { return soggetti.field(QLatin1String(nome)).asString(); };
        QString nominativo = valore("NOMINATIVO");
        if (!valore("NOME").isEmpty())
            nominativo += u' ' + valore("NOME");
        static const std::pair<const char *, const char *> kDalCommittente[] = {
            {"VIARESIDENZA", "INDIRIZZO"}, {"CITTARESIDENZA", "CITTA"}, {"PROVINCIARESIDENZA", "PROVINCIA"},
            {"TELEFONO", "TEL"},           {"CODICEFISCALE", "CODFISC"}, {"PARTITAIVA", "PIVA"},
        };
        if (!nominativo.isEmpty())
            r.testo("NOMINATIVO", nominativo);
        // The structured binding pairs the target field with its source in the subject row, in
        // that order.
        for (const auto &[campo, origine] : kDalCommittente)
            if (const QString v = valore(origine); !v.isEmpty())
                r.testo(campo, v);
    }
    db::Table &dati = pratica.DBISAMTableDATI;
    // Unlike the client's values, these are handed on even when empty.
    r.testo("CITTAEDIFICIO", dati.field(QStringLiteral("COMUNE")).asString());
    r.testo("PROVINCIAEDIFICIO", dati.field(QStringLiteral("SIGLA")).asString());
    r.testo("CATASTOTIPO", QStringLiteral("FABBRICATI"));
    r.data("DATA", adesso);
}
