// The plants and their generators, after the summary of the building system.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "platform/db/database.h"
#include "project/document/pratica.h"

void TStampaSchedaForm::StampaImpiantiEGeneratori(report::Report &report)
{
    // An open project supplies its own folder; otherwise the form's database folder is read.
    const QString cartella = fPraticaForm ? fPraticaForm->cArchivioPath : cDatabaseName;
    db::Table impianti(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
    impianti.setFilter(QStringLiteral("TIPO=10"));
    impianti.setFiltered(true);
    impianti.open();
    const QString generatore = QStringLiteral("Caratteristiche del generatore");
    // With a single plant the generator sheets follow directly, with no summary for that plant.
    // With none, key 0 is passed on and the generators are filtered on IDIMPIANTO=0.
    if (impianti.recordCount() < 2) {
        const qint64 impianto = impianti.isEmpty() ? 0 : impianti.field(QStringLiteral("IDUNICO")).asInteger();
        cSottoTitolo = generatore;
        CaratteristicheGeneratorePrint(report, impianto);
        return;
    }
    // The titles are set before the call that opens the page they belong to. The subtitle is
    // cleared first, so the plant's summary does not carry over the one of the previous plant's
    // generators.
    for (impianti.first(); !impianti.eof(); impianti.next()) {
        const qint64 impianto = impianti.field(QStringLiteral("IDUNICO")).asInteger();
        cTitolo = impianti.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        cSottoTitolo.clear();
        CaratteristicheImpiantoPrint(report, impianto);
        cSottoTitolo = generatore;
        CaratteristicheGeneratorePrint(report, impianto);
    }
}
