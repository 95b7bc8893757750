// Table cells of the composition document.

#include "documents/templates/controllo_tx.h"
#include "documents/templates/testo_rtf.h"

#include "common/messages.h"

namespace {

// Applies the attribute numbers of AttributiBordo: 2 sets all four sides at once, 5 to 8 one side
// each. A border type with no attributes changes nothing, so borders already there remain.
void ImpostaBordi(richtext::Document &TX, int id, int riga, int colonna, int tipoBordo, int spessore)
{
    using richtext::Side;
    for (int attributo : AttributiBordo(tipoBordo)) {
        switch (attributo) {
        case 2: TX.setCellBorders(id, riga, colonna, spessore); break;
        case 5: TX.setCellBorder(id, riga, colonna, Side::Left, spessore); break;
        case 6: TX.setCellBorder(id, riga, colonna, Side::Top, spessore); break;
        case 7: TX.setCellBorder(id, riga, colonna, Side::Right, spessore); break;
        case 8: TX.setCellBorder(id, riga, colonna, Side::Bottom, spessore); break;
        }
    }
}

// The range that may be cast to richtext::Alignment; callers leave the cell's alignment alone for
// any other number.
bool AllineamentoValido(int allineamento)
{
    return allineamento >= 0 && allineamento <= 3;
}

} // namespace

// The index is a sum of sides, 1 top, 2 right, 4 bottom and 8 left: 11 gives {6, 7, 5}, top, right
// and left. All four, 15, become the single attribute 2; 0 and numbers out of range give an empty
// list.
QList<int> AttributiBordo(int tipoBordo)
{
    static const QList<int> attributi[16] = {
        {}, {6}, {7}, {6, 7}, {8}, {6, 8}, {7, 8}, {6, 7, 8},
        {5}, {6, 5}, {7, 5}, {6, 7, 5}, {5, 8}, {6, 8, 5}, {7, 8, 5}, {2},
    };
    return tipoBordo >= 1 && tipoBordo <= 15 ? attributi[tipoBordo] : QList<int>();
}

// Checks the position, writes the text, then sets alignment and borders. The caret ends at the
// start of the cell with nothing selected.
void ScriviCellaTabellaTX(richtext::Document &TX, int idTabella, int riga, int colonna, int allineamento,
                          int tipoBordo, int spessoreBordo, const QString &testo)
{
    const QString acapo = QStringLiteral("\r\n");
    const int righe = qint16(TX.tableRows(idTabella));
    const int colonne = qint16(TX.tableColumns(idTabella));
    bool fuori = false;
    // Row and column are both checked before leaving, so a call wrong in both shows two messages.
    if (righe < riga) {
        MostraMessaggioErrore(QStringLiteral("Errore di riga nella tabella %1:").arg(idTabella) + acapo
                              + QStringLiteral("Righe presenti: %1").arg(righe) + acapo
                              + QStringLiteral("Tentativo inserimento riga n. %1").arg(riga));
        fuori = true;
    }
    if (colonne < colonna) {
        MostraMessaggioErrore(QStringLiteral("Errore di colonna nella tabella %1:").arg(idTabella) + acapo
                              + QStringLiteral("Colonne presenti: %1").arg(colonne) + acapo
                              + QStringLiteral("Tentativo inserimento colonna n. %1").arg(colonna));
        fuori = true;
    }
    // A negative start means there is no such cell; with row and column within the counts this
    // ends the call without a message.
    const int inizio = TX.cellStart(idTabella, riga, colonna);
    if (fuori || inizio < 0)
        return;
    // Plain text replaces the cell's content directly, while RTF has to be inserted at the caret,
    // which is why the caret is moved into the cell first.
    if (!IniziaConRtf(testo)) {
        TX.setCellText(idTabella, riga, colonna, testo);
        if (AllineamentoValido(allineamento))
            TX.setCellAlignment(idTabella, riga, colonna, richtext::Alignment(allineamento));
        TX.setSelStart(inizio);
    } else {
        // The typing format goes back as it was once the cell is written.
        const richtext::CharStyle prima = TX.charStyle();
        TX.setSelStart(inizio);
        // A failed insertion is reported but does not stop the call: alignment, typing format and
        // borders are still set.
        if (!InserisciRTFTX(TX, testo, true))
            MostraMessaggioErrore(QStringLiteral("Errore nel caricamento in memoria"));
        if (AllineamentoValido(allineamento))
            TX.setCellAlignment(idTabella, riga, colonna, richtext::Alignment(allineamento));
        TX.setSelStart(inizio);
        TX.setPointSize(prima.points);
        TX.setBold(prima.bold);
        TX.setFontName(prima.font);
    }
    TX.setSelLength(0);
    ImpostaBordi(TX, idTabella, riga, colonna, tipoBordo, spessoreBordo);
}

// Works on a column rather than one cell: row 0 is passed on in place of a row number. A width of
// -1 keeps the present one.
bool ImpostaBordiCellaTX(richtext::Document &TX, int idTabella, int colonna, int larghezza, int tipoBordo,
                         int spessoreBordo)
{
    if (TX.tableColumns(idTabella) < colonna || colonna < 0)
        return false;
    // When the width cannot be set the borders are left untouched and the caller gets false.
    if (larghezza != -1 && !TX.setColumnWidth(idTabella, colonna, larghezza))
        return false;
    ImpostaBordi(TX, idTabella, 0, colonna, tipoBordo, spessoreBordo);
    return true;
}
