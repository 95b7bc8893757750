#include "cad/properties/ui/finestra_info_blocco.h"

#include "cad/base/messaggi.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/modale.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace cad {

namespace {

constexpr int kLatoBussola = 300;
constexpr double kPiBussola = 3.14159265358979323846;

}  // namespace

TFinInfoBlocco::TFinInfoBlocco(ContestoDisegno &ctx, QWidget *parent) : FinestraProprieta(ctx, false, parent)
{
    QFormLayout *c = gruppo("Coordinate:");
    GBCoordinate = qobject_cast<QGroupBox *>(c->parentWidget());
    Est = casella(c, "Est", "Est:");
    Nord = casella(c, "Nord", "Nord:");
    Quota = casella(c, "Quota", "Quota:");
    QFormLayout *s = gruppo("Scala:");
    GBVarie = qobject_cast<QGroupBox *>(s->parentWidget());
    GBVarie->setObjectName(QStringLiteral("GBVarie"));
    Scalax = casella(s, "Scalax", "Scala Est:");
    Scalay = casella(s, "Scalay", "Scala Nord:");
    Scalaz = casella(s, "Scalaz", "Scala Quota:");
    Angolo = casella(s, "Angolo", "Angolo di rotazione:");
    EtichettaAngolo = qobject_cast<QLabel *>(s->labelForField(Angolo));
    NomeBlocco = new QComboBox(this);
    NomeBlocco->setObjectName(QStringLiteral("NomeBlocco"));
    s->addRow(AssegnaTesto(QStringLiteral("Nome del blocco:")), NomeBlocco);

    // The compass: the picture fills the group, the eight buttons lie on it around the centre.
    GBOrientamento = new QGroupBox(AssegnaTesto(QStringLiteral("Orientamento")), this);
    GBOrientamento->setObjectName(QStringLiteral("GBOrientamento"));
    GBOrientamento->setFixedSize(kLatoBussola, kLatoBussola);
    ImgOrient = new QLabel(GBOrientamento);
    ImgOrient->setObjectName(QStringLiteral("ImgOrient"));
    ImgOrient->setGeometry(8, 20, kLatoBussola - 16, kLatoBussola - 28);
    static const char *const kNomi[] = {"BBNord", "BBNE", "BBEst", "BBSE", "BBSud", "BBSO", "BBOvest", "BBNO"};
    const int cx = ImgOrient->x() + ImgOrient->width() / 2, cy = ImgOrient->y() + ImgOrient->height() / 2;
    for (int k = 0; k < 8; ++k) {
        auto *b = new QPushButton(GBOrientamento);
        b->setObjectName(QString::fromLatin1(kNomi[k]));
        b->setAutoDefault(false);
        b->setFixedSize(56, 24);
        // Clockwise from north on the screen.
        const double w = -kPiBussola / 2 + k * kPiBussola / 4;
        b->move(cx + int(std::lround(105 * std::cos(w))) - 28, cy + int(std::lround(105 * std::sin(w))) - 12);
        connect(b, &QPushButton::clicked, this, [this, k] { BBNordClick(k); });
        Settori[std::size_t(k)] = b;
    }
    corpo_->addWidget(GBOrientamento, 0, Qt::AlignHCenter);

    PanelOrientamento = new QWidget(this);
    PanelOrientamento->setObjectName(QStringLiteral("PanelOrientamento"));
    auto *pannello = new QHBoxLayout(PanelOrientamento);
    pannello->addStretch();
    BtChiudi = PulsanteTesto("Chiudi", PanelOrientamento);
    BtChiudi->setObjectName(QStringLiteral("BtChiudi"));
    BtChiudi->setAutoDefault(false);
    pannello->addWidget(BtChiudi);
    layout()->addWidget(PanelOrientamento);
    connect(BtChiudi, &QPushButton::clicked, this, &TFinInfoBlocco::BtChiudiClick);

    disconnect(Colore, &QToolButton::clicked, this, &FinestraProprieta::ColoreClick);
    connect(Colore, &QToolButton::clicked, this, &TFinInfoBlocco::ColoreClickBlocco);
    connect(Layer, &QComboBox::currentIndexChanged, this, [this] { AggFin(); });
    connect(NomeBlocco, &QComboBox::currentIndexChanged, this, [this] { AggFin(); });
}

void TFinInfoBlocco::Riempi(const ProprietaBlocco &p)
{
    dati_ = p;
    mettiPunto(Est, Nord, Quota, dati_.Inserimento);
    metti(Scalax, dati_.Scalax);
    metti(Scalay, dati_.Scalay);
    metti(Scalaz, dati_.Scalaz);
    metti(Angolo, dati_.Angolo);
    {
        const QSignalBlocker blocco(NomeBlocco);
        NomeBlocco->clear();
        NomeBlocco->addItems(p.NomiBlocchi);
        NomeBlocco->setCurrentIndex(p.NomeBlocco);
    }
    {
        const QSignalBlocker blocco(Layer);
        ImpostaComuni(p.Comuni);
    }
    AggFin();
}

ProprietaBlocco TFinInfoBlocco::Leggi() const
{
    ProprietaBlocco p = dati_;
    leggiPunto(Est, Nord, Quota, p.Inserimento);
    leggi(Scalax, p.Scalax);
    leggi(Scalay, p.Scalay);
    leggi(Scalaz, p.Scalaz);
    leggi(Angolo, p.Angolo);
    p.NomeBlocco = NomeBlocco->currentIndex();
    p.Comuni = LeggiComuni();
    return p;
}

bool TFinInfoBlocco::InOrientamento() const
{
    return ModoOrientamento(Layer->currentText(), NomeBlocco->currentText());
}

void TFinInfoBlocco::AggFin()
{
    const bool orienta = InOrientamento();
    GBOrientamento->setVisible(orienta);
    PanelOrientamento->setVisible(orienta);
    for (QWidget *w : std::initializer_list<QWidget *>{GBCoordinate, GBVarie, SuccessivoButton, PrecedenteButton,
                                                       ChiudiButton})
        w->setVisible(!orienta);
    Angolo->setVisible(!orienta);
    if (EtichettaAngolo)
        EtichettaAngolo->setVisible(!orienta);
    Layer->setEnabled(!orienta);
    NomeBlocco->setEnabled(!orienta);
    if (orienta)
        AggOrient();
    adjustSize();
}

void TFinInfoBlocco::AggOrient()
{
    const int s = dati_.Settore;
    for (int k = 0; k < 8; ++k) {
        QPushButton *b = Settori[std::size_t(k)];
        QFont f = b->font();
        f.setBold(k == s);
        b->setFont(f);
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, k == s ? QColor(Qt::black) : QColor(128, 128, 128));
        b->setPalette(pal);
        b->setText(k == s ? AssegnaTesto(QStringLiteral("NORD")) : QString());
    }
    // The picture: two circles, the cross, the needle thickened, a blue disc at the centre and a
    // red one at the tip.
    QImage im(ImgOrient->size(), QImage::Format_RGB32);
    const QColor sfondo = GBOrientamento->palette().color(QPalette::Window);
    im.fill(sfondo);
    QPainter p(&im);
    const int cx = BBNord->x() + BBNord->width() / 2 - ImgOrient->x();
    const int cy = BBEst->y() + BBEst->height() / 2 - ImgOrient->y();
    p.setPen(sfondo);
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(cx, cy), 56, 56);
    p.drawEllipse(QPoint(cx, cy), 20, 20);
    p.setPen(Qt::black);
    p.drawLine(cx - 60, cy, cx + 60, cy);
    p.drawLine(cx, cy - 60, cx, cy + 60);
    if (s >= 0 && s < 8) {
        const double w = -RotazioneSettore(s) - kPiBussola / 2;
        const int px = cx + int(std::lround(60 * std::cos(w))), py = cy + int(std::lround(60 * std::sin(w)));
        p.drawLine(cx, cy, px, py);
        int j = int(std::lround(std::cos(w + kPiBussola / 2))), l = int(std::lround(std::sin(w + kPiBussola / 2)));
        if (std::abs(j) == 1 && std::abs(l) == 1) {
            p.drawLine(cx + j, cy, px + j, py);
            p.drawLine(cx - j, cy, px - j, py);
            j = 0;
        }
        p.drawLine(cx + j, cy + l, px + j, py + l);
        p.drawLine(cx - j, cy - l, px - j, py - l);
        p.setBrush(Qt::red);
        p.drawEllipse(QRect(QPoint(px - 4, py - 4), QPoint(px + 5, py + 5)));
    }
    p.setBrush(Qt::blue);
    p.drawEllipse(QRect(QPoint(cx - 4, cy - 4), QPoint(cx + 5, cy + 5)));
    p.end();
    ImgOrient->setPixmap(QPixmap::fromImage(im));
    if (dati_.AngoloDaSettore)
        metti(Angolo, dati_.Angolo);
}

void TFinInfoBlocco::BBNordClick(int settore)
{
    ScegliSettore(ctx_, dati_, settore);
    AggFin();
}

void TFinInfoBlocco::ColoreClickBlocco()
{
    CampiComuni c = LeggiComuni();
    if (ScegliColore(c.Colore, true, true, this)) {
        const QSignalBlocker blocco(Layer);
        ImpostaComuni(c);
    }
}

void TFinInfoBlocco::BtChiudiClick()
{
    SalvaDisegno = true;
    done(3);
}

}  // namespace cad
