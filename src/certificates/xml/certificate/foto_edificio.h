#pragma once
// The building photo of the certificate file: brought within the size the registry accepts,
// stored again as JPEG (quality 90) and written as base64 text.

#include "certificates/xml/writing/profilo_formato.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// The size of the resized photo. A square picture is brought to at most 512 x 512; any other
// first to a height of at most 400, then to a width of at most 600, keeping its proportions
// at each step. A picture is never enlarged, nor reduced below one pixel.
QSize DimensioneFoto(const QSize &originale, const FormatProfile &profilo);

// The JPEG data of the photo resized to DimensioneFoto (a photo within the limits is still
// resampled at its own size and stored again). The photo is turned upright as its camera
// recorded it. Throws ErroreEsportazioneXML when the data are no picture.
QByteArray RidimensionaFotoJPEG(const QByteArray &foto, const FormatProfile &profilo);

// The same on a file, which is replaced by the resized JPEG under its own name (through a
// temporary file beside it, so a failure leaves it as it was). Throws ErroreEsportazioneXML.
void RidimensionaFoto(const QString &percorso, const FormatProfile &profilo);

// Base64 of the data (standard alphabet, "=" padding, one line); empty data give "".
QString FotoBase64(const QByteArray &jpeg);

// Base64 of the JPEG data of a file, as stored. Throws ErroreEsportazioneXML when the file
// cannot be read or holds no JPEG picture.
QString CodificaFotoBase64(const QString &percorso);
