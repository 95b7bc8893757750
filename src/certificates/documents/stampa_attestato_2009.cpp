#include "certificates/documents/stampa_attestato_2009.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/immagini_attestato.h"
#include "certificates/documents/modello_attestato_2009.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/numbers.h"
#include "platform/os/program_settings.h"
#include "platform/pdf/template_overlay.h"
#include "platform/report/report_system.h"
#include "platform/report/units.h"
#include "project/document/nomi_uscita.h"
#include "project/document/visualizza_stampa.h"
#include "platform/pdf/outline.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <memory>

namespace {

constexpr double kLarghezzaPagina2009 = 210;
constexpr double kAltezzaPagina2009 = 297;

bool Certificazione2009(int tipo) { return tipo == 2 || tipo == 3; }

// The certificate kinds move the dial page down and some of its x values to the left.
double Dy2009(int tipo) { return tipo == 2 ? 89 : tipo == 3 ? 90 : 0; }
double Dx2009(int tipo, double spostamento) { return Certificazione2009(tipo) ? spostamento : 0; }
int PaginaQuadranti2009(int tipo) { return Certificazione2009(tipo) ? 1 : 2; }

// Fonts measured at the kit's resolution, as the PDF draws them.
class Misure2009 {
public:
    Misure2009() { writer_.setResolution(report::kDotsPerInch); }
    const QFontMetricsF &operator()(const report::Font &f)
    {
        const QString chiave = f.name + QString::number(f.size) + (f.bold ? u'b' : u'-') + (f.italic ? u'i' : u'-');
        auto &m = metriche_[chiave];
        if (!m)
            m = std::make_unique<QFontMetricsF>(report::qtFont(f), &writer_);
        return *m;
    }
    double larghezza(const report::Font &f, const QString &testo) { return report::toMm((*this)(f).horizontalAdvance(testo)); }
    double altezza(const report::Font &f) { return report::toMm((*this)(f).height()); }
    double ascesa(const report::Font &f) { return report::toMm((*this)(f).ascent()); }

private:
    QBuffer buffer_;
    QPdfWriter writer_{&buffer_};
    std::map<QString, std::unique_ptr<QFontMetricsF>> metriche_;
};

Misure2009 &Misure()
{
    static Misure2009 misure;
    return misure;
}

enum class Allinea2009 { Sinistra, Centro, Destra };

// The pages being drawn: each page its own list, drawn on in any order.
class Pagine2009 {
public:
    report::PageRecord &pagina(int numero)
    {
        while (int(pagine_.size()) < numero) {
            report::PageRecord p;
            p.number = int(pagine_.size()) + 1;
            p.width = kLarghezzaPagina2009;
            p.height = kAltezzaPagina2009;
            pagine_.push_back(std::move(p));
        }
        return pagine_[size_t(numero - 1)];
    }
    std::vector<report::PageRecord> fine() { return std::move(pagine_); }

private:
    std::vector<report::PageRecord> pagine_;
};

// A text box: the text's line stands at the bottom of the box, aligned inside its width; a text
// wider than the box goes on in further lines below.
void TestoInRiquadro2009(report::PageRecord &p, double sinistra, double alto, double larghezza, double altezza,
                         const QString &testo, const report::Font &font, Allinea2009 allinea)
{
    Misure2009 &m = Misure();
    QStringList righe;
    QString corrente;
    for (const QString &parola : testo.split(u' ')) {
        const QString prova = corrente.isEmpty() ? parola : corrente + u' ' + parola;
        if (!corrente.isEmpty() && m.larghezza(font, prova) > larghezza) {
            righe.append(corrente);
            corrente = parola;
        } else {
            corrente = prova;
        }
    }
    righe.append(corrente);
    const double h = m.altezza(font);
    double linea = alto + altezza - h;  // top of the first line
    for (const QString &riga : righe) {
        report::TextItem t;
        t.text = riga;
        t.font = font;
        t.width = m.larghezza(font, riga);
        t.x = allinea == Allinea2009::Sinistra ? sinistra
              : allinea == Allinea2009::Destra ? sinistra + larghezza - t.width
                                                : sinistra + (larghezza - t.width) / 2;
        t.y = linea + m.ascesa(font);
        p.items.emplace_back(std::move(t));
        linea += h;
    }
}

// The height of the text's line at the font, as the boxes are sized from it.
double AltezzaTesto2009(const report::Font &font) { return Misure().altezza(font); }

report::Pen Penna2009(const QColor &colore, double larghezzaMm, Qt::PenCapStyle cap = Qt::SquareCap)
{
    report::Pen pen;
    pen.color = colore;
    pen.width = larghezzaMm * 10;
    pen.cap = cap;
    return pen;
}

// The value of a table at v: the table's own at a scale point, otherwise interpolated
// between the neighbouring points and rounded to two decimals.
double ValoreTabella2009(const std::vector<double> &punti, const std::vector<double> &valori, double v)
{
    for (size_t i = 0; i < punti.size(); ++i)
        if (punti[i] == v)
            return valori[i];
    for (size_t i = 0; i + 1 < punti.size(); ++i)
        if (punti[i] < v && v < punti[i + 1])
            return ArrotondaDecimali(2, InterpolaLineare(v, punti[i], punti[i + 1], valori[i], valori[i + 1]));
    return valori.front();
}

struct Quadrante2009Stampa {
    double centroX;
    double spostamentoX;
    double centroY;
    std::vector<double> punti;
    std::vector<double> angoli;
};

const Quadrante2009Stampa &QuadranteStampa2009(int numero)
{
    static const std::vector<double> scala{0, 50, 100, 150, 200, 250, 300};
    static const std::vector<double> angoliPiccoli{-90, -61.5, -32.3, 0, 32.3, 61.5, 90};
    static const Quadrante2009Stampa quadranti[] = {
        {107, 1, 72, scala, {-90, -60, -31, 0, 30, 59, 90}},
        {61.25, 1.3, 124.5, scala, angoliPiccoli},
        {108.15, 1.3, 113.25, scala, angoliPiccoli},
        {153.5, 1.3, 124.5, {0, 6, 12, 18, 24, 30, 36}, angoliPiccoli},
    };
    return quadranti[std::clamp(numero, 1, 4) - 1];
}

double ValoreQuadrante2009(const DatiStampa2009 &d, int numero)
{
    switch (numero) {
    case 1: return d.prestEnergGlob;
    case 2: return d.epe;
    case 3: return d.epi;
    default: return d.epacs;
    }
}

double CadutaAgo2009(const DatiStampa2009 &d, int numero)
{
    if (numero == 1 && d.prestEnergGlob > 220)
        return 1.2;
    if (numero == 3 && d.epi > 220)
        return 1;
    if (numero == 4 && d.epacs > 25)
        return 1;
    return 0;
}

void Cerchio2009(report::PageRecord &p, double x, double y, double raggio, const QColor &riempimento, bool bordo)
{
    QPainterPath percorso;
    percorso.addEllipse(QPointF(x, y), raggio, raggio);
    report::PathItem c{percorso, bordo ? Penna2009(Qt::black, 0.2) : report::Pen{Qt::black, Qt::NoPen, 0},
                       report::Brush{riempimento, Qt::SolidPattern}, true};
    p.items.emplace_back(std::move(c));
}

void Quadranti2009(report::PageRecord &p, const DatiStampa2009 &d)
{
    const int tipo = d.tipoAttestato;
    const QImage grande = ImmagineStampa(QStringLiteral("freccia"), QSize(48, 360));
    const QImage piccola = ImmagineStampa(QStringLiteral("freccia_little"), QSize(40, 190));
    for (int n = 1; n <= 4; ++n) {
        const std::optional<double> angolo = AngoloQuadrante2009(n, ValoreQuadrante2009(d, n));
        if (!angolo)
            continue;
        const Quadrante2009Stampa &q = QuadranteStampa2009(n);
        const double x = q.centroX - Dx2009(tipo, q.spostamentoX);
        const double y = q.centroY + Dy2009(tipo);
        const double s = CadutaAgo2009(d, n);
        const double larghezza = n == 1 ? 2.4 : 2;
        const double altezza = n == 1 ? 18 : 9.5;
        // The needle stands up from its foot at (x - width/2, y + s) and turns about it.
        p.items.emplace_back(report::ImageItem{QRectF(x - larghezza / 2, y + s - altezza, larghezza, altezza),
                                               n == 1 ? grande : piccola, *angolo});
        if (n == 1)
            Cerchio2009(p, x, y, 2, Qt::black, false);
        else
            Cerchio2009(p, x, y + 0.5, 1.5, Qt::black, false);
    }
}

void Raggiungibile2009(report::PageRecord &p, const DatiStampa2009 &d)
{
    const double v = d.prestEnergRagg;
    if (v == 0)
        return;
    const int tipo = d.tipoAttestato;
    const bool certificazione = Certificazione2009(tipo);
    if (v <= 130) {
        static const std::vector<double> punti{0, 50, 100, 130};
        static const std::vector<double> xs{139, 137, 127.6, 113};
        static const std::vector<double> ys{68, 58, 45.7, 38};
        double x = 0;
        double y = 0;
        bool esatto = false;
        for (size_t i = 0; i < punti.size(); ++i)
            if (punti[i] == v) {
                x = xs[i];
                y = ys[i];
                esatto = true;
            }
        if (!esatto) {
            // Between two points; below 0 the first segment is extended.
            size_t i = 0;
            while (i + 2 < punti.size() && v > punti[i + 1])
                ++i;
            x = ArrotondaDecimali(2, InterpolaLineare(v, punti[i], punti[i + 1], xs[i], xs[i + 1])) + 1;
            y = ArrotondaDecimali(2, InterpolaLineare(v, punti[i], punti[i + 1], ys[i], ys[i + 1]));
        }
        x -= Dx2009(tipo, 1.5);
        y += Dy2009(tipo);
        const QImage freccia = ImmagineStampa(QStringLiteral("freccia_yellow"), QSize(300, 120));
        p.items.emplace_back(report::ImageItem{QRectF(x, y - 3.2, 5, 3.2), freccia, 20});
    }
    const QRectF riquadro = certificazione ? QRectF(141, 130, 42, 14.5) : QRectF(142, 42, 42, 14.5);
    p.items.emplace_back(report::RectItem{riquadro, report::Pen{Qt::black, Qt::NoPen, 0},
                                          report::Brush{QColor(255, 255, 0), Qt::SolidPattern}, false});
    report::Font f = CarattereStandard2009(5, 8);
    f.color = QColor(0, 132, 0);
    const double h = AltezzaTesto2009(f);
    const double sinistra = certificazione ? 142 : 143;
    const double alto1 = certificazione ? 132 : 44;
    const double alto2 = certificazione ? 135.5 : 47.5;
    TestoInRiquadro2009(p, sinistra, alto1 - (h / 2 + 0.3) - 0.3, 40, h + 1, QStringLiteral("PRESTAZIONE ENERGETICA"), f,
                        Allinea2009::Centro);
    TestoInRiquadro2009(p, sinistra, alto2 - (h / 2 + 0.3) - 0.3, 40, h + 1, QStringLiteral("RAGGIUNGIBILE"), f,
                        Allinea2009::Centro);
}

void Limite2009(report::PageRecord &p, const DatiStampa2009 &d)
{
    const double l = d.epilim;
    if (l == 0 || l >= 150 || l < 0)
        return;
    static const std::vector<double> punti{0, 50, 100, 150};
    const int tipo = d.tipoAttestato;
    const double dx = Dx2009(tipo, 1.3);
    const double dy = Dy2009(tipo);
    const QPointF inizio(ValoreTabella2009(punti, {122.75, 121, 115.75, 107.75}, l) - dx,
                         ValoreTabella2009(punti, {113.7, 105.9, 99, 96.75}, l) + dy);
    const QPointF fine(ValoreTabella2009(punti, {128, 125, 119, 107.75}, l) - dx,
                       ValoreTabella2009(punti, {113.7, 103, 95.5, 91.7}, l) + dy);
    report::Pen tratteggio = Penna2009(QColor::fromRgbF(1, 0.4f, 0.2f), 0.5);
    tratteggio.style = Qt::CustomDashLine;
    tratteggio.dash = {0.25, 0.25};
    p.items.emplace_back(report::LineItem{inizio, fine, tratteggio});
    // The label's box has its own solid outline: the mark's dash stops with the mark.
    p.items.emplace_back(report::RectItem{QRectF(fine.x(), fine.y() - 4, 16, 4), Penna2009(QColor(249, 60, 60), 0.5),
                                          report::Brush{QColor(255, 205, 155), Qt::SolidPattern}, true});
    const report::Font f = CarattereStandard2009(5, 5);
    const double h = AltezzaTesto2009(f);
    TestoInRiquadro2009(p, fine.x(), fine.y() - 2.5 - (h / 2 + 0.3) - 0.3, 16, h + 1, QStringLiteral("LIMITE DI LEGGE"),
                        f, Allinea2009::Centro);
}

void FrecciaClasse2009(report::PageRecord &p, const DatiStampa2009 &d)
{
    const double v = d.acsIncluso ? d.epi + d.epacs : d.epi;
    const std::optional<double> y = AltezzaFrecciaClasse2009(d.tipoAttestato, v, LimitiClassi2009(d));
    if (!y)
        return;
    QPainterPath freccia;
    freccia.moveTo(107, *y);
    freccia.lineTo(117, *y - 5.85);
    freccia.lineTo(148, *y - 5.85);
    freccia.lineTo(148, *y + 5.85);
    freccia.lineTo(117, *y + 5.85);
    freccia.closeSubpath();
    p.items.emplace_back(report::PathItem{freccia, Penna2009(Qt::black, 0.5, Qt::RoundCap),
                                          report::Brush{QColor(192, 192, 192), Qt::SolidPattern}, true});
    const report::Font valore = CarattereStandard2009(5, 19.25);
    TestoInRiquadro2009(p, 110.7, *y - 5.5, 21.3, AltezzaTesto2009(valore) + 1, FormattaNumero(v, 2), valore,
                        Allinea2009::Destra);
    const report::Font unita = CarattereStandard2009(5, 7);
    TestoInRiquadro2009(p, 132, *y - 1.5, 16, AltezzaTesto2009(unita) + 1,
                        d.tipoAttestato == 3 ? QStringLiteral("kWh/m³·anno") : QStringLiteral("kWh/m²·anno"), unita,
                        Allinea2009::Sinistra);
}

void CaselleSpunta2009(report::PageRecord &p, int tipo)
{
    const double alto = tipo == 2 ? 34.75 : 64.75;
    for (const double sinistra : {37.25, 81.25, 123.25, 166.75})
        p.items.emplace_back(report::RectItem{QRectF(sinistra, alto, 3.5, 3.5), Penna2009(Qt::black, 0.2),
                                              report::Brush{Qt::white, Qt::SolidPattern}, true});
}

void Foto2009(Pagine2009 &pagine, const DatiStampa2009 &d)
{
    if (d.foto.isNull() || d.foto.width() == 0 || d.foto.height() == 0)
        return;
    struct Posto {
        int pagina;
        double sinistra, alto, lato;
    };
    const Posto posto = d.tipoAttestato == 2   ? Posto{3, 143, 109, 43}
                        : d.tipoAttestato == 3 ? Posto{3, 143, 111, 43}
                                               : Posto{1, 142, 74, 48};
    // Millimetres of the picture at its own resolution (72 per inch when it gives none).
    const auto mm = [](int pixel, int puntiPerMetro) {
        return puntiPerMetro > 0 ? pixel * 1000.0 / puntiPerMetro : pixel * 25.4 / 72;
    };
    const double w = mm(d.foto.width(), d.foto.dotsPerMeterX());
    const double h = mm(d.foto.height(), d.foto.dotsPerMeterY());
    double larghezza = posto.lato;
    double altezza = posto.lato;
    if (w > h)
        altezza = std::nearbyint(posto.lato * h / w);  // whole millimetres, halves to even
    else
        larghezza = std::nearbyint(posto.lato * w / h);
    pagine.pagina(posto.pagina).items.emplace_back(
        report::ImageItem{QRectF(posto.sinistra, posto.alto, larghezza, altezza), d.foto, 0});
}

Allinea2009 AllineamentoRiga2009(const QString &giustifica, Allinea2009 precedente)
{
    if (giustifica == QLatin1String("DESTRA"))
        return Allinea2009::Destra;
    if (giustifica == QLatin1String("SINISTRA"))
        return Allinea2009::Sinistra;
    if (giustifica == QLatin1String("CENTRO"))
        return Allinea2009::Centro;
    return precedente;
}

} // namespace

ModelloStampa2009 ScegliModelloStampa2009(int tipo, int tipoDocumento)
{
    const QString qualificazione = QStringLiteral("Stampa dell'Attestato di Qualificazione Energetica");
    const bool certificazione = tipoDocumento == 2;
    switch (tipo) {
    case 4:
        return {QStringLiteral("AQENONRESIDENZIALI"), qualificazione};
    case 2:
        return certificazione
                   ? ModelloStampa2009{QStringLiteral("ACERESIDENZIALI"),
                                       QStringLiteral("Stampa dell'Attestato di Certificazione Energetica - Edifici Residenziali")}
                   : ModelloStampa2009{QStringLiteral("APERESIDENZIALI"),
                                       QStringLiteral("Stampa dell'Attestato di Prestazione Energetica - Edifici Residenziali")};
    case 3:
        return certificazione
                   ? ModelloStampa2009{QStringLiteral("ACENONRESIDENZIALI"),
                                       QStringLiteral("Stampa dell'Attestato di Certificazione Energetica - Edifici non Residenziali")}
                   : ModelloStampa2009{QStringLiteral("APENONRESIDENZIALI"),
                                       QStringLiteral("Stampa dell'Attestato di Prestazione Energetica - Edifici non Residenziali")};
    default:
        return {QStringLiteral("AQE"), qualificazione};
    }
}

report::Font CarattereStandard2009(int numero, double dimensione)
{
    static const struct {
        const char *nome;
        bool grassetto;
        bool corsivo;
    } kStandard[] = {
        {"Courier New", false, false}, {"Courier New", true, false},   {"Courier New", true, true},
        {"Courier New", false, true},  {"Arial", false, false},        {"Arial", true, false},
        {"Arial", true, true},         {"Arial", false, true},         {"Times New Roman", false, false},
        {"Times New Roman", true, false}, {"Times New Roman", false, true}, {"Times New Roman", true, true},
        {"Symbol", false, false},
        {"Arial", false, false},  // the dingbats have no free face of the same metrics
    };
    const auto &s = kStandard[(numero >= 0 && numero < 14) ? numero : 4];
    report::Font f;
    f.name = QString::fromLatin1(s.nome);
    f.size = dimensione;
    f.bold = s.grassetto;
    f.italic = s.corsivo;
    return f;
}

std::optional<double> AngoloQuadrante2009(int quadrante, double valore)
{
    if (valore <= 0)
        return std::nullopt;
    const Quadrante2009Stampa &q = QuadranteStampa2009(quadrante);
    const double v = std::min(ArrotondaDecimali(2, valore), q.punti.back());
    double angolo = 0;
    for (size_t i = 0; i < q.punti.size(); ++i)
        if (q.punti[i] == v)
            angolo = q.angoli[i];
    if (angolo == 0)
        for (size_t i = 0; i + 1 < q.punti.size(); ++i)
            if (q.punti[i] < v && v < q.punti[i + 1])
                angolo = InterpolaLineare(v, q.punti[i], q.punti[i + 1], q.angoli[i], q.angoli[i + 1]);
    return angolo;
}

std::vector<double> LimitiClassi2009(const DatiStampa2009 &d)
{
    static const double kFattori[] = {0.25, 0.5, 0.75, 1, 1.25, 1.75, 2.5, 2.5};
    static const double kAcqua[] = {9, 9, 12, 18, 21, 24, 30, 30};
    double r = 1;
    if ((d.tipoAttestato == 3 || d.tipoAttestato == 4) && d.superficieUtile > 0 && d.volumeLordo > 0)
        r = d.volumeLordo / d.superficieUtile;
    std::vector<double> limiti;
    for (int i = 0; i < 8; ++i)
        limiti.push_back(ArrotondaDecimali(2, d.epilim * kFattori[i] + (d.acsIncluso ? kAcqua[i] / r : 0.0)));
    return limiti;
}

std::optional<double> AltezzaFrecciaClasse2009(int tipo, double valore, const std::vector<double> &limiti)
{
    static const double kAltezze2[] = {124, 134.25, 144.25, 154.5, 165.5, 174.75, 185.25, 195.5};
    static const double kAltezze3[] = {117, 129.25, 139.85, 149.75, 160.5, 170.25, 180.5, 190.5};
    if (valore <= 0 || limiti.size() != 8)
        return std::nullopt;
    const double *altezze = tipo == 3 ? kAltezze3 : kAltezze2;
    const double u = std::min(valore, limiti[7]);
    std::optional<double> y;
    for (int k = 0; k < 8; ++k)
        if (limiti[size_t(k)] == u)
            y = altezze[k];  // on a bound: the better class
    if (y)
        return y;
    double precedente = 0;
    for (int i = 0; i < 8; ++i) {
        if (precedente < u && u < limiti[size_t(i)])
            return altezze[i];
        precedente = limiti[size_t(i)];
    }
    return altezze[7];
}

double DimensioneAdattata2009(const RigaStampa2009 &riga)
{
    Misure2009 &m = Misure();
    const auto larghezza = [&](double dimensione) {
        return m.larghezza(CarattereStandard2009(riga.font, dimensione), riga.stringa);
    };
    if (riga.multiriga || larghezza(riga.fontSize) <= riga.dim)
        return riga.fontSize;
    // A size of 0 would print nothing: the text stays readable at 1 point at least.
    double dimensione = riga.fontSize - 1;
    for (int k = 1; larghezza(dimensione) >= riga.dim && riga.fontSize - k >= 1; ++k)
        dimensione = riga.fontSize - k;
    return std::max(dimensione, 1.0);
}

std::vector<report::PageRecord> DisegnaPagineAttestato2009(const DatiStampa2009 &d,
                                                           const std::vector<RigaStampa2009> &righe)
{
    const int tipo = d.tipoAttestato;
    const bool certificazione = Certificazione2009(tipo);
    Pagine2009 pagine;
    bool quadranti = true, classe = true, caselle = true, cerchi = true;
    Allinea2009 allinea = Allinea2009::Sinistra;
    for (const RigaStampa2009 &r : righe) {
        if (r.pagina < 1)
            continue;
        report::PageRecord &p = pagine.pagina(r.pagina);
        if (quadranti && r.pagina == PaginaQuadranti2009(tipo)) {
            quadranti = false;
            Quadranti2009(p, d);
            Raggiungibile2009(p, d);
            Limite2009(p, d);
        }
        if (classe && certificazione && r.pagina == 2) {
            classe = false;
            FrecciaClasse2009(p, d);
        }
        if (caselle && certificazione && r.pagina == 4) {
            caselle = false;
            CaselleSpunta2009(p, tipo);
        }
        if (cerchi && !certificazione && r.pagina == 3) {
            cerchi = false;
            for (const double x : {102.5, 190.0})
                Cerchio2009(p, x, 184.25, 1.5, Qt::white, true);
        }
        report::Font f = CarattereStandard2009(r.font, DimensioneAdattata2009(r));
        if (certificazione && r.descrizione == QLatin1String("Edificio di classe"))
            f.color = QColor::fromRgbF(1, 0.8f, 0);
        allinea = AllineamentoRiga2009(r.giustifica, allinea);
        const double h = AltezzaTesto2009(f);
        TestoInRiquadro2009(p, r.colonna, r.riga - (h / 2 + 0.3), r.dim, h + 1, r.stringa, f, allinea);
    }
    Foto2009(pagine, d);
    return pagine.fine();
}

void ScriviAttestato2009(const DatiStampa2009 &d, const std::vector<RigaStampa2009> &righe,
                         const QString &cartellaStampe, const QString &file)
{
    const ModelloStampa2009 modello = ScegliModelloStampa2009(d.tipoAttestato, d.tipoDocumento);
    const QTemporaryDir lavoro;
    if (!lavoro.isValid())
        throw report::Error(QStringLiteral("Impossibile creare una cartella temporanea per la stampa."));
    // The print folder's template, else the one built into the program.
    QString percorsoModello;
    for (const QString &nome : {modello.modello + QStringLiteral(".pdf"), modello.modello + QStringLiteral(".PDF")})
        if (QFileInfo::exists(QDir(cartellaStampe).filePath(nome)) && percorsoModello.isEmpty())
            percorsoModello = QDir(cartellaStampe).filePath(nome);
    if (percorsoModello.isEmpty()) {
        const QString incorporato = QStringLiteral(":/stampe/") + modello.modello + QStringLiteral(".pdf");
        percorsoModello = lavoro.filePath(QStringLiteral("modello.pdf"));
        if (!QFile::copy(incorporato, percorsoModello))
            throw report::Error(QStringLiteral("Il modello di stampa \"%1\" non è stato trovato.")
                                    .arg(QDir::toNativeSeparators(QDir(cartellaStampe).filePath(modello.modello + QStringLiteral(".pdf")))));
    }
    const QString sopra = lavoro.filePath(QStringLiteral("pagine.pdf"));
    report::writePdf(DisegnaPagineAttestato2009(d, righe), sopra, modello.titolo, QStringLiteral("Quovara"));
    const QString sito = os::programSettings().SitoProduttore;
    pdf::OverlayOnTemplate(percorsoModello, sopra, file,
                           {QStringLiteral("Velmora Srl"), modello.titolo, QStringLiteral("Quovara Certificazione Energetica"),
                            QStringLiteral("Velmora Srl") + (sito.isEmpty() ? QString() : QStringLiteral(" (") + sito + u')')});
}

std::function<bool(const QString &)> &VisualizzazioneStampa2009()
{
    static std::function<bool(const QString &)> visualizza;
    return visualizza;
}

QString EseguiStampaAttestato2009(const DatiStampa2009 &dati, const ComandoStampa2009 &comando)
{
    if (dati.epi == 0
        && !ChiediConfermaOkAnnulla(QStringLiteral("Attenzione: il valore di EPi è uguale a zero:\r\nproseguire con la stampa?"),
                                    QStringLiteral("CANCEL")))
        return {};
    std::vector<RigaStampa2009> righe;
    const bool completo = comando.compilaModello ? comando.compilaModello(righe) : true;
    if (!completo
        && !ChiediConfermaSiNo(QStringLiteral("Attenzione! Sono stati riscontrati uno o più campi non correttamente "
                                              "compilati.\r\nProseguire ugualmente?"),
                               QStringLiteral("NO"))) {
        if (comando.stampaDatiMancanti)
            comando.stampaDatiMancanti();
        return {};
    }
    const os::ProgramSettings &impostazioni = os::programSettings();
    const ModelloStampa2009 modello = ScegliModelloStampa2009(dati.tipoAttestato, dati.tipoDocumento);
    try {
        if (!QDir().mkpath(impostazioni.TempPath))
            throw report::Error(QStringLiteral("Impossibile creare la cartella ")
                                + QDir::toNativeSeparators(impostazioni.TempPath));
        const QString file = NomeDocumentoUnivoco(QDir(impostazioni.TempPath).filePath(modello.titolo),
                                                  QStringLiteral("PDF"), true, false);
        ScriviAttestato2009(dati, righe, impostazioni.SystemPath2015 + QStringLiteral("/stampe"), file);
        if (comando.visualizza)
            comando.visualizza(file);
        else if (VisualizzazioneStampa2009())
            VisualizzazioneStampa2009()(file);
        else
            VisualizzaStampa(file);
        return file;
    } catch (const report::Error &e) {
        MostraMessaggioErrore(e.message());
    } catch (const pdf::Error &e) {
        MostraMessaggioErrore(e.message());
    }
    return {};
}

DatiStampa2009 DatiStampaRecord2009(ContestoCertificato &c, int tipoDocumento)
{
    DatiStampa2009 d;
    const auto n = [&](const char *nome) { return c.Campo(QLatin1String(nome)).asDouble(); };
    d.tipoAttestato = c.nTipoStampa;
    d.tipoDocumento = tipoDocumento;
    d.prestEnergGlob = n("PRESTENERGGLOB");
    d.epe = n("EPE");
    d.epi = n("EPI");
    d.epacs = n("EPACS");
    d.prestEnergRagg = n("PRESTENERGRAGG");
    d.epilim = n("EPILIM");
    d.acsIncluso = c.Campo(QStringLiteral("ACSINCLUSO")).asBool();
    d.volumeLordo = n("VOLUMELORDO");
    d.superficieUtile = n("SUPERFICIEUTILE");
    d.foto = c.FotoEdificio();
    return d;
}

std::vector<RigaStampa2009> RigheStampaModello2009(ModelloAttestato2009 &modello)
{
    std::vector<RigaStampa2009> righe;
    db::Table &t = modello.Righe();
    const auto campo = [&](const char *nome) { return t.field(QLatin1String(nome)); };
    for (t.first(); !t.eof(); t.next()) {
        RigaStampa2009 r;
        r.pagina = int(campo("PAGINA").asInteger());
        r.colonna = campo("COLONNA").asDouble();
        r.riga = campo("RIGA").asDouble();
        r.dim = campo("DIM").asDouble();
        r.stringa = campo("STRINGA").asString();
        r.font = int(campo("FONT").asInteger());
        r.fontSize = campo("FONTSIZE").asDouble();
        r.multiriga = campo("MULTIRIGA").asBool();
        r.giustifica = campo("GIUSTIFICA").asString().trimmed().toUpper();
        r.descrizione = campo("DESCRIZIO").asString();
        righe.push_back(std::move(r));
    }
    return righe;
}
