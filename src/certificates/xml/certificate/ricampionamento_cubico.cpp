/*
 * Resizes a picture in two passes over precomputed weights. Opaca first removes transparency, then
 * PesiAsse works out, once per axis, which source pixels feed each target pixel and how strongly.
 * The first pass shrinks or stretches every source row into a float buffer, and the second
 * combines those rows into the target rows. Rounding and clamping happen only at the end, so no
 * precision is lost between the passes.
 */
#include "certificates/xml/certificate/ricampionamento_cubico.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Weight of a source pixel at distance x from the sampling point: 1 at 0, 0 at 1 and from 2 on,
// negative between 1 and 2. Halfway between two pixels the four weights are 0.5625 twice and
// -0.0625 twice, which add up to 1.
double Nucleo(double x)
{
    x = std::fabs(x);
    if (x < 1)
        return (1.5 * x - 2.5) * x * x + 1;
    if (x < 2)
        return ((-0.5 * x + 2.5) * x - 4) * x + 2;
    return 0;
}

// The source pixels and weights of each target pixel along one axis.
struct Contributi {
    // pesi[k] belongs to source pixel primo + k, and that index stays inside the picture.
    int primo = 0;
    std::vector<float> pesi;
};

std::vector<Contributi> PesiAsse(int sorgente, int destinazione)
{
    const double scala = double(sorgente) / destinazione;
    const double allarga = std::max(1.0, scala);
    const double raggio = 2 * allarga;
    std::vector<Contributi> asse(static_cast<size_t>(destinazione));
    for (int d = 0; d < destinazione; ++d) {
        // Pixel centres lie at half units, hence the two shifts. Reducing 1200 pixels to 600 gives
        // a scale of 2 and a radius of 4; target pixel 0 is then centred at 0.5 and takes source
        // positions -3 to 4.
        const double centro = (d + 0.5) * scala - 0.5;
        const int da = int(std::floor(centro - raggio)) + 1;
        const int a = int(std::floor(centro + raggio));
        Contributi &c = asse[size_t(d)];
        c.primo = std::clamp(da, 0, sorgente - 1);
        const int ultimo = std::clamp(a, 0, sorgente - 1);
        std::vector<double> pesi(size_t(ultimo - c.primo + 1), 0.0);
        double somma = 0;
        for (int s = da; s <= a; ++s) {
            const double w = Nucleo((s - centro) / allarga);
            // Positions outside the picture add their weight to the edge pixel: in that example -3
            // to -1 all count for pixel 0, leaving 5 weights for 8 positions.
            pesi[size_t(std::clamp(s, 0, sorgente - 1) - c.primo)] += w;
            somma += w;
        }
        c.pesi.reserve(pesi.size());
        // Dividing by the sum keeps a uniform area at its own brightness, as the sampled weights
        // need not add up to exactly 1.
        for (double w : pesi)
            c.pesi.push_back(float(w / somma));
    }
    return asse;
}

QImage Opaca(const QImage &sorgente)
{
    QImage img = sorgente.convertToFormat(QImage::Format_ARGB32);
    if (!sorgente.hasAlphaChannel())
        return img;
    for (int y = 0; y < img.height(); ++y) {
        QRgb *riga = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = riga[x];
            const int a = qAlpha(p);
            // Blends the channel with white, and 127 makes the division round to nearest: alpha
            // 255 leaves the colour as it is, alpha 0 gives 255. The format is not premultiplied,
            // so the colour must be multiplied by alpha here.
            auto su = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            riga[x] = qRgb(su(qRed(p)), su(qGreen(p)), su(qBlue(p)));
        }
    }
    return img;
}

} // namespace

QImage RicampionaCubico(const QImage &sorgente, const QSize &destinazione)
{
    if (sorgente.isNull() || destinazione.isEmpty())
        return {};
    const QImage img = Opaca(sorgente);
    const int ws = img.width(), hs = img.height();
    const int wd = destinazione.width(), hd = destinazione.height();
    const std::vector<Contributi> colonne = PesiAsse(ws, wd);
    const std::vector<Contributi> righe = PesiAsse(hs, hd);

    // Rows first: hs rows of wd pixels, three channels each.
    std::vector<float> mezzo(size_t(hs) * size_t(wd) * 3);
    for (int y = 0; y < hs; ++y) {
        const QRgb *riga = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        float *out = &mezzo[size_t(y) * size_t(wd) * 3];
        for (int x = 0; x < wd; ++x) {
            const Contributi &c = colonne[size_t(x)];
            float r = 0, g = 0, b = 0;
            for (size_t k = 0; k < c.pesi.size(); ++k) {
                const QRgb p = riga[size_t(c.primo) + k];
                r += c.pesi[k] * float(qRed(p));
                g += c.pesi[k] * float(qGreen(p));
                b += c.pesi[k] * float(qBlue(p));
            }
            out[3 * x] = r;
            out[3 * x + 1] = g;
            out[3 * x + 2] = b;
        }
    }

    QImage risultato(wd, hd, QImage::Format_RGB32);
    std::vector<float> somma(size_t(wd) * 3);
    // The negative weights can push a value below 0 or above 255 beside sharp edges, so it must be
    // clamped before it is packed into a pixel.
    auto canale = [](float v) { return std::clamp(int(std::lround(v)), 0, 255); };
    for (int y = 0; y < hd; ++y) {
        const Contributi &c = righe[size_t(y)];
        std::fill(somma.begin(), somma.end(), 0.0f);
        for (size_t k = 0; k < c.pesi.size(); ++k) {
            const float w = c.pesi[k];
            const float *in = &mezzo[(size_t(c.primo) + k) * size_t(wd) * 3];
            for (size_t i = 0; i < somma.size(); ++i)
                somma[i] += w * in[i];
        }
        QRgb *out = reinterpret_cast<QRgb *>(risultato.scanLine(y));
        for (int x = 0; x < wd; ++x)
            out[x] = qRgb(canale(somma[3 * size_t(x)]), canale(somma[3 * size_t(x) + 1]), canale(somma[3 * size_t(x) + 2]));
    }
    return risultato;
}
