// The composed hygrometric sheet: the title box, the table of the twelve months beside the
// description and the outcomes of the check, and the table of the twelve monthly diagrams.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "common/drawing/graphics.h"
#include "common/table_routines.h"
#include "documents/datasheets/archive_items/igrometrica_scheda.h"
#include "platform/db/database.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

const QColor kArgentoIgrometrica(192, 192, 192), kBluIgrometrica(0, 0, 128);
// The border values are sums of 1 top, 2 right, 4 bottom and 8 left. The title's upper cells use
// 11 (top and sides) and its lower ones 14 (bottom and sides), so no rule runs between the two
// rows.
constexpr int kBordiTitoloSopra = 11, kBordiTitoloSotto = 14, kBordoBloccoSinistro = 8, kBordoBloccoDestro = 2, kSopraSottoSinistro = 13,
              kSopraSottoDestro = 7;
// A twip is 1/1440 inch and an inch is 25.4 mm, which makes about 56.69 twips to the millimetre.
constexpr double kLatoDiagrammaComposto = 43, kTwipsDiagramma = 1440 / 25.4;

} // namespace

QString TStSchedePennaloForm::DescrizioneEstesaElemento(const QString &codice)
{
    const QString prefisso = codice.left(4).toUpper();
    // For walls and floors the text comes from the row on which the structure table already
    // stands; the code is not looked up, so the caller must have placed the cursor.
    if (prefisso == QLatin1String("STR.") || prefisso == QLatin1String("SOL."))
        return DBISAMTableSTRUTTURE.field(QStringLiteral("DESCRIZIONEESTESA")).asString();
    // Any other prefix, or a folder without the windows table, gives an empty text. Testing for
    // the table first avoids opening one that is not there.
    if (prefisso != QLatin1String("INF.") || !db::Database::folderHasTable(cDatabaseName, QStringLiteral("INFISSI")))
        return QString();
    db::Table infissi(db::Database::openFolder(cDatabaseName), QStringLiteral("INFISSI"));
    infissi.open();
    const std::optional<db::Field> f = TrovaCampoPerCodice(infissi, codice, QStringLiteral("DESCRIZIONEESTESA"));
    return f ? f->asString() : QString();
}

void TStSchedePennaloForm::ComponiCaratteristicheIgrometriche()
{
    const ContenutoIgrometrico c = ContenutoSchedaIgrometrica(DBISAMTableSTRUTTURE, DBISAMTableSTRATISTRUTTURE,
                                                              DBISAMTableELEMENTI, cDatabaseName, lStrutturaHSuperiore);
    // An open elements table means a sheet for an element of the project, whose row names the
    // structure. With it closed, the structure's own row supplies the code.
    const QString codice = DBISAMTableELEMENTI.active() ? DBISAMTableELEMENTI.field(QStringLiteral("CODICESTRUTTURA")).asString()
                                                        : DBISAMTableSTRUTTURE.field(QStringLiteral("CODICE")).asString();
    const QString descrizione = DescrizioneEstesaElemento(codice);
    const double a = nAreaStampa;

    // the title
    TX.setAlignment(richtext::Alignment::Justify);
    TX.setPointSize(10);
    InserisciTabella(2, 2);
    LarghezzaColonna(1, a - 1500);
    LarghezzaColonna(2, 1500);
    // The cursor enters the cell before the character format is set, so that the format applies to
    // the text written there and not to the cell visited before.
    const auto cella = [&](int r, int col, const QString &s, double corpo, bool grassetto, bool corsivo,
                           const QColor &colore, int bordi) {
        CursoreInCella(r, col);
        TX.setColor(colore);
        TX.setPointSize(corpo);
        TX.setBold(grassetto);
        TX.setItalic(corsivo);
        ScriviCella(r, col, CellaCentrata, s, bordi);
    };
    cella(1, 1, descrizione.toUpper(), 13, true, false, kBluIgrometrica, kBordiTitoloSopra);
    cella(1, 2, QStringLiteral("CODICE"), 10, false, true, Qt::black, kBordiTitoloSopra);
    cella(2, 1, QStringLiteral("Caratteristiche igrometriche della struttura"), 12, false, true, Qt::black, kBordiTitoloSotto);
    cella(2, 2, codice, 10, false, true, Qt::black, kBordiTitoloSotto);
    // Leaves the table and drops the colour, bold and italic of the last title cell, which the
    // text that follows would otherwise inherit.
    CursoreAllaFine();
    TX.setColor(Qt::black);
    TX.setBold(false);
    TX.setItalic(false);

    // the months, the description and the outcomes
    InserisciRigheVuote(2, 10);
    TX.setPointSize(7);
    InserisciTabella(13, 5);
    // The first two columns share what the three fixed ones (3500 together) leave, two parts to
    // one. With a = 10000 they get 4333 and 2167 after rounding, and the five add up to 10000.
    const double larghezze[] = {(2 * a - 7000) / 3, (a - 3500) / 3, 1000, 1250, 1250};
    for (int col = 1; col <= 5; ++col)
        LarghezzaColonna(col, std::round(larghezze[col - 1]));
    SfondoIntestazione();
    ScriviCella(1, 1, CellaADestra, QStringLiteral("DESCRIZIONE ESTESA DELLA STRUTTURA"), kSopraSottoSinistro);
    ScriviCella(1, 2, CellaADestra, QString(), kSopraSottoDestro);
    ScriviCella(1, 3, CellaCentrata, QString());
    ScriviCella(1, 4, CellaCentrata, QStringLiteral("Cm"));
    ScriviCella(1, 5, CellaCentrata, QStringLiteral("Cc"));
    for (int r = 2; r <= 13; ++r) {
        // The description is written once, in row 2. The rows below get just the outer side
        // borders, so the two columns read as one open block beside the months.
        ScriviCella(r, 1, CellaGiustificata, r == 2 ? descrizione : QString(), kBordoBloccoSinistro);
        ScriviCella(r, 2, CellaGiustificata, QString(), kBordoBloccoDestro);
        // Row r shows month r - 2. When the check returned fewer than twelve months, the remaining
        // cells are left unwritten.
        if (size_t(r - 2) < c.mesi.size()) {
            const MeseIgrometrico &m = c.mesi[size_t(r - 2)];
            ScriviCella(r, 3, CellaGiustificata, m.nome);
            ScriviCella(r, 4, CellaADestra, m.mensile);
            ScriviCella(r, 5, CellaADestra, m.cumulata);
        }
    }
    const TVerificaCondensa &e = c.esito;
    const struct {
        QString etichetta, valore;
        int allineamento;
    } esiti[] = {
        {QStringLiteral("VERIFICA INTERSTIZIALE"), e.cVerificaInterstiziale, CellaCentrata},
        {QStringLiteral("QUANTITÀ STAGIONALE DI CONDENSA"), e.cCondensaStagionale + QStringLiteral("  Kg/m²"), CellaADestra},
        {QStringLiteral("EVAPORA DURANTE L'ESTATE"), e.cEvapora, CellaADestra},
        {QStringLiteral("MESE DI MAGGIOR ACCUMULO"), e.cMese, CellaADestra},
        {e.cCaptionLimite, e.cStrato, CellaADestra},
        {QStringLiteral("VERIFICA SUPERFICIALE"), e.cVerificaSuperficiale, CellaCentrata},
    };
    // The six outcomes take rows 8 to 13, the last of the table, over the empty block cells
    // written by the loop above; this loop therefore has to come second.
    for (int i = 0; i < 6; ++i) {
        const int r = 8 + i;
        for (int col = 1; col <= 2; ++col)
            TX.setCellBackground(nIDTabella, r, col, kArgentoIgrometrica);
        CursoreInCella(r, 1);
        TX.setBold(true);
        ScriviCella(r, 1, CellaGiustificata, esiti[i].etichetta);
        CursoreInCella(r, 2);
        TX.setBold(false);
        ScriviCella(r, 2, esiti[i].allineamento, esiti[i].valore);
    }
    CursoreAllaFine();

    // the diagrams
    InserisciRigheVuote(2, 10);
    TX.setPointSize(7);
    // Three pairs of rows by four columns: in each pair the month names stand above their
    // diagrams.
    InserisciTabella(6, 4);
    for (int col = 1; col <= 4; ++col)
        LarghezzaColonna(col, std::round(a / 4));
    // 43 mm, or less when the page leaves its columns narrower (with 1 mm of padding a side)
    const double lato = std::min(kLatoDiagrammaComposto, std::floor(a / 4 / kTwipsDiagramma) - 2);
    for (size_t n = 0; n < c.mesi.size() && n < 12; ++n) {
        // Month index 5 falls in column 2 and row 3, with its diagram in row 4.
        const int col = int(n % 4) + 1, r = 2 * int(n / 4) + 1;
        const MeseIgrometrico &m = c.mesi[n];
        TX.setCellBackground(nIDTabella, r, col, kArgentoIgrometrica);
        ScriviCella(r, col, CellaCentrata, m.nome);
        ScriviCella(r + 1, col, CellaCentrata, QString());
        QImage diagramma;
        // A month without a diagram, or with data that cannot be read as an image, keeps its name
        // above an empty cell.
        if (m.glaser.isEmpty() || !diagramma.loadFromData(m.glaser))
            continue;
        const QSizeF s = AdattaDiagramma(LarghezzaImmagineMm(diagramma), AltezzaImmagineMm(diagramma), diagramma.width(),
                                         diagramma.height(), lato, false);
        // The picture goes in at the cursor, so the cursor must be back in the cell; its size is
        // passed in twips, 43 mm becoming 2438.
        CursoreInCella(r + 1, col);
        TX.insertPicture(diagramma, int(std::lround(s.width() * kTwipsDiagramma)), int(std::lround(s.height() * kTwipsDiagramma)));
    }
    CursoreAllaFine();
}
