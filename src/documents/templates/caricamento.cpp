// Loading a document into the composition document.

#include "documents/templates/controllo_tx.h"
#include "documents/templates/cursore_attesa.h"
#include "documents/templates/testo_rtf.h"
#include "platform/richtext/code_page.h"

#include "common/messages.h"
#include "platform/richtext/rtf.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

namespace {

// Reads four bytes without checking bounds, so callers compare the data size first.
qint32 Intero(const QByteArray &dati, qsizetype posizione)
{
    return qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(dati.constData() + posizione));
}

// The page of a block: only values above 0 (a page of no size cannot be laid out).
void ImpostaPagina(richtext::Document &TX, const RecordPagina &r)
{
    TX.setPage(richtext::withGivenValues(TX.page(), {r.larghezzaPagina, r.altezzaPagina, r.margineSinistro,
                                                     r.margineSuperiore, r.margineDestro, r.margineInferiore}));
}

// Loads one RTF stream starting at inizio, replacing the document or going into the selection.
// When fine is given it receives the position where the stream ended, which lets a caller find the
// next one.
bool CaricaRtf(richtext::Document &TX, const QByteArray &dati, qsizetype inizio, bool inSelezione,
               qsizetype *fine = nullptr)
{
    if (!inSelezione)
        return TX.loadRtf(dati, inizio, fine);
    // The stream is parsed first to learn its end, so that just its own bytes are inserted; a
    // failed parse returns before the document is touched.
    const richtext::RtfRead letto = richtext::readRtf(dati, inizio);
    if (!letto.ok)
        return false;
    if (fine)
        *fine = letto.end;
    return TX.insertRtf(dati.mid(inizio, letto.end - inizio), true);
}

// A VEL document: its header and page blocks, then the kit's RTF stream(s).
bool CaricaVel(richtext::Document &TX, const QByteArray &dati, bool inSelezione, RecordPagina &record)
{
    // Four bytes of version and one of flag are read whatever the version.
    if (dati.size() < 5)
        return false;
    const qint32 versione = Intero(dati, 0);
    const quint8 flag = quint8(dati[4]);
    // The page is set before the text is loaded, so the earlier one is kept to be put back if that
    // load fails.
    const richtext::PageSetup primaPagina = TX.page();
    if (versione == VersioneVel) {
        if (dati.size() < InizioTestoVel)
            return false;
        // The block is read into a copy; the caller's record changes only after the text has
        // loaded.
        RecordPagina letto = record;
        LeggiBloccoPagina(dati.constData() + 5, letto);
        ImpostaPagina(TX, letto);
        if (!CaricaRtf(TX, dati, InizioTestoVel, inSelezione)) {
            TX.setPage(primaPagina);
            return false;
        }
        record = letto;
        return true;
    }
    if (versione == VersioneVelSezioni) {
        // This layout adds a four-byte section count at byte 5, so the blocks start at byte 9.
        if (dati.size() < 9)
            return false;
        const qint32 sezioni = Intero(dati, 5);
        // The product is computed in 64 bits because a large count would overflow 32; a negative
        // count is refused before it.
        if (sezioni < 0 || 9 + qint64(sezioni) * LunghezzaBloccoPagina > dati.size())
            return false;
        RecordPagina letto = record;
        letto.flagIntestazione = flag;
        letto.numeroSezioni = sezioni;
        // All blocks are read into the same record, in order, so a later block's page values
        // prevail over an earlier one's.
        for (qint32 i = 0; i < sezioni; ++i) {
            LeggiBloccoPagina(dati.constData() + 9 + i * LunghezzaBloccoPagina, letto);
            // Blocks of kind 2 and 3 set the page as those of kind 1.
            if (letto.tipoBlocco >= 1 && letto.tipoBlocco <= 3)
                ImpostaPagina(TX, letto);
        }
        qsizetype posizione = 9 + qsizetype(sezioni) * LunghezzaBloccoPagina;
        // The number of streams does not simply follow the sections: 0 or 1 section gives one
        // stream, 2 gives two, 3 gives three, and 4 or more give two. Each load moves posizione on
        // to where the next begins.
        const int caricamenti = sezioni == 3 ? 3 : sezioni > 1 ? 2 : 1;
        for (int i = 0; i < caricamenti; ++i) {
            const bool ok = i == 0 ? CaricaRtf(TX, dati, posizione, inSelezione, &posizione)
                                   : TX.appendRtf(dati, posizione, &posizione);
            if (!ok) {
                if (i == 0)
                    TX.setPage(primaPagina);
                return false;
            }
        }
        // Done after the last stream, so that markers in appended text are found too.
        TX.makePageNumbers(QStringLiteral("$PAGINA$"));
        record = letto;
        return true;
    }
    // Any other version: the document from byte 5, on an A4 portrait page.
    TX.setPage(richtext::PageSetup());
    if (!CaricaRtf(TX, dati, 5, inSelezione)) {
        TX.setPage(primaPagina);
        return false;
    }
    return true;
}

// The whole text must be valid UTF-8 to be taken as such. One stray byte, such as a lone E8 for
// "è" in code page 1252, sends all of it through the second path; plain ASCII reads the same
// either way.
QString TestoDelFile(const QByteArray &dati)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString testo = utf8.decode(dati);
    if (!utf8.hasError())
        return testo;
    // Not UTF-8: the Windows code page of older texts.
    testo.clear();
    for (char c : dati)
        testo += richtext::fromCodePage(1252, uchar(c));
    return testo;
}

// Reads the whole file before touching TX, so a file that cannot be opened or read leaves the
// document as it was. Only the VEL branch updates record.
bool Carica(const QString &file, int formato, bool inSelezione, richtext::Document &TX, RecordPagina &record)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray dati = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    switch (formato) {
    case FormatoTesto:
        if (inSelezione)
            TX.setSelText(TestoDelFile(dati));
        else
            TX.loadText(TestoDelFile(dati));
        break;
    case FormatoHtml: {
        // Qt takes the encoding from the byte order mark or the charset declared in the page; an
        // encoding it does not support gives an invalid decoder, and the bytes are then read as
        // UTF-8.
        QStringDecoder decoder = QStringDecoder::decoderForHtml(dati);
        const QString html = decoder.isValid() ? decoder.decode(dati) : QString::fromUtf8(dati);
        if (inSelezione) {
            // The cursor spans the current selection, so the inserted HTML replaces it.
            QTextCursor c(&TX.textDocument());
            c.setPosition(TX.selStart());
            c.setPosition(TX.selStart() + TX.selLength(), QTextCursor::KeepAnchor);
            c.insertHtml(html);
        } else {
            TX.loadHtml(html);
        }
        break;
    }
    case FormatoRtf:
    case FormatoDoc:
        // A ".DOC" of this system is RTF; a document of another word processor is not read.
        if (!CaricaRtf(TX, dati, 0, inSelezione))
            return false;
        break;
    // Any format not named above is read as VEL.
    default:
        if (!CaricaVel(TX, dati, inSelezione, record))
            return false;
    }
    TX.setSelStart(0);
    return true;
}

} // namespace

// The wait cursor lasts until the function returns. The window title is set only after a
// successful load, when asked for and when a callback was given: "docs/prova.vel" becomes
// "PROVA.VEL".
bool CaricaDocumentoTX(const QString &file, int formato, bool inSelezione, const TitoloFinestra &titolo,
                       richtext::Document &TX, bool aggiornaTitolo, RecordPagina &record)
{
    CursoreAttesa attesa;
    if (!Carica(file, formato, inSelezione, TX, record)) {
        MostraMessaggioErrore(QStringLiteral("Errore durante l'apertura ") + file);
        return false;
    }
    if (aggiornaTitolo && titolo)
        titolo(QFileInfo(file).fileName().toUpper());
    return true;
}
