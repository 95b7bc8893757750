#include "certificates/documents/immagini_attestato.h"

#include "platform/os/program_settings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <QSvgRenderer>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// The narrow bold face of the certificate pictures, metric-close to the one they were drawn for.
const QString kCarattere = QStringLiteral("Liberation Sans Narrow");

// The regions as DATI writes them; a logo is looked for only under these names.
constexpr const char *kRegioni[] = {
    "ABRUZZO", "BASILICATA", "CALABRIA", "CAMPANIA", "EMILIA ROMAGNA", "FRIULI VENEZIA GIULIA", "LAZIO",
    "LIGURIA", "LOMBARDIA", "MARCHE", "MOLISE", "PIEMONTE", "PUGLIA", "SARDEGNA", "SICILIA", "TOSCANA",
    "TRENTINO ALTO ADIGE", "UMBRIA", "VALLE D'AOSTA", "VENETO",
};

QImage DaFile(const QString &percorso, const QSize &pixel)
{
    if (percorso.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(percorso);
        if (!svg.isValid())
            return {};
        const QSize dimensione = pixel.isEmpty() ? svg.defaultSize() : pixel;
        QImage immagine(dimensione, QImage::Format_ARGB32_Premultiplied);
        immagine.fill(Qt::transparent);
        QPainter p(&immagine);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        return immagine;
    }
    QImage immagine(percorso);
    if (!immagine.isNull() && !pixel.isEmpty())
        immagine = immagine.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return immagine;
}

// The folders of the pictures: the print folder, then the copies built into the program.
QStringList CartelleStampe()
{
    return {os::programSettings().SystemPath2015 + QStringLiteral("/stampe"), QStringLiteral(":/stampe")};
}

// The folder's ".png" or ".svg" of the picture (the first that exists); empty when none does.
QString FileStampa(const QString &cartella, const QString &nome)
{
    for (const char *estensione : {".png", ".svg"}) {
        const QString percorso = cartella + QLatin1Char('/') + nome + QLatin1String(estensione);
        if (QFile::exists(percorso))
            return percorso;
    }
    return {};
}

// Small pictures (the check marks, the faces) recur on every certificate: each file is drawn
// once per size and change of the file, and the same image serves every place it goes.
QImage DaFileMemorizzato(const QString &percorso, const QSize &pixel)
{
    struct Chiave {
        QString percorso;
        QSize pixel;
        QDateTime modifica;
        bool operator==(const Chiave &) const = default;
    };
    struct Voce {
        Chiave chiave;
        QImage immagine;
    };
    constexpr qsizetype kMassimoByte = 256 * 1024;
    static std::vector<Voce> memoria;
    const Chiave chiave{percorso, pixel, QFileInfo(percorso).lastModified()};
    for (const Voce &v : memoria)
        if (v.chiave == chiave)
            return v.immagine;
    QImage immagine = DaFile(percorso, pixel);
    if (!immagine.isNull() && immagine.sizeInBytes() <= kMassimoByte && memoria.size() < 64)
        memoria.push_back({chiave, immagine});
    return immagine;
}

// The resolution of a picture drawn `kDettaglioImmagini` times finer than 96 per inch, so that
// it keeps its size on the page.
void Risoluzione(QImage &immagine)
{
    const int puntiPerMetro = int(std::lround(96.0 * kDettaglioImmagini / 0.0254));
    immagine.setDotsPerMeterX(puntiPerMetro);
    immagine.setDotsPerMeterY(puntiPerMetro);
}

// A picture of `pixel` 96-per-inch pixels drawn `kDettaglioImmagini` times finer, white, and
// a painter on it in the picture's own pixels.
QImage Tela(const QSize &pixel)
{
    QImage tela(pixel * kDettaglioImmagini, QImage::Format_RGB32);  // opaque: no alpha to scan when printed
    tela.fill(Qt::white);
    Risoluzione(tela);
    return tela;
}

// A composed picture being drawn: its canvas with the background of the print folder (resized
// to the picture and drawn at the offset), and a painter in the picture's own pixels.
class Disegno {
public:
    Disegno(const QSize &pixel, const char *sfondo, const QPoint &scostamento = {}) : tela_(Tela(pixel)), p(&tela_)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(kDettaglioImmagini, kDettaglioImmagini);
        // a drawing straight onto the canvas, a bitmap resized to it
        for (const QString &cartella : CartelleStampe()) {
            const QString file = FileStampa(cartella, QLatin1String(sfondo));
            if (file.isEmpty())
                continue;
            if (file.endsWith(QLatin1String(".svg"))) {
                if (QSvgRenderer svg(file); svg.isValid()) {
                    svg.render(&p, QRectF(scostamento, pixel));
                    break;
                }
            } else if (const QImage immagine = DaFile(file, pixel * kDettaglioImmagini); !immagine.isNull()) {
                p.drawImage(QRectF(scostamento, pixel), immagine);
                break;
            }
        }
    }
    QImage Fine()
    {
        p.end();
        return tela_;
    }

private:
    QImage tela_;

public:
    QPainter p;
};

QFont Carattere(int punti)
{
    QFont f(kCarattere);
    f.setBold(true);
    f.setPixelSize(int(std::lround(punti * 96.0 / 72.0)));  // points on the 96-per-inch grid
    return f;
}

// The text with the top left of its line at (x, y), as the pictures place their texts.
void Scrivi(QPainter &p, int x, int y, int punti, const QString &testo, const QColor &colore = Qt::black)
{
    const QFont f = Carattere(punti);
    p.setFont(f);
    p.setPen(colore);
    p.drawText(QPointF(x, y + QFontMetricsF(f).ascent()), testo);
}

double Larghezza(int punti, const QString &testo) { return QFontMetricsF(Carattere(punti)).horizontalAdvance(testo); }

QImage Testata(const char *sfondo, const QString &codice, const QString &validita, int dimensione, int xData)
{
    Disegno d(QSize(1450, 200), sfondo);
    Scrivi(d.p, 45, 140, dimensione, QStringLiteral("CODICE IDENTIFICATIVO: ") + codice);
    Scrivi(d.p, xData, 140, dimensione, QStringLiteral("VALIDO FINO AL: ") + validita);
    return d.Fine();
}

} // namespace

QImage ImmagineStampa(const QString &nome, const QSize &pixel)
{
    for (const QString &cartella : CartelleStampe())
        if (const QString file = FileStampa(cartella, nome); !file.isEmpty())
            if (QImage immagine = DaFileMemorizzato(file, pixel); !immagine.isNull())
                return immagine;
    return {};
}

RigaClasse RigaScalaClassi(const QString &classe)
{
    static const struct {
        const char *classe;
        int y;
        QColor colore;
    } kRighe[] = {
        {"A4", 77, QColor(51, 102, 0)},   {"A3", 101, QColor(0, 102, 0)},  {"A2", 124, QColor(0, 153, 0)},
        {"A1", 148, QColor(0, 204, 0)},   {"B", 171, QColor(153, 204, 0)}, {"C", 195, QColor(255, 255, 0)},
        {"D", 219, QColor(255, 192, 0)},  {"E", 243, QColor(228, 108, 10)}, {"F", 267, QColor(192, 80, 77)},
    };
    for (const auto &r : kRighe)
        if (classe == QLatin1String(r.classe))
            return {r.y, r.colore};
    return {291, QColor(255, 0, 0)};
}

DisposizioneScalaClassi DisponiScalaClassi(const QString &classe, const QString &valore)
{
    DisposizioneScalaClassi d;
    d.riga = RigaScalaClassi(classe);
    d.posizioneClasse = QPoint(classe.size() == 1 ? 284 : 270, 138);
    d.xValore = 248 + int((98 - Larghezza(14, valore)) / 2);
    return d;
}

DisposizioneTestata DisponiTestataAPE(const QString &codice)
{
    if (codice.size() <= 39)
        return {20, 900};
    if (codice.size() <= 57)
        return {17, 1050};
    return {16, 1100};
}

void DisegnaFrecciaClasse(QPainter &p, int x, int y, int fineBarra, const QColor &colore)
{
    p.setPen(colore);
    p.setBrush(QBrush(colore, Qt::SolidPattern));
    p.drawRect(QRect(QPoint(x + 8, y - 5), QPoint(fineBarra, y + 5)));
    p.drawPolygon(QPolygon({QPoint(x, y), QPoint(fineBarra - 5, y + 15), QPoint(fineBarra - 5, y - 15)}));
}

QImage ComponiPrestazioniInvolucro(const QString &facciaInverno, const QString &facciaEstate)
{
    Disegno d(QSize(229, 262), "fabbricato");
    const QSize faccia(96, 48);
    for (const auto &[qualita, x] : {std::pair{facciaInverno, 13}, std::pair{facciaEstate, 120}}) {
        const QImage f = ImmagineFaccia(qualita, false);
        if (!f.isNull())
            d.p.drawImage(QRectF(QPointF(x, 210), faccia), f);
    }
    return d.Fine();
}

QImage ComponiGraficoClassi(const QString &classe, const QString &valore)
{
    Disegno disegno(QSize(358, 334), "pannello2015");
    QPainter &p = disegno.p;
    const DisposizioneScalaClassi d = DisponiScalaClassi(classe, valore);
    DisegnaFrecciaClasse(p, 222, d.riga.y, 240, d.riga.colore);
    p.drawRect(QRect(QPoint(238, 65), QPoint(353, 305)));
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRect(QPoint(248, 195), QPoint(343, 295)));
    // white letters on the dark colours of the scale
    const QColor lettere = d.riga.colore.lightnessF() < 0.45 ? QColor(Qt::white) : QColor(Qt::black);
    Scrivi(p, 248, 67, 22, QStringLiteral("CLASSE"), lettere);
    Scrivi(p, 243, 95, 14, QStringLiteral("ENERGETICA"), lettere);
    Scrivi(p, d.posizioneClasse.x(), d.posizioneClasse.y(), 26, classe, lettere);
    Scrivi(p, 257, 200, 14, QStringLiteral("EPgl,nren"));
    Scrivi(p, d.xValore, 235, 14, valore);
    Scrivi(p, 250, 260, 12, QStringLiteral("kWh/m²anno"));
    return disegno.Fine();
}

QImage ComponiTestataAPE(const QString &codice, const QString &validita)
{
    const DisposizioneTestata d = DisponiTestataAPE(codice);
    return Testata("testaAPE", codice, validita, d.dimensione, d.xData);
}

QImage ComponiTestataAQE(const QString &codice, const QString &validita)
{
    return Testata("testaAQE", codice, validita, 20, 1100);
}

QImage ComponiRiferimenti(const QString &testo)
{
    Disegno d(QSize(116, 205), "riferimenti", QPoint(-5, 10));
    Scrivi(d.p, 20, 50, 12, testo);
    return d.Fine();
}

QImage ImmagineFaccia(const QString &qualita, bool annuncio)
{
    if (qualita != QLatin1String("1") && qualita != QLatin1String("2") && qualita != QLatin1String("3"))
        return {};
    const QSize pixel = annuncio ? QSize(120, 60) : QSize(96, 48);
    QImage faccia = ImmagineStampa(QStringLiteral("smiles") + QString::number(qualita.toInt() + 1)
                                       + (annuncio ? QStringLiteral("_AC") : QString()),
                                   pixel * kDettaglioImmagini);
    if (!faccia.isNull())
        Risoluzione(faccia);
    return faccia;
}

QImage ComponiFotoEdificio(const QImage &foto)
{
    const QSize pixel(135, 125);
    QImage tela = Tela(pixel);
    QPainter p(&tela);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), tela.size()), foto);
    return tela;
}

QImage LogoRegione(const QString &regione)
{
    const QString nome = regione.trimmed().toUpper();
    for (const char *r : kRegioni)
        if (nome == QLatin1String(r)) {
            // a bitmap as it is, a drawing at 80 x 73
            const QString base = os::programSettings().SystemPath2015 + QStringLiteral("/stampe/regioni/") + nome.toLower();
            if (QFile::exists(base + QStringLiteral(".png")))
                return QImage(base + QStringLiteral(".png"));
            if (!QFile::exists(base + QStringLiteral(".svg")))
                return {};
            QImage logo = DaFile(base + QStringLiteral(".svg"), QSize(80, 73) * kDettaglioImmagini);
            if (!logo.isNull())
                Risoluzione(logo);
            return logo;
        }
    return {};
}
