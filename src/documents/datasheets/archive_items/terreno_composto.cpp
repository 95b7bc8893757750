// The composed ground heat-exchange sheets: one per TERRENO row of the project, each followed by
// the sheets of its wall and floor structures that no envelope element uses, taken from the
// shared archive, each structure at most once in the document.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "documents/datasheets/common/stampa_scheda_form.h"
#include "documents/datasheets/archive_items/terreno_scheda.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <QStringList>

namespace {

constexpr double kCorpoTerreno = 7;

// The IDUNICO of the shared archive's structure of the code; none when the archive lacks it.
std::optional<qint64> StrutturaDellArchivio(const QString &tabella, const QString &codice)
{
    const QString archivio = CartellaDatiScheda(nullptr);
    if (!db::Database::folderHasTable(archivio, tabella))
        return std::nullopt;
    db::Table t(db::Database::openFolder(archivio), tabella);
    t.open();
    if (!t.locate(QStringLiteral("CODICE"), codice))
        return std::nullopt;
    return t.field(QStringLiteral("IDUNICO")).asInteger();
}

} // namespace

void TStSchedePennaloForm::ComponiScambioTerreno()
{
    const QString cartella = fPraticaForm ? fPraticaForm->cArchivioPath : cDatabaseName;
    if (!db::Database::folderHasTable(cartella, QStringLiteral("TERRENO")))
        return;
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    db::Table terreno(database, QStringLiteral("TERRENO"));
    terreno.open();
    std::optional<db::Table> elementi;
    if (db::Database::folderHasTable(cartella, QStringLiteral("ELEMENTI"))) {
        elementi.emplace(database, QStringLiteral("ELEMENTI"));
        elementi->open();
    }
    QStringList trattati;
    // The archive sheet of a structure named here first and used by no element.
    const auto strutturaDellArchivio = [&](const QString &codice, const QString &tabella, int tipo) {
        if (codice.isEmpty() || trattati.contains(codice))
            return;
        trattati << codice;
        if (elementi && elementi->locate(QStringLiteral("CODICESTRUTTURA"), codice))
            return;
        if (const std::optional<qint64> id = StrutturaDellArchivio(tabella, codice))
            ComponiCaratteristicheTermiche(*id, tipo, true);
    };

    const double a = nAreaStampa;
    for (terreno.first(); !terreno.eof(); terreno.next()) {
        const ContenutoTerreno c = ContenutoSchedaTerreno(terreno, cartella, Supporto::Composizione);
        InserisciInterruzionePagina();
        ComponiRiquadroTitolo(terreno.field(QStringLiteral("DESCRIZIONE")).asString().toUpper(),
                              QStringLiteral("Caratteristiche scambio termico verso il terreno"));
        CursoreAllaFine();
        InserisciRigheVuote(1, 10);
        TX.setColor(Qt::black);
        TX.setBold(false);
        TX.setItalic(false);
        TX.setPointSize(kCorpoTerreno);
        InserisciTesto(QStringLiteral("Tipo di calcolo: ") + c.tipoCalcolo);
        CursoreAllaFine();
        InserisciRigheVuote(2, 8);
        TX.setPointSize(kCorpoTerreno);
        InserisciTabella(int(c.righe.size()), 4);
        const double larghezze[] = {a / 10, a - 3 * a / 10, a / 10, a / 10};
        for (int col = 1; col <= 4; ++col)
            LarghezzaColonna(col, larghezze[col - 1]);
        int r = 1;
        for (const RigaScheda &riga : c.righe) {
            ScriviCella(r, 1, CellaCentrata, riga.simbolo);
            ScriviCella(r, 2, CellaGiustificata, riga.etichetta);
            ScriviCella(r, 3, CellaADestra, riga.valore.Scritto(Supporto::Composizione));
            ScriviCella(r, 4, CellaGiustificata, riga.unita);
            ++r;
        }
        CursoreAllaFine();
        InserisciRigheVuote(1, 8);
        strutturaDellArchivio(c.codiceParete, QStringLiteral("STRUTTUREV"), SchedaStrutturaVerticale);
        strutturaDellArchivio(c.codiceSolaio, QStringLiteral("STRUTTUREH"), SchedaStrutturaOrizzontale);
    }
}
