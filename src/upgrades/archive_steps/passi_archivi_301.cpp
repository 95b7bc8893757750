#include "upgrades/archive_steps/passi_archivi_301.h"

#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/versioni_schema.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

namespace {

const QString kCodiceIstat = QStringLiteral("CODICEISTAT");

// Each municipality whose name and province code the update table holds exactly takes that
// row's code; the others keep theirs empty. The table goes once the chain has committed.
void CodiciIstatDaAggiornamento(const QString &cartella)
{
    const QString aggiornamento = QStringLiteral("AGG301B");
    if (!EsisteTabellaAggiornamento(aggiornamento))
        return;
    db::Table righe(DatabaseAggiornamenti(), aggiornamento);
    righe.open();
    ScriviOgniRiga(cartella, kComuni, {}, [&](db::Table &comune) {
        if (!righe.locate(QStringLiteral("COMUNE;PROVINCIA"),
                          {comune.field(QStringLiteral("COMUNE")).asString(), comune.field(QStringLiteral("SIGLA")).asString()})) {
            comune.cancel();
            return;
        }
        comune.field(kCodiceIstat).setString(righe.field(kCodiceIstat).asString());
    });
    EliminaTabellaAggiornamento(aggiornamento);
}

} // namespace

void RegioneSeAssente(const char *regione, std::initializer_list<const char *> sigle)
{
    const QString campo = QStringLiteral("REGIONE");
    db::Table province(DatabaseArchiviCondivisi(), QStringLiteral("DATIPROVINCE"));
    province.setIndexName(QStringLiteral("SiglaIndex"));
    province.open();
    if (province.locate(campo, QLatin1String(regione)))
        return;
    for (const char *sigla : sigle)
        if (province.findKey({QLatin1String(sigla)})) {
            province.edit();
            province.field(campo).setString(QLatin1String(regione));
            province.post();
        }
}

void AggiornaArchiviVersione301b()
{
    const QString cartella = CartellaArchiviCondivisi();
    if (HaCampo(cartella, kComuni, kCodiceIstat))
        return;
    AggiungiCampiMancanti(cartella, kComuni, Campi({{{"CODICEISTAT"}, "ftString", 6}}));
    CodiciIstatDaAggiornamento(cartella);
    RegioneSeAssente("LIGURIA", {"GE", "SV", "IM", "SP"});
}

void AggiornaArchiviVersione301e()
{
    RegioneSeAssente("EMILIA ROMAGNA", {"BO", "FE", "FC", "MO", "PR", "PC", "RA", "RE", "RN"});
}
