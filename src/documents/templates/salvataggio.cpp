// Saving the composition document.

#include "documents/templates/controllo_tx.h"
#include "documents/templates/cursore_attesa.h"

#include "common/messages.h"
#include "platform/os/output_file.h"

#include <QFileInfo>
#include <QtEndian>

namespace {

// The file whole or not at all; the failure's message, empty when written.
QString Scrivi(const QString &file, const QByteArray &dati) { return os::writeWholeFileError(file, dati); }

// The 32 bytes of a VEL document's header and page block, the record filled from the page.
QByteArray IntestazioneVel(quint8 flag, const richtext::PageSetup &p, RecordPagina &record)
{
    // The record describes the page just written; its fields not set here keep what the caller's
    // copy held.
    record.versione = VersioneVel;
    record.flagIntestazione = flag;
    record.tipoBlocco = 1;
    record.margineSinistro = p.left;
    record.margineSuperiore = p.top;
    record.margineDestro = p.right;
    record.margineInferiore = p.bottom;
    record.altezzaPagina = p.height;
    record.larghezzaPagina = p.width;
    // The header takes 5 of the 32 bytes: the version as a little-endian 32-bit integer in bytes 0
    // to 3, whatever the machine's own byte order, then the flag in byte 4.
    QByteArray h(5, '\0');
    qToLittleEndian<qint32>(VersioneVel, reinterpret_cast<uchar *>(h.data()));
    h[4] = char(flag);
    return h + BloccoPagina(record);
}

} // namespace

// The last three characters choose the format, in either case and without a look at the dot:
// "a.html" gives "TML" and is HTML, while "a.docx" gives "OCX" and is written as VEL, like every
// ending not listed.
int FormatoSalvataggio(const QString &file)
{
    const QString fine = file.right(3).toUpper();
    if (fine == QLatin1String("RTF"))
        return FormatoRtf;
    if (fine == QLatin1String("HTM") || fine == QLatin1String("TML"))
        return FormatoHtml;
    if (fine == QLatin1String("TXT"))
        return FormatoTesto;
    if (fine == QLatin1String("DOC"))
        return FormatoDoc;
    if (fine == QLatin1String("PDF"))
        return FormatoPdf;
    return FormatoVel;
}

bool SalvaDocumentoTX(const QString &file, quint8 flagIntestazione, const TitoloFinestra &titolo,
                      richtext::Document &TX, bool aggiornaTitolo, RecordPagina &record)
{
    CursoreAttesa attesa;
    const int formato = FormatoSalvataggio(file);
    QString errore;
    switch (formato) {
    case FormatoTesto: errore = Scrivi(file, TX.toText().toUtf8()); break;
    case FormatoHtml: errore = Scrivi(file, TX.toHtml().toUtf8()); break;
    case FormatoRtf:
    // A DOC file holds the same RTF text as an RTF file; only its name differs.
    case FormatoDoc: errore = Scrivi(file, TX.toRtf()); break;
    case FormatoPdf:
        // An empty `errore` means success further down, so a PDF that fails without a message is
        // given one here.
        if (!TX.savePdf(file, {}, &errore) && errore.isEmpty())
            errore = QStringLiteral("Impossibile scrivere il file \"%1\"").arg(file);
        break;
    default: {
        // Filled on a copy, so that a failed write leaves the caller's record as it was.
        RecordPagina scritto = record;
        errore = Scrivi(file, IntestazioneVel(flagIntestazione, TX.page(), scritto) + TX.toRtf());
        if (errore.isEmpty())
            record = scritto;
    }
    }
    if (!errore.isEmpty()) {
        MostraMessaggioErrore(QStringLiteral("Errore nel salvare il file ") + file + QStringLiteral("\n") + errore);
        return false;
    }
    if (aggiornaTitolo && titolo && formato != FormatoPdf)
        titolo(QFileInfo(file).fileName().toUpper());
    record.marcaSalvataggio = 0;
    return true;
}
