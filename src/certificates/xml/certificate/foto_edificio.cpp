/*
 * Shrinks a building photo to the size limits, stores it again as JPEG and encodes it in Base64
 * for the XML. The work is done on bytes in memory by RidimensionaFotoJPEG and FotoBase64;
 * RidimensionaFoto and CodificaFotoBase64 do the same for a photo held in a file. Failures leave
 * as ErroreEsportazioneXML, the type the exporter shows as a message.
 */
#include "certificates/xml/certificate/foto_edificio.h"

#include "certificates/xml/writing/errore_esportazione.h"
#include "certificates/xml/certificate/ricampionamento_cubico.h"
#include "platform/os/output_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <cmath>

namespace {

constexpr int LatoQuadrato = 512;
constexpr int AltezzaMassima = 400;
constexpr int LarghezzaMassima = 600;
constexpr int QualitaJPEG = 90;
constexpr int LimiteMemoriaMB = 1024;  // a photo of a hundred megapixels still loads

QString Nome(const QString &percorso) { return QDir::toNativeSeparators(percorso); }

QByteArray LeggiFile(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        throw ErroreEsportazioneXML(QStringLiteral("Impossibile leggere la foto dell'edificio \"%1\"").arg(Nome(percorso)));
    return file.readAll();
}

} // namespace

// Photos are only reduced, never enlarged. Squares have their own limit and skip the other two:
// 600 x 600 becomes 512 x 512, although 512 is above the maximum height.
QSize DimensioneFoto(const QSize &originale, const FormatProfile &profilo)
{
    const int W = originale.width(), H = originale.height();
    if (W <= 0 || H <= 0)
        return {};
    if (W == H)
        return W > LatoQuadrato ? QSize(LatoQuadrato, LatoQuadrato) : originale;
    double w = W, h = H;
    // Height is limited first, then the width that results. 3000 x 1000 becomes 1200 x 400 and
    // then 600 x 200. The second step can only lower the height, so the first limit still holds.
    if (h > AltezzaMassima) {
        w = AltezzaMassima * w / h;
        h = AltezzaMassima;
    }
    if (w > LarghezzaMassima) {
        h = LarghezzaMassima * h / w;
        w = LarghezzaMassima;
    }
    // The profile decides how fractions go: 2000 x 3000 gives a width of 266.67, which is 267
    // rounded and 266 truncated. The minimum of 1 keeps a very narrow photo from losing a side: 10
    // x 8000 gives 0.5, which would become 0.
    auto pixel = [&profilo](double v) {
        // nearbyint rounds halves to even in the default rounding mode
        const double intero = profilo.fotoArrotondaAlPari ? std::nearbyint(v) : std::trunc(v);
        return std::max(1, int(intero));
    };
    return {pixel(w), pixel(h)};
}

QByteArray RidimensionaFotoJPEG(const QByteArray &foto, const FormatProfile &profilo)
{
    QBuffer ingresso;
    ingresso.setData(foto);
    ingresso.open(QIODevice::ReadOnly);
    QImageReader lettore(&ingresso);
    lettore.setAutoTransform(true);  // the camera's orientation: the re-encoded JPEG keeps none
    lettore.setAllocationLimit(LimiteMemoriaMB);
    const QImage immagine = lettore.read();
    if (immagine.isNull())
        throw ErroreEsportazioneXML(QStringLiteral("La foto dell'edificio non è un'immagine leggibile (%1)")
                                        .arg(lettore.errorString()));
    // The size is taken from the decoded image, after any rotation, so the limits apply to the
    // photo as it is seen.
    const QImage ridotta = RicampionaCubico(immagine, DimensioneFoto(immagine.size(), profilo));

    QByteArray jpeg;
    QBuffer uscita(&jpeg);
    uscita.open(QIODevice::WriteOnly);
    QImageWriter scrittore(&uscita, "jpeg");
    scrittore.setQuality(QualitaJPEG);
    if (ridotta.isNull() || !scrittore.write(ridotta))
        throw ErroreEsportazioneXML(QStringLiteral("Impossibile convertire in JPEG la foto dell'edificio (%1)")
                                        .arg(scrittore.errorString()));
    return jpeg;
}

void RidimensionaFoto(const QString &percorso, const FormatProfile &profilo)
{
    // Reading and converting finish before the file is opened for writing, so an unreadable photo
    // leaves the original in place.
    const QByteArray jpeg = RidimensionaFotoJPEG(LeggiFile(percorso), profilo);
    try {
        os::writeWholeFile(percorso, jpeg);
    } catch (const os::WriteError &e) {
        throw ErroreEsportazioneXML(QStringLiteral("Impossibile scrivere la foto dell'edificio \"%1\": %2")
                                        .arg(Nome(percorso), e.reason()));
    }
}

// Base64 is plain ASCII, so the Latin-1 conversion loses nothing.
QString FotoBase64(const QByteArray &jpeg) { return QString::fromLatin1(jpeg.toBase64()); }

QString CodificaFotoBase64(const QString &percorso)
{
    const QByteArray dati = LeggiFile(percorso);
    // A JPEG stream starts with these two bytes; nothing further is decoded. An empty file passes
    // the test and gives an empty string.
    if (!dati.isEmpty() && !dati.startsWith("\xFF\xD8"))
        throw ErroreEsportazioneXML(
            QStringLiteral("La foto dell'edificio \"%1\" non è un'immagine JPEG").arg(Nome(percorso)));
    return FotoBase64(dati);
}
