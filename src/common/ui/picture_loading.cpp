/*
 * Loads a picture file into a database field, choosing the route by the file's extension. PDF and
 * drawing files go to importers that the program installs beforehand, and the rest goes to the
 * common image routine. The file check at the end is separate, for importers to call before
 * reading.
 */
#include "common/ui/picture_loading.h"

#include "common/drawing/graphics.h"
#include "common/messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>

namespace {

// Empty until an importer is installed; callers test it before calling, since an empty
// std::function throws.
ImportatoreImmagine &Disegni()
{
    static ImportatoreImmagine i;
    return i;
}

ImportatoreImmagine &Pdf()
{
    static ImportatoreImmagine i;
    return i;
}

} // namespace

void ImpostaImportatoriImmagine(ImportatoreImmagine disegni, ImportatoreImmagine pdf)
{
    Disegni() = std::move(disegni);
    Pdf() = std::move(pdf);
}

void ImpostaImportatoreDisegni(ImportatoreImmagine disegni) { Disegni() = std::move(disegni); }

void ImpostaImportatorePdf(ImportatoreImmagine pdf) { Pdf() = std::move(pdf); }

bool CaricaImmagineInCampo(db::Field campo, QString file)
{
    // The user is asked only when no file is given; cancelling returns false without a message.
    if (file.isEmpty()) {
        const QString scelto = QFileDialog::getOpenFileName(
            QApplication::activeWindow(), QStringLiteral("Scegli l'immagine"), QString(),
            QStringLiteral("Tutti i file (*.BMP *.bmp *.JPG *.jpg *.JPEG *.jpeg *.DXF *.dxf *.PDF *.pdf);;"
                           "Formato Bitmap (*.BMP *.bmp);;Formato JPEG (*.JPG *.jpg *.JPEG *.jpeg);;"
                           "Formato DXF (*.DXF *.dxf);;Formato PDF (*.PDF *.pdf)"));
        if (scelto.isEmpty() || !QFileInfo::exists(scelto))
            return false;
        file = scelto;
    }
    const QString estensione = QFileInfo(file).suffix().toUpper();
    // The suffix is in upper case by now, so "pdf" and "PDF" match alike. Without an importer the
    // result is a silent false.
    if (estensione == QLatin1String("PDF"))
        return Pdf() && Pdf()(campo, file);
    if (estensione == QLatin1String("DXF") || estensione == QLatin1String("DWG"))
        return Disegni() && Disegni()(campo, file);
    return SalvaFileImmagineInCampo(campo, file);
}

bool FileImmagineAccettabile(const QString &file, qint64 massimo)
{
    const QFileInfo info(file);
    if (!info.isFile()) {
        MostraMessaggioErrore(QStringLiteral("Il file %1 non esiste").arg(QDir::toNativeSeparators(file)));
        return false;
    }
    // A file of exactly the maximum size passes. The message shows whole megabytes: 67108864 bytes
    // appear as 64.
    if (info.size() > massimo) {
        MostraMessaggioErrore(QStringLiteral("Il file %1 è troppo grande (oltre %2 MB)")
                                  .arg(QDir::toNativeSeparators(file))
                                  .arg(massimo / (1024 * 1024)));
        return false;
    }
    return true;
}
