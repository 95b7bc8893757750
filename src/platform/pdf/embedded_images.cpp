/*
 * Walks the pages of a PDF with qpdf and turns their image objects into QImages. EmbeddedImages
 * picks the objects and passes each to Decodifica, which gives a sole JPEG stream to Qt and
 * unpacks raw samples itself. A null image means an unsupported kind and is dropped; exceptions
 * are caught per image and again around the whole document.
 */
#include "platform/pdf/embedded_images.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFile>

#include <set>
#include <utility>

namespace pdf {

namespace {

QByteArray Bytes(const std::shared_ptr<Buffer> &b)
{
    return b ? QByteArray(reinterpret_cast<const char *>(b->getBuffer()), qsizetype(b->getSize())) : QByteArray();
}

// Reduces a colour space to one of the device names by its number of components. Other spaces,
// such as an indexed one, either keep their own name or give an empty one, and Decodifica then
// leaves the image out.
std::string NomeColore(QPDFObjectHandle spazio)
{
    if (spazio.isName())
        return spazio.getName();
    if (spazio.isArray() && spazio.getArrayNItems() > 1 && spazio.getArrayItem(0).isName()
        && spazio.getArrayItem(0).getName() == "/ICCBased") {
        // an ICC profile: its number of components tells the kind
        QPDFObjectHandle profilo = spazio.getArrayItem(1);
        if (profilo.isStream() && profilo.getDict().getKey("/N").isInteger()) {
            switch (profilo.getDict().getKey("/N").getIntValue()) {
            case 1: return "/DeviceGray";
            case 3: return "/DeviceRGB";
            case 4: return "/DeviceCMYK";
            default: break;
            }
        }
    }
    return {};
}

// True only when the filter stands alone. In a chain of two, the raw bytes are still wrapped in
// the other encoding and could not be read as a JPEG file.
bool SoloFiltro(QPDFObjectHandle dict, const char *nome)
{
    QPDFObjectHandle filtro = dict.getKey("/Filter");
    if (filtro.isName())
        return filtro.getName() == nome;
    return filtro.isArray() && filtro.getArrayNItems() == 1 && filtro.getArrayItem(0).isName()
        && filtro.getArrayItem(0).getName() == nome;
}

QImage Decodifica(QPDFObjectHandle immagine, int maxSide)
{
    QPDFObjectHandle dict = immagine.getDict();
    if (!dict.getKey("/Width").isInteger() || !dict.getKey("/Height").isInteger())
        return {};
    const long long w = dict.getKey("/Width").getIntValue(), h = dict.getKey("/Height").getIntValue();
    // Checked before any stream is decoded, so an oversized image costs no decoding.
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide)
        return {};
    if (SoloFiltro(dict, "/DCTDecode"))
        return QImage::fromData(Bytes(immagine.getRawStreamData()), "JPG");
    const int bit = dict.getKey("/BitsPerComponent").isInteger() ? int(dict.getKey("/BitsPerComponent").getIntValue()) : 8;
    const std::string colore = dict.getKey("/ImageMask").isBool() && dict.getKey("/ImageMask").getBoolValue()
                                   ? std::string("/DeviceGray")
                                   : NomeColore(dict.getKey("/ColorSpace"));
    const int componenti = colore == "/DeviceGray" ? 1 : colore == "/DeviceRGB" ? 3 : colore == "/DeviceCMYK" ? 4 : 0;
    if (!componenti || (bit != 8 && !(bit == 1 && componenti == 1)))
        return {};
    // This level undoes general filters such as Flate; a stream with a filter it does not cover
    // throws, and EmbeddedImages skips that image.
    const QByteArray dati = Bytes(immagine.getStreamData(qpdf_dl_generalized));
    // Rows of 1-bit samples are padded to whole bytes: 10 pixels take (10 + 7) / 8 = 2 bytes. At 8
    // bits, 10 RGB pixels take 30.
    const long long riga = bit == 8 ? w * componenti : (w + 7) / 8;
    // Keeps the row pointers below inside the data; surplus bytes are ignored.
    if (dati.size() < riga * h)
        return {};
    QImage q(int(w), int(h), QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto *s = reinterpret_cast<const uchar *>(dati.constData() + y * riga);
        auto *d = reinterpret_cast<QRgb *>(q.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (bit == 1) {
                // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted by 7 - 2 =
                // 5.
                const int v = (s[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
                d[x] = qRgb(v, v, v);
            } else if (componenti == 1) {
                d[x] = qRgb(s[x], s[x], s[x]);
            } else if (componenti == 3) {
                d[x] = qRgb(s[3 * x], s[3 * x + 1], s[3 * x + 2]);
            } else {
                // Simple conversion without a colour profile: ink 0 with black 55 gives 255 * 200
                // / 255 = 200.
                const int c = s[4 * x], m = s[4 * x + 1], g = s[4 * x + 2], k = s[4 * x + 3];
                d[x] = qRgb((255 - c) * (255 - k) / 255, (255 - m) * (255 - k) / 255, (255 - g) * (255 - k) / 255);
            }
        }
    }
    return q;
}

} // namespace

std::vector<QImage> EmbeddedImages(const QString &pdfFile, int maxImages, int maxSide)
{
    std::vector<QImage> immagini;
    try {
        QPDF documento;
        documento.setSuppressWarnings(true);
        documento.processFile(QFile::encodeName(pdfFile).constData());
        std::set<std::pair<int, int>> viste;
        for (QPDFPageObjectHelper &pagina : QPDFPageDocumentHelper(documento).getAllPages()) {
            pagina.forEachImage(true, [&](QPDFObjectHandle &oggetto, QPDFObjectHandle &, std::string const &) {
                // The object is noted before it is decoded, so one that fails is not tried again
                // on later pages.
                if (int(immagini.size()) >= maxImages || !viste.insert({oggetto.getObjectID(), oggetto.getGeneration()}).second)
                    return;
                try {
                    QImage i = Decodifica(oggetto, maxSide);
                    if (!i.isNull())
                        immagini.push_back(std::move(i));
                } catch (const std::exception &) {
                    // a stream that does not decode is left out
                }
            });
        }
    } catch (const std::exception &) {
        // An error outside the decoding of a single image discards the pictures already found.
        return {};
    }
    return immagini;
}

} // namespace pdf
