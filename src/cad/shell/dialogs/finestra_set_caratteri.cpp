/*
 * Shows the font of the current text style in pages of forty cells, ten to a row, with a key label
 * below each. Primo, the first code on the page, is the paging state: the page buttons move it,
 * and aggiornaEtichette then rewrites the labels and asks for a repaint. The glyphs are painted by
 * the dialog, not the cells: eventFilter catches a cell's paint event and hands it to
 * DisegnaCarattereSet. The font is looked up again at each paint through the drawing context,
 * which is held by reference and must outlive the dialog.
 */
#include "cad/shell/dialogs/finestra_set_caratteri.h"

#include "cad/base/messaggi.h"
#include "cad/base/windows1252.h"
#include "cad/geometry/contesto_disegno.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace cad {

QString EtichettaCarattere(int codice)
{
    if (codice >= 32 && codice <= 126)
        return QString(QChar(codice));
    // The codes here have three digits, so the fixed "0" prefix is enough: 127 gives "Alt+0127"
    // and 255 gives "Alt+0255".
    if (codice >= 127 && codice <= 255)
        return QStringLiteral("Alt+0") + QString::number(codice);
    return {};
}

// From 32 the pages start at 32, 72, 112, 152, 192 and 232. Going on from 232 would give 272 and
// going back from 32 would give -8; both are refused and the page stays. The last page therefore
// holds 24 codes and 16 blank cells.
int PaginaCaratteri(int primo, bool avanti)
{
    const int nuovo = primo + (avanti ? kCaratteriPagina : -kCaratteriPagina);
    return nuovo >= kPrimoCarattere && nuovo <= kUltimoCarattere ? nuovo : primo;
}

std::vector<QLineF> SegmentiCarattere(const InfoFonte &fonte, int codice)
{
    std::vector<QLineF> linee;
    // A font without a capitals' height has no scale to draw with.
    if (codice < kPrimoCarattere || codice > kUltimoCarattere || fonte.HCar == 0)
        return linee;
    // With HCar 20 the scale is 2, so a vertical stroke of length 20 rises 40 pixels, from y 50 to
    // y 10.
    const double scala = 40.0 / fonte.HCar;
    QPointF penna(15, 50);
    for (const TrattoFonte &t : fonte.Caratteri[std::size_t(codice)]) {
        // Angles are in radians, counterclockwise from the right; the sine is subtracted because
        // pixel rows grow downwards.
        const QPointF dopo(penna.x() + t.Lunghezza * scala * std::cos(t.Angolo), penna.y() - t.Lunghezza * scala * std::sin(t.Angolo));
        if (t.Disegna == 1)
            linee.emplace_back(penna, dopo);
        // The pen advances even for a stroke that is not drawn: such strokes are moves, and
        // skipping them would displace the rest of the glyph.
        penna = dopo;
    }
    return linee;
}

TFinSetCaratteri::TFinSetCaratteri(const ContestoDisegno &ctx, QWidget *parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("FinSetCaratteri"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Set Caratteri")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    auto *griglia = new QGridLayout;
    griglia->setSpacing(4);
    for (int n = 0; n < kCaratteriPagina; ++n) {
        auto *cella = new QWidget(this);
        cella->setObjectName(QStringLiteral("Car%1").arg(n + 1));
        cella->setFixedSize(64, 80);
        // The cells are plain widgets, so their paint events must come to the dialog. eventFilter
        // indexes Car for a whole page without checking its size, so the vector has to be full
        // before the cells are shown.
        cella->installEventFilter(this);
        auto *etichetta = new QLabel(this);
        etichetta->setObjectName(QStringLiteral("Label%1").arg(n + 1));
        etichetta->setAlignment(Qt::AlignCenter);
        // Characters such as < are shown as themselves, never read as markup.
        etichetta->setTextFormat(Qt::PlainText);
        auto *colonna = new QVBoxLayout;
        colonna->setSpacing(1);
        colonna->addWidget(cella);
        colonna->addWidget(etichetta);
        griglia->addLayout(colonna, n / 10, n % 10);
        Car.push_back(cella);
        Etichette.push_back(etichetta);
    }
    layout->addLayout(griglia);
    auto *pulsanti = new QHBoxLayout;
    PrecedenteButton = new QPushButton(AssegnaTesto(QStringLiteral("Prec.")), this);
    SuccessivoButton = new QPushButton(AssegnaTesto(QStringLiteral("Succ.")), this);
    ChiudiButton = new QPushButton(AssegnaTesto(QStringLiteral("Chiudi")), this);
    pulsanti->addStretch(1);
    pulsanti->addWidget(PrecedenteButton);
    pulsanti->addWidget(SuccessivoButton);
    pulsanti->addWidget(ChiudiButton);
    layout->addLayout(pulsanti);
    connect(ChiudiButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(SuccessivoButton, &QPushButton::clicked, this, &TFinSetCaratteri::SuccessivoButtonClick);
    connect(PrecedenteButton, &QPushButton::clicked, this, &TFinSetCaratteri::PrecedenteButtonClick);
    // Comes last because it writes to the forty labels created above.
    FormShow();
}

// A positive Fonte counts from 1 in ListaFonti, so 1 is entry 0. Null means no valid style, or a
// Fonte that is zero, negative or past the list. The pointer goes into the context's own list, so
// use it at once and do not keep it.
const InfoFonte *TFinSetCaratteri::FonteVettoriale() const
{
    if (ctx_.StileTestoCorrente < 0 || ctx_.StileTestoCorrente >= int(ctx_.ListaStiliTesto.size()))
        return nullptr;
    const int f = ctx_.ListaStiliTesto[std::size_t(ctx_.StileTestoCorrente)].Fonte;
    return f >= 1 && f <= int(ctx_.ListaFonti.size()) ? &ctx_.ListaFonti[std::size_t(f - 1)] : nullptr;
}

QString TFinSetCaratteri::FonteWindows() const
{
    if (ctx_.StileTestoCorrente < 0 || ctx_.StileTestoCorrente >= int(ctx_.ListaStiliTesto.size()))
        return {};
    // Negative numbers count the installed fonts from -1: -1 gives entry 0 and -3 gives entry 2.
    // Zero gives -1 here and so no face.
    const int k = -ctx_.ListaStiliTesto[std::size_t(ctx_.StileTestoCorrente)].Fonte - 1;
    return k >= 0 && k < ctx_.FontiWindows.FontiWindows.size() ? ctx_.FontiWindows.FontiWindows[k] : QString();
}

void TFinSetCaratteri::FormShow()
{
    const InfoFonte *vettoriale = FonteVettoriale();
    setWindowTitle(AssegnaTesto(QStringLiteral("Set Caratteri: %1")).arg(vettoriale ? vettoriale->Nome : FonteWindows()));
    Primo = kPrimoCarattere;
    aggiornaEtichette();
}

void TFinSetCaratteri::aggiornaEtichette()
{
    for (int n = 0; n < kCaratteriPagina; ++n)
        Etichette[std::size_t(n)]->setText(EtichettaCarattere(Primo + n));
    update();
    for (QWidget *c : Car)
        c->update();
}

void TFinSetCaratteri::SuccessivoButtonClick()
{
    Primo = PaginaCaratteri(Primo, true);
    aggiornaEtichette();
}

void TFinSetCaratteri::PrecedenteButtonClick()
{
    Primo = PaginaCaratteri(Primo, false);
    aggiornaEtichette();
}

// Returning true ends the handling of the paint event, so the cell's own painting does not run
// over the glyph. A painter on a widget is valid only during that widget's paint event, which is
// why the drawing starts here and not in the button handlers.
bool TFinSetCaratteri::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Paint) {
        for (int n = 0; n < kCaratteriPagina; ++n)
            if (o == Car[std::size_t(n)]) {
                DisegnaCarattereSet(Primo + n, Car[std::size_t(n)], Etichette[std::size_t(n)]);
                return true;
            }
    }
    return QDialog::eventFilter(o, e);
}

void TFinSetCaratteri::DisegnaCarattereSet(int codice, QWidget *cella, QLabel *etichetta)
{
    QPainter p(cella);
    p.fillRect(cella->rect(), Qt::black);
    etichetta->setText(EtichettaCarattere(codice));
    // Tested after the black fill, so the cells past 255 on the last page come out black and
    // empty.
    if (codice < kPrimoCarattere || codice > kUltimoCarattere)
        return;
    p.setPen(Qt::white);
    if (const InfoFonte *f = FonteVettoriale()) {
        p.setRenderHint(QPainter::Antialiasing);
        for (const QLineF &l : SegmentiCarattere(*f, codice))
            p.drawLine(l);
        return;
    }
    const QString faccia = FonteWindows();
    if (faccia.isEmpty())
        return;
    QFont font(faccia);
    font.setPixelSize(70);
    p.setFont(font);
    // The character's cell starts at the top-left corner, 15 pixels in.
    const QFontMetrics m(font);
    // The code becomes one byte and is decoded as Windows-1252, since from 128 to 159 that table
    // differs from Unicode. drawText takes the baseline, hence the ascent as y.
    p.drawText(QPointF(15, m.ascent()), daWindows1252(QByteArray(1, char(codice))));
}

}  // namespace cad
