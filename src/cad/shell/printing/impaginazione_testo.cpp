#include "cad/shell/printing/impaginazione_testo.h"

#include "cad/base/testi.h"
#include "platform/report/report.h"
#include "platform/report/report_system.h"

#include <QImage>
#include <QImageReader>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

namespace cad {

namespace {

constexpr double kMmPerPunto = 25.4 / 72.0;
constexpr double kQuasiZero = 1e-9;
const QString kDelimitatoreTesto = QStringLiteral("§");

QString campoTesto(const QString &riga, int n) { return EstraiCampoDelimitato(riga, kDelimitatoreTesto, n); }

bool eRigaSeparatrice(const QString &riga) { return riga.size() >= 2 && riga[1] == QChar(0x00A7); }

// The trimmed text read as a number of the type ("." as the decimal point); the error names what
// was being read.
template <class T>
T valoreTesto(const QString &testo, const char *cosa)
{
    bool ok = false;
    const QString t = testo.trimmed();
    const T v = std::is_integral_v<T> ? T(t.toInt(&ok)) : T(t.toDouble(&ok));
    if (!ok)
        throw report::Error(QStringLiteral("'%1' non è un valore valido per %2").arg(t, QString::fromUtf8(cosa)));
    return v;
}

double numeroTesto(const QString &testo, const char *cosa) { return valoreTesto<double>(testo, cosa); }
int interoTesto(const QString &testo, const char *cosa) { return valoreTesto<int>(testo, cosa); }

struct Colonna {
    int numero = 0;
    QString titolo;
    double inizio = 0, fine = 0, spazio = 0;
    QChar allineamento = QLatin1Char('S');  // 'C', 'D', 'S', or 'r' for numbers
    int cifre = 0;
    bool grassetto = false, corsivo = false, sottolineato = false, barrato = false;
    int righeTitolo = 0;
};

// The title's lines, from the first up to the first empty part.
int righeTitolo(const QString &titolo)
{
    int n = 0;
    while (!EstraiCampoDelimitato(titolo, QStringLiteral(";"), n + 1).isEmpty())
        ++n;
    return n;
}

class ImpaginatoreTesto {
public:
    ImpaginatoreTesto(report::Report &r, const ImpostazioniStampaTesto &s, const QStringList &testo, const QDateTime &adesso)
        : r_(r), s_(s), testo_(testo), adesso_(adesso), pw_(r.pageWidth()), ph_(r.pageHeight()), ms_(s.MargSup),
          mi_(s.MargInf), ml_(s.MargSx), mr_(s.MargDx)
    {
    }

    void InizioPagina();
    void Corpo();

private:
    // --- the current line: its base is y_, its height the one set, or the font's ---
    double altezza() const { return altezza_ >= 0 ? altezza_ : r_.lineHeight(); }
    double sottoBase() const { return r_.lineHeight() - ascesa(); }
    double ascesa() const { return r_.yPos() - r_.lineTop(); }
    double cima() const { return y_ + sottoBase() - altezza(); }
    double fondo() const { return y_ + sottoBase(); }
    double mezzo() const { return (cima() + fondo()) / 2; }
    void aCapo() { y_ += altezza(); }

    void fonte(const report::Font &f) { r_.font() = f; }
    void penna(double pixel) { r_.setPen({Qt::black, Qt::SolidLine, PixelStampa(pixel)}); }
    void linea(double x1, double y1, double x2, double y2) { r_.line(x1, y1, x2, y2); }
    // 0 at the left of x, 1 centred on it, 2 at its right.
    void scrivi(const QString &testo, double x, int allineamento);
    // The text whose left end is at x, showing only what lies between a and b.
    void scriviRitagliato(const QString &testo, double x, double a, double b, double base);
    const QImage &immagine();

    void testoSemplice(const report::Font &corpo);
    void tabella(const report::Font &corpo, int n);
    void titoliColonne(const report::Font &corpo, double altezzaRiga);
    void rigaTabella(const QString &riga, const report::Font &corpo);
    void rigaLibera(const QString &riga, const report::Font &corpo);

    report::Report &r_;
    const ImpostazioniStampaTesto &s_;
    const QStringList &testo_;
    QDateTime adesso_;
    double pw_, ph_, ms_, mi_, ml_, mr_;
    double y_ = 0;
    double altezza_ = -1;  // negative: the font's
    double inizioCorpo_ = 0, fineCorpo_ = 0;
    std::vector<Colonna> colonne_;
    bool dopoRigaLibera_ = true;
    QImage immagine_;
    bool immagineLetta_ = false;
};

void ImpaginatoreTesto::scrivi(const QString &testo, double x, int allineamento)
{
    if (allineamento == 1)
        r_.printCenter(testo, x, y_);
    else if (allineamento == 2)
        r_.printRight(testo, x, y_);
    else
        r_.printLeft(testo, x, y_);
}

void ImpaginatoreTesto::scriviRitagliato(const QString &testo, double x, double a, double b, double base)
{
    if (!testo.isEmpty())
        r_.printClipped(testo, x, base, a, b);
}

const QImage &ImpaginatoreTesto::immagine()
{
    if (!immagineLetta_) {
        QImageReader lettore(s_.NomeFile.trimmed());
        immagine_ = lettore.read();
        if (immagine_.isNull())
            throw report::Error(QStringLiteral("Impossibile caricare il file %1\n(%2)")
                                    .arg(s_.NomeFile.trimmed(), lettore.errorString()));
        immagineLetta_ = true;
    }
    return immagine_;
}

void ImpaginatoreTesto::InizioPagina()
{
    const int pagina = r_.currentPage();
    altezza_ = -1;
    inizioCorpo_ = ms_;
    if (s_.StampaIntestazione && (pagina == 1 || s_.PrimaOTutte == 1)) {
        fonte(FonteDaMemo(s_.FonteIntestazione));
        const bool cornice = s_.Cornice != 0;
        double h = 0, l = ml_, a = pw_ - ml_ - mr_, t = ms_;
        if (s_.InserireBmp && !s_.NomeFile.trimmed().isEmpty()) {
            const double w = numeroTesto(s_.BmpLarghezza, "la larghezza dell'immagine");
            h = numeroTesto(s_.BmpAltezza, "l'altezza dell'immagine");
            const int pos = s_.PosizioneBmp;
            double x = pos == 0 ? (pw_ - w) / 2 : pos == 1 ? ml_ : pw_ - w - mr_, y = ms_;
            if (cornice) {
                y = ms_ + 5;
                x += pos == 1 ? 5 : pos == 2 ? -5 : 0;
            }
            r_.printImage(QRectF(x, y, w, h), immagine());
            if (pos == 0)
                t = ms_ + h;
            else
                a = pw_ - ml_ - mr_ - w, l = pos == 1 ? ml_ + w : ml_;
        }
        if (cornice)
            l += 5, a -= 10, t += 5;
        y_ = t;
        for (const QString &riga : s_.StringaIntestazione) {
            aCapo();
            const int al = s_.AllineamentoInt;
            scrivi(riga.trimmed(), al == 1 ? l + a / 2 : al == 2 ? l + a - 2 : l + 2, al);
        }
        if (s_.InserireDataOra) {
            y_ = std::max(ms_ + h, y_) + (cornice ? 5 : 0);
            r_.setFontSize(s_.DimDataOra);
            const int pos = s_.PosizioneDataOra;
            const double x = pos == 0 ? ml_ + (cornice ? 5 : 0) : pos == 1 ? pw_ / 2 : pw_ - mr_ - (cornice ? 5 : 0);
            scrivi(FormattaDataOra(s_.FormatoDataOra.trimmed(), adesso_), x, pos);
        }
        const double b = std::max(ms_ + h + 5, y_ + 2);
        if (cornice) {
            penna(2);
            r_.setBrush({Qt::white, Qt::NoBrush});
            const auto riquadro = [&](const QRectF &q) {
                if (s_.CorniceArrotondata) {
                    QPainterPath p;
                    p.addRoundedRect(q, 2.5, 2.5);
                    r_.drawPath(p, false);
                } else {
                    r_.rectangle(q.left(), q.top(), q.right(), q.bottom());
                }
            };
            riquadro(QRectF(QPointF(ml_, ms_), QPointF(pw_ - mr_, b)));
            if (s_.Cornice == 2)
                riquadro(QRectF(QPointF(ml_ + 1, ms_ + 1), QPointF(pw_ - mr_ - 1, b - 1)));
            if (s_.OmbraCornice) {
                r_.setBrush({Qt::black, Qt::SolidPattern});
                r_.rectangle(pw_ - mr_, ms_ + 1, pw_ - mr_ + 1, b + 1);
                r_.rectangle(ml_ + 1, b, pw_ - mr_ + 1, b + 1);
                r_.setBrush({Qt::white, Qt::NoBrush});
            }
        }
        inizioCorpo_ = b + (cornice ? 10 : 5);
    }
    fineCorpo_ = ph_ - mi_;
    if (s_.StampaPieDiPagina && (pagina > 1 || s_.TutteONoPrima == 0)) {
        fonte(FonteDaMemo(s_.FontePieDiPagina));
        y_ = ph_ - mi_;
        const int pos = s_.PosizionePagina;
        if (s_.InserirePagina && pos >= 0 && pos <= 2)
            scrivi(FormattaPagina(s_.FormatoPagina.trimmed(), s_.InizioPagina + pagina - 1),
                   pos == 0 ? ml_ : pos == 1 ? pw_ / 2 : pw_ - mr_, pos);
        // Text and number on the same side: the text stands on the line above.
        if (s_.AllineamentoPie == pos)
            y_ = cima();
        const int al = s_.AllineamentoPie;
        scrivi(s_.StringaPieDiPagina.trimmed(), al == 1 ? pw_ / 2 : al == 2 ? pw_ - mr_ : ml_, al);
        const double sopra = cima();
        if (s_.Separatore != 0) {
            penna(2);
            linea(ml_, sopra - 1, pw_ - mr_, sopra - 1);
            if (s_.Separatore == 2)
                linea(ml_, sopra - 2, pw_ - mr_, sopra - 2);
        }
        fineCorpo_ = sopra - (s_.Separatore != 0 ? 7 : 5);
    }
}

void ImpaginatoreTesto::Corpo()
{
    const report::Font corpo = FonteCorpo(s_);
    const int n = ContaColonne(testo_);
    if (n < 1)
        testoSemplice(corpo);
    else
        tabella(corpo, n);
}

void ImpaginatoreTesto::testoSemplice(const report::Font &corpo)
{
    fonte(corpo);
    altezza_ = -1;
    y_ = inizioCorpo_;
    for (int i = 0; i < testo_.size(); ++i) {
        aCapo();
        if (eRigaSeparatrice(testo_[i])) {
            penna(4);
            linea(ml_, mezzo(), pw_ - mr_, mezzo());
        } else {
            r_.printLeft(testo_[i], ml_, y_);
        }
        if (y_ >= fineCorpo_ - kQuasiZero && i + 1 < testo_.size()) {
            r_.newPage();
            fonte(corpo);
            altezza_ = -1;
            y_ = inizioCorpo_;
        }
    }
}

void ImpaginatoreTesto::tabella(const report::Font &corpo, int n)
{
    if (testo_.size() < n + 1)
        throw report::Error(QStringLiteral("La tabella annuncia %1 colonne ma ne descrive %2").arg(n).arg(testo_.size() - 1));
    const double distanza = numeroTesto(s_.DistGriglia, "la distanza tra le righe");
    const double altezzaRiga = distanza >= 0 ? distanza : 2.2 * corpo.size * kMmPerPunto;

    double totale = 0;
    for (int i = 1; i <= n; ++i)
        if (campoTesto(testo_[i], 2) == QLatin1String("C"))
            totale += numeroTesto(campoTesto(testo_[i], 5), "la larghezza di una colonna");
    if (std::abs(totale) <= 1e-7)
        totale = 100;
    double x = ml_;
    for (int i = 1; i <= n; ++i) {
        const QString &d = testo_[i];
        if (campoTesto(d, 2) == QLatin1String("X"))
            continue;
        Colonna c;
        c.numero = interoTesto(campoTesto(d, 3), "il numero di una colonna");
        c.titolo = campoTesto(d, 4);
        c.righeTitolo = righeTitolo(c.titolo);
        c.inizio = x;
        c.fine = x + (pw_ - ml_ - mr_) * numeroTesto(campoTesto(d, 5), "la larghezza di una colonna") / totale;
        c.spazio = c.fine - c.inizio;
        const QString al = campoTesto(d, 6).trimmed().toUpper();
        if (al.size() >= 2) {
            c.allineamento = QLatin1Char('r');
            c.cifre = interoTesto(al.mid(1), "i decimali di una colonna");
        } else if (al == QLatin1String("C")) {
            c.allineamento = QLatin1Char('C');
        } else if (al == QLatin1String("D") || al == QLatin1String("I") || al == QLatin1String("R")) {
            c.allineamento = QLatin1Char('D');
        }
        c.grassetto = campoTesto(d, 7) == QLatin1String("1");
        c.corsivo = campoTesto(d, 8) == QLatin1String("1");
        c.sottolineato = campoTesto(d, 9) == QLatin1String("1");
        c.barrato = campoTesto(d, 10) == QLatin1String("1");
        colonne_.push_back(c);
        x = c.fine;
    }

    const auto inizioRighe = [&] {
        fonte(corpo);
        altezza_ = altezzaRiga;
        y_ = inizioCorpo_;
        aCapo();
    };
    r_.setBrush({Qt::white, Qt::NoBrush});
    inizioRighe();
    dopoRigaLibera_ = true;
    bool titoli = false;
    for (int i = n + 1; i < testo_.size(); ++i) {
        const QString &riga = testo_[i];
        if (riga.startsWith(kDelimitatoreTesto)) {
            if (!titoli) {
                titoliColonne(corpo, altezzaRiga);
                titoli = true;
                dopoRigaLibera_ = false;
            }
            rigaTabella(riga, corpo);
        } else {
            rigaLibera(riga, corpo);
        }
        if (y_ >= fineCorpo_ - kQuasiZero && i + 1 < testo_.size()) {
            // The rows go on on the next page under their titles again, with no closing line here.
            titoli = false;
            dopoRigaLibera_ = true;
            r_.newPage();
            inizioRighe();
        }
    }
    fonte(corpo);
    if (s_.LineeEsterne && !dopoRigaLibera_) {
        penna(5);
        linea(ml_, cima(), pw_ - mr_, cima());
    }
}

void ImpaginatoreTesto::titoliColonne(const report::Font &corpo, double altezzaRiga)
{
    report::Font f = corpo;
    f.bold = true;
    f.size *= 1.2;
    fonte(f);
    altezza_ = altezzaRiga;
    const double cimaBlocco = cima();
    int righe = 0;
    for (const Colonna &c : colonne_)
        righe = std::max(righe, c.righeTitolo);
    for (int i = 1; i <= righe; ++i) {
        for (size_t k = 0; k < colonne_.size(); ++k) {
            const Colonna &c = colonne_[k];
            const QString parte = i <= c.righeTitolo ? EstraiCampoDelimitato(c.titolo, QStringLiteral(";"), i) : QString();
            scriviRitagliato(parte, c.inizio + c.spazio / 2 - r_.textWidth(parte) / 2, c.inizio, c.fine, y_ - 1);
            if (s_.GrigliaVerticale && k > 0) {
                penna(2);
                linea(c.inizio, cima(), c.inizio, fondo() + 1);
            }
        }
        aCapo();
    }
    if (s_.LineeEsterne) {
        penna(5);
        r_.moveTo(ml_, cimaBlocco);
        r_.lineTo(pw_ - mr_, cimaBlocco);
        r_.lineTo(pw_ - mr_, cima());
        r_.lineTo(ml_, cima());
        r_.lineTo(ml_, cimaBlocco);
    }
}

void ImpaginatoreTesto::rigaTabella(const QString &riga, const report::Font &corpo)
{
    for (size_t k = 0; k < colonne_.size(); ++k) {
        const Colonna &c = colonne_[k];
        report::Font f = corpo;
        f.bold = f.bold || c.grassetto;
        f.italic = f.italic || c.corsivo;
        f.underline = f.underline || c.sottolineato;
        f.strikeOut = f.strikeOut || c.barrato;
        fonte(f);
        QString valore = campoTesto(riga, c.numero + 1);
        QChar al = c.allineamento;
        if (al == QLatin1Char('r')) {
            // An empty cell of a number column stays empty; any other text must be a number.
            if (!valore.trimmed().isEmpty())
                valore = QString::number(numeroTesto(valore, "una cella numerica"), 'f', c.cifre).trimmed();
            al = QLatin1Char('D');
        }
        const double w = r_.textWidth(valore);
        const double x = al == QLatin1Char('C')   ? c.inizio + c.spazio / 2 - w / 2
                         : al == QLatin1Char('D') ? c.fine - w - 1
                                                  : c.inizio + 1;
        scriviRitagliato(valore, x, c.inizio, c.fine, y_ - 1);
        if (s_.GrigliaVerticale && k > 0) {
            fonte(corpo);
            penna(2);
            linea(c.inizio, cima(), c.inizio, fondo());
        }
    }
    fonte(corpo);
    if (s_.GrigliaOrizzontale && !dopoRigaLibera_) {
        penna(2);
        linea(ml_, cima(), pw_ - mr_, cima());
    }
    if (s_.LineeEsterne) {
        penna(5);
        if (dopoRigaLibera_)
            linea(ml_, cima(), pw_ - mr_, cima());
        linea(ml_, cima(), ml_, fondo());
        linea(pw_ - mr_, cima(), pw_ - mr_, fondo());
    }
    aCapo();
    dopoRigaLibera_ = false;
}

void ImpaginatoreTesto::rigaLibera(const QString &riga, const report::Font &corpo)
{
    fonte(corpo);
    if (s_.LineeEsterne && !dopoRigaLibera_) {
        penna(5);
        linea(ml_, cima(), pw_ - mr_, cima());
    }
    dopoRigaLibera_ = true;
    if (eRigaSeparatrice(riga)) {
        penna(5);
        linea(ml_, mezzo(), pw_ - mr_, mezzo());
    } else {
        report::Font f = corpo;
        f.bold = f.bold || campoTesto(riga, 3) == QLatin1String("1");
        f.italic = f.italic || campoTesto(riga, 4) == QLatin1String("1");
        f.underline = f.underline || campoTesto(riga, 5) == QLatin1String("1");
        f.strikeOut = f.strikeOut || campoTesto(riga, 6) == QLatin1String("1");
        const QString fattore = campoTesto(riga, 7);
        if (!fattore.trimmed().isEmpty())
            f.size *= numeroTesto(fattore, "il fattore della dimensione");
        fonte(f);
        const QString testo = campoTesto(riga, 1);
        const double w = r_.textWidth(testo);
        const QString al = campoTesto(riga, 2).trimmed().toUpper();
        // Right-aligned 1 mm inside the margin, as the cells: at the margin itself the band that
        // shows the line would cut its last letter.
        const double x = al == QLatin1String("C")   ? ml_ + (pw_ - ml_ - mr_) / 2 - w / 2
                         : al == QLatin1String("D") ? pw_ - mr_ - 1 - w
                                                    : ml_ + 1;
        scriviRitagliato(testo, x, ml_ + 1, pw_ - mr_ - 1, y_ - 1);
    }
    aCapo();
}

}  // namespace

int ContaColonne(const QStringList &testo)
{
    if (testo.isEmpty() || !testo.front().startsWith(kDelimitatoreTesto))
        return -1;
    bool ok = false;
    const int n = campoTesto(testo.front(), 3).trimmed().toInt(&ok);
    return ok ? n : -1;
}

std::vector<report::PageRecord> ImpaginaTesto(const ImpostazioniStampaTesto &s, const QStringList &testo,
                                              const QSizeF &carta, const QDateTime &adesso)
{
    ImpaginatoreTesto *impaginatore = nullptr;
    report::Report r(carta.width(), carta.height(), 0, {[&](report::Report &) { impaginatore->InizioPagina(); }, {}});
    ImpaginatoreTesto imp(r, s, testo, adesso);
    impaginatore = &imp;
    r.begin();
    imp.Corpo();
    r.end();
    return r.pages();
}

}  // namespace cad
