#pragma once
// The word-processing operations of the composed documents, on a document of the rich-text
// kit that the program's data own (the main window's composition document `TX`).
//
// Formats by the last three letters of a file name: "RTF" RTF, "HTM"/"TML" HTML, "TXT" plain
// text (UTF-8), "PDF" PDF, "DOC" RTF under that name (it loads back as RTF), anything else
// the VEL document of the sibling editor: its 32-byte header and page block, then the kit's
// RTF stream.

#include "documents/templates/record_pagina.h"
#include "platform/richtext/document.h"

#include <QString>
#include <functional>

// Format codes of a load and of the save choice.
inline constexpr int FormatoTesto = 1;
inline constexpr int FormatoVel = 3;
inline constexpr int FormatoHtml = 4;
inline constexpr int FormatoRtf = 5;
inline constexpr int FormatoDoc = 9;
inline constexpr int FormatoPdf = 12;

// Sets the caption of the window that shows the document (its "MDI child" form); empty when
// there is none.
using TitoloFinestra = std::function<void(const QString &titolo)>;

// An A4 page, portrait or landscape; the margins stay. Always true: the kit raises no errors.
bool PreparaControlliTX(richtext::Document &TX, bool verticale);

// Loads the file: `formato` 1, 4, 5 or 9 that format, any other value a VEL document. With
// `inSelezione` the contents go in place of the selection. The page record is filled by VEL
// documents of version 700 (its page block) and 23 (header flag, section count, the last
// page block). A file that cannot be read shows "Errore durante l'apertura " and its name and
// gives false, the document as it was; the caller stops.
bool CaricaDocumentoTX(const QString &file, int formato, bool inSelezione, const TitoloFinestra &titolo,
                       richtext::Document &TX, bool aggiornaTitolo, RecordPagina &record);

// The format that SalvaDocumentoTX writes for a file name.
int FormatoSalvataggio(const QString &file);

// Saves in the format of the name; a VEL document carries `flagIntestazione` at byte 4 and
// the page record receives its page block. The file is replaced only once written whole; a
// failure shows "Errore nel salvare il file " and the name and gives false.
bool SalvaDocumentoTX(const QString &file, quint8 flagIntestazione, const TitoloFinestra &titolo,
                      richtext::Document &TX, bool aggiornaTitolo, RecordPagina &record);

// Writes the text at the position; returns the caret after it (a paragraph end counts one).
int InserisciTestoTX(richtext::Document &TX, const QString &testo, int posizione);

// A text beginning with "{\rtf" goes in place of the selection (`allaSelezione`) or of the
// whole document; false when it does not begin so or cannot be read.
bool InserisciRTFTX(richtext::Document &TX, const QString &testo, bool allaSelezione);

// Replaces each "$" + nome + "$" that the document holds, once, in document order; what the
// texts bring in is not searched again. The caret ends after the last one, or at 0.
void SostituisciSegnapostoTX(richtext::Document &TX, const QString &nome, const QString &testo, bool comeRTF);

// The cell attributes that a border kind sets, in order: 2 all four borders, 5 left, 6 top,
// 7 right, 8 bottom.
QList<int> AttributiBordo(int tipoBordo);

// Writes the cell (rows and columns from 1) with alignment 0 left, 1 right, 2 centred, 3
// justified (other values leave it) and the borders of the kind. A row or column beyond the
// table is reported and nothing is written.
void ScriviCellaTabellaTX(richtext::Document &TX, int idTabella, int riga, int colonna, int allineamento,
                          int tipoBordo, int spessoreBordo, const QString &testo);

// Width (twips, -1 keeps it) and borders of every cell of a column; false when the table or
// the column does not exist.
bool ImpostaBordiCellaTX(richtext::Document &TX, int idTabella, int colonna, int larghezza, int tipoBordo,
                         int spessoreBordo);

// The arguments the sibling editor receives: the document (without the quotes that callers
// put around it) and the argument, "/FIELDS:" before it when it names an existing file
// (a "/EF5:" switch passes unchanged; an empty one is left out).
QStringList ArgomentiEditorPennalo(const QString &documento, const QString &argomento);

// Starts the sibling editor of `cartella` on the document without waiting; with no editor
// there, the document opens with its associated program (a failure is shown). The shell's
// codes: 33 started.
int AvviaEditorPennalo(const QString &cartella, const QString &documento, const QString &argomento,
                       const QString &cartellaLavoro);
