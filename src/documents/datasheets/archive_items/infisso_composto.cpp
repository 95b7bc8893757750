// The composed window sheet: the title box, the description table holding the data table and,
// for a calculated type, the glass and frame table and the drawings; then the legend.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "common/table_routines.h"
#include "documents/datasheets/common/disegno_scheda.h"
#include "documents/datasheets/archive_items/infisso_in_memoria.h"
#include "documents/datasheets/archive_items/infisso_scheda.h"
#include "documents/datasheets/common/titolo_elemento_composto.h"
#include "platform/db/database.h"

#include <QColor>

#include <optional>

namespace {

const QColor kArgentoInfisso(192, 192, 192);
// The border values add up 1 top, 2 right, 4 bottom and 8 left: 15 is a full frame, 11 the top and
// sides, 10 the sides, 14 the bottom and sides.
constexpr int kBordiInfisso = 15, kSopraLatiInfisso = 11, kLateraliInfisso = 10, kLatiSottoInfisso = 14, kDestroInfisso = 2;
constexpr int kLatoComposto = 240;

} // namespace

void TStSchedePennaloForm::ComponiCaratteristicheInfisso(qint64 elemento)
{
    const db::DatabasePtr cartella = db::Database::openFolder(cDatabaseName);
    db::Table elementi(cartella, QStringLiteral("ELEMENTI"));
    elementi.open();
    elementi.locate(QStringLiteral("IDUNICO"), elemento);
    const QString codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
    db::Table infissi(cartella, QStringLiteral("INFISSI"));
    infissi.open();
    // An empty code is never searched for, so it cannot match a window row whose code is empty
    // too.
    const bool trovato = !codice.isEmpty() && infissi.locate(QStringLiteral("CODICE"), codice);
    // A calculated type is computed for the sheet on copies of its rows: the project keeps its own.
    InfissoInMemoria copie;
    // Like the copies, this table is declared outside the block, so it lasts until the content has
    // been read; being optional, it is opened just when the recalculation needs it.
    std::optional<db::Table> edificio;
    // The recalculation needs the project's form as well as a type marked as calculated; without
    // either, the sheet shows the values stored in the row.
    if (trovato && fPraticaForm && infissi.field(QStringLiteral("INFISSOCALCOLATO")).asBool()) {
        edificio.emplace(cartella, QStringLiteral("EDIFICIO"));
        edificio->setIndexName(QStringLiteral("CodIndex"));
        edificio->open();
        copie.Ricalcola(*fPraticaForm, infissi, elementi, *edificio);
        infissi.first();
    }
    db::Table vuota;  // an unknown type: the sheet's cells stay empty
    const ContenutoInfisso c =
        ContenutoSchedaInfisso(trovato ? infissi : vuota, Supporto::Composizione, kLatoComposto, PatternArchivio());
    // The name and description of an "INF." code; any other code leaves them empty.
    const bool infisso = trovato && codice.startsWith(QLatin1String("INF."));
    // The right column of the description table has a fixed 3000 for the drawings. The remaining w
    // is the width that the nested tables and the legend divide among their columns.
    const double a = nAreaStampa, w = a - 3000;

    ComponiTitoloElemento(*this, infisso ? c.titolo : QString(), QStringLiteral("Caratteristiche dell'infisso"), codice);
    TX.setColor(Qt::black);
    TX.setPointSize(8);

    // Bold is switched off again after each cell, so a call that does not ask for it gets plain
    // text whatever was written before. The cursor moves first because the format applies where it
    // stands.
    const auto cella = [this](int r, int col, int allineamento, const QString &testo, int bordo, bool grassetto = false) {
        CursoreInCella(r, col);
        TX.setBold(grassetto);
        ScriviCella(r, col, allineamento, testo, bordo);
        TX.setBold(false);
    };
    const auto disegno = [this](int r, int col, const QImage &immagine) {
        // The cell and its borders are written before the drawing is scaled, so a drawing without
        // a usable scale still leaves a framed cell.
        ScriviCella(r, col, CellaCentrata, QString(), kLatiSottoInfisso);
        const int scala = ScalaDisegnoComposto(immagine, 27500, 30000);
        if (scala <= 0)
            return;
        CursoreInCella(r, col);
        const QSize twips = TwipsDisegnoComposto(immagine, scala);
        TX.insertPicture(immagine, twips.width(), twips.height());
    };

    // the description table
    const int descrizione = InserisciTabella(5, 2);
    LarghezzaColonna(1, w);
    LarghezzaColonna(2, 3000);
    SfondoIntestazione();
    cella(1, 1, CellaCentrata, QStringLiteral("DESCRIZIONE ESTESA DELL'INFISSO"), kBordiInfisso);
    cella(1, 2, CellaCentrata, QStringLiteral("INFISSO"), kBordiInfisso);
    cella(2, 1, CellaGiustificata, infisso ? c.descrizione : QString(), kSopraLatiInfisso);
    cella(2, 2, CellaCentrata, QString(), kSopraLatiInfisso);
    cella(3, 1, CellaCentrata, QStringLiteral(" "), kLateraliInfisso);
    if (c.calcolato)
        disegno(3, 2, c.interno);
    if (c.calcolato)
        cella(4, 1, CellaGiustificata, QString(), kLateraliInfisso);
    // Rows 4 and 5 of the right column are used for a double window: a heading and the drawing of
    // its outer part, below the inner one in row 3.
    if (c.doppio) {
        TX.setCellBackground(descrizione, 4, 2, kArgentoInfisso);
        cella(4, 2, CellaCentrata, QStringLiteral("ESTERNO"), kBordiInfisso);
        disegno(5, 2, c.esterno);
    }
    cella(5, 1, CellaCentrata, QStringLiteral(" "), kLatiSottoInfisso);

    // the data table inside cell (3, 1)
    CursoreInCella(3, 1);
    TX.setPointSize(7);
    const int dati = InserisciTabella(18, 4);
    // The four widths are w/10, 3w/5, w/5 and w/10, which add up to w: for w = 7000 they are 700,
    // 4200, 1400 and 700.
    for (int col = 1; col <= 4; ++col)
        LarghezzaColonna(col, col == 2 ? 3 * w / 5 : col == 3 ? w / 5 : w / 10);
    for (size_t i = 0; i < c.riepilogo.size(); ++i) {
        const RigaScheda &r = c.riepilogo[i];
        // The summary starts at row 10 and has room for six entries; a seventh would land on row
        // 16, which heads the next block.
        const int riga = 10 + int(i);
        TX.setCellBackground(dati, riga, 0, kArgentoInfisso);
        cella(riga, 1, CellaCentrata, r.simbolo, kBordiInfisso);
        cella(riga, 2, CellaGiustificata, r.etichetta, kBordiInfisso, true);
        cella(riga, 3, CellaADestra, r.valore.Scritto(Supporto::Composizione), kBordiInfisso);
        cella(riga, 4, CellaCentrata, r.unita, kBordiInfisso);
    }
    // Beside the last three rows the first column gets a right border alone, so the block of the
    // other columns appears to stand by itself.
    for (int riga = 16; riga <= 18; ++riga)
        cella(riga, 1, CellaGiustificata, QString(), kDestroInfisso);
    for (int col = 2; col <= 4; ++col)
        TX.setCellBackground(dati, 16, col, kArgentoInfisso);
    cella(16, 2, CellaGiustificata, QStringLiteral("ADDUTTANZE"), kBordiInfisso);
    cella(16, 3, CellaCentrata, QStringLiteral("C"), kBordiInfisso, true);
    cella(16, 4, CellaCentrata, QStringLiteral("R"), kBordiInfisso, true);
    for (size_t i = 0; i < c.adduttanze.size(); ++i) {
        const AdduttanzaInfisso &ad = c.adduttanze[i];
        // Rows 17 and 18 are the last of the table, so there is room for two entries.
        const int riga = 17 + int(i);
        cella(riga, 2, CellaGiustificata, ad.etichetta, kBordiInfisso, true);
        cella(riga, 3, CellaADestra, ad.conduttanza, kBordiInfisso);
        cella(riga, 4, CellaCentrata, ad.resistenza, kBordiInfisso);
    }

    // the glass and frame table inside cell (5, 1)
    nIDTabella = qint16(descrizione);
    if (c.calcolato) {
        CursoreInCella(5, 1);
        TX.setPointSize(7);
        // One row for the headings and one for each calculated part. The name column takes w/5 and
        // the eight value columns w/10 each, w in all.
        InserisciTabella(int(c.calcolo.size()) + 1, 9);
        LarghezzaColonna(1, w / 5);
        for (int col = 2; col <= 9; ++col)
            LarghezzaColonna(col, w / 10);
        SfondoIntestazione();
        cella(1, 1, CellaCentrata, QStringLiteral("DESCRIZIONE"), kBordiInfisso, true);
        const auto &intestazioni = IntestazioniCalcoloInfisso();
        // Heading i stands in column i + 2, after the name column, with the symbol on a first line
        // and the unit on a second. The values below follow the same order.
        for (size_t i = 0; i < intestazioni.size(); ++i)
            cella(1, int(i) + 2, CellaCentrata,
                  QString::fromUtf8(intestazioni[i].simbolo) + QStringLiteral("\r\n") + QString::fromUtf8(intestazioni[i].unita),
                  kBordiInfisso, true);
        for (size_t r = 0; r < c.calcolo.size(); ++r) {
            const int riga = int(r) + 2;
            cella(riga, 1, CellaCentrata, c.calcolo[r].nome, kBordiInfisso);
            // value() returns an empty text past the end of the list, so a part with fewer than
            // eight values gets framed empty cells.
            for (int col = 2; col <= 9; ++col)
                cella(riga, col, CellaADestra, c.calcolo[r].valori.value(col - 2), kBordiInfisso);
        }
    }

    // the legend
    CursoreAllaFine();
    InserisciRigheVuote(2, 10);
    TX.setPointSize(6);
    InserisciTabella(5, 4);
    // Two pairs of a narrow symbol column and a wide text column: twice w/10 + 2w/5 gives w.
    for (int col = 1; col <= 4; ++col)
        LarghezzaColonna(col, col % 2 == 1 ? w / 10 : 2 * w / 5);
    SfondoIntestazione();
    // The four heading cells have no rules between them: 13 closes the left end, 5 draws just top
    // and bottom, and 7 closes the right end, so they look like one cell.
    cella(1, 1, CellaGiustificata, QStringLiteral("LEGENDA"), 13);
    cella(1, 2, CellaGiustificata, QString(), 5);
    cella(1, 3, CellaGiustificata, QString(), 5);
    cella(1, 4, CellaGiustificata, QString(), 7);
    // Entries start below the heading, and the table's five rows leave space for four of them.
    int riga = 2;
    for (const QStringList &voci : LegendaInfisso()) {
        for (int col = 1; col <= 4; ++col)
            cella(riga, col, col % 2 == 1 ? CellaCentrata : CellaGiustificata, voci.value(col - 1), kBordiInfisso);
        ++riga;
    }
    CursoreAllaFine();
    // An empty line separates this sheet from whatever is composed after it.
    InserisciRigheVuote(1, 8);
}
