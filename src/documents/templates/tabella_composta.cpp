// Writing the tables and pictures of the table pass into the composition document.

#include "documents/templates/controllo_tx.h"
#include "documents/templates/tabelle_documento.h"
#include "documents/templates/testi_campo.h"
#include "documents/templates/testo_letterale.h"

#include "platform/db/field.h"
#include "platform/richtext/document.h"

#include <QFileInfo>
#include <QTextCursor>
#include <QTextTable>

// Builds tables and pictures in the composition document at the caret. A block first clears its
// placeholder with SostituisciConTesto, then constructs the table, fills its cells and closes it,
// which marks the cells as project data and moves the caret past the table. Rows and columns count
// from 1, and the table is known by the id the document gave it.
TabellaComposta::TabellaComposta(richtext::Document &TX, int righe, const std::vector<int> &larghezze,
                                 StileTabella stile, bool intestazioneGrigia)
    : TX_(TX), righe_(righe)
{
    id_ = TX.insertTable(righe, int(larghezze.size()));
    const bool bordi = stile != StileTabella::Semplice;
    for (size_t c = 0; c < larghezze.size(); ++c)
        ImpostaBordiCellaTX(TX, id_, int(c) + 1, larghezze[c], bordi ? 15 : -1, 1);
    if (stile == StileTabella::Riquadrata)
        TX.setCellPadding(id_, 0, 0, 50);
    if (intestazioneGrigia)
        TX.setCellBackground(id_, 1, 0, kGrigioIntestazione);
}

void TabellaComposta::Scrivi(int riga, int colonna, int allineamento, const QString &testo)
{
    // Rows outside the table are ignored, so a source that yields more rows than were counted
    // writes nothing beyond the end; the column is not checked.
    if (riga < 1 || riga > righe_)
        return;
    // The text is written as it stands: a text that begins as RTF is no RTF to read here.
    TX_.setSelStart(TX_.cellStart(id_, riga, colonna));
    TX_.setCellText(id_, riga, colonna, testo);
    TX_.setCellAlignment(id_, riga, colonna, richtext::Alignment(allineamento));
}

void TabellaComposta::Grassetto(int riga, int colonna)
{
    const int inizio = TX_.cellStart(id_, riga, colonna);
    if (inizio < 0)
        return;
    TX_.setSelStart(inizio);
    TX_.setSelLength(TX_.cellLength(id_, riga, colonna));
    TX_.setBold(true);
    // The selection is emptied so that later writing does not act on the cell's text.
    TX_.setSelLength(0);
}

// Call it after the last Scrivi: the marking covers the text the cells hold now, and keeps a
// "$...$" among the values from being taken for a placeholder.
void TabellaComposta::Chiudi()
{
    const int colonne = TX_.tableColumns(id_);
    for (int r = 1; r <= righe_; ++r)
        for (int c = 1; c <= colonne; ++c) {
            const int inizio = TX_.cellStart(id_, r, c);
            SegnaDati(TX_, inizio, inizio + TX_.cellLength(id_, r, c));
        }
    QTextCursor cursore(&TX_.textDocument());
    cursore.setPosition(TX_.cellStart(id_, 1, 1));
    if (QTextTable *t = cursore.currentTable())
        TX_.setSelStart(t->lastPosition() + 1);
}

void EspandiSegnaposto(richtext::Document &TX, const QString &segnaposto, const std::function<void(int)> &blocco)
{
    // The search restarts from 0 because each block changes the length of the text. A block that
    // left its placeholder in place would be called for ever.
    for (int p = TrovaSegnaposto(TX, segnaposto, 0); p >= 0; p = TrovaSegnaposto(TX, segnaposto, 0))
        blocco(p);
    TX.setSelStart(0);
}

double SostituisciConTesto(richtext::Document &TX, int posizione, int lunghezza, const TestoComposto &testo)
{
    // Read before the placeholder goes, since its characters carry the size.
    const double punti = TX.charStyleAt(posizione).points;
    ScriviTestoComposto(TX, posizione, lunghezza, testo, FormatoPosizione(TX, posizione));
    return punti;
}

bool InserisciImmagine(richtext::Document &TX, const QString &file, int scala, int acapoDopo)
{
    // When there is no picture the line breaks are left out too.
    if (!QFileInfo(file).isFile() || !TX.insertPicture(file, scala, scala))
        return false;
    for (int i = 0; i < acapoDopo; ++i)
        ScriviAlCursore(TX, kAcapo);
    return true;
}

QString NumeroTabella(const db::Field &campo)
{
    return Numero15(campo);
}
