/*
 * Shows the drawing's raster pictures one tab at a time, and lets the user crop and rotate them.
 * Everything works on the shared ImmaginiRaster list: MostraProprietaImmagine copies the current
 * entry into the widgets, and SalvaProprietaImmagine copies the widgets back when the tab changes
 * or OK is pressed. A band drawn on the preview ends up in rRect, which the CROP button and OK
 * use. FormShow fills the window and has to be called after the public settings are set, since it
 * uses the angle unit and the decimals.
 */
#include "cad/properties/ui/finestra_immagine.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/base/servizi.h"
#include "cad/base/tavola_pianta.h"
#include "cad/base/testi.h"
#include "platform/os/output_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

namespace cad {

// The preview: the picture fitted to the box and centred, times the zoom; a rubber band drawn
// with the left button gives the crop rectangle in the picture's pixels.
class AnteprimaImmagine : public QWidget {
public:
    explicit AnteprimaImmagine(QWidget *parent) : QWidget(parent) { setMinimumSize(360, 260); }
    QImage Figura;
    double Zoom = 1;
    QRect Banda;  // widget pixels
    std::function<void(QRect)> BandaCambiata;

    // Where the picture lies in the widget; it may reach beyond the edges. A 720 by 520 picture in
    // a 360 by 260 box gets scale 0.5 and fills it from (0, 0); at zoom 1.05 it measures 378 by
    // 273 and starts at (-9, -6.5).
    QRectF Area() const
    {
        if (Figura.isNull())
            return {};
        // The smaller of the two ratios makes the whole picture fit at zoom 1 without distorting
        // it.
        const double s = std::min(double(width()) / Figura.width(), double(height()) / Figura.height()) * Zoom;
        const QSizeF d(Figura.width() * s, Figura.height() * s);
        return QRectF(QPointF((width() - d.width()) / 2, (height() - d.height()) / 2), d);
    }
    // The inverse of Area. At scale 0.5 with the picture at (0, 0), a band at (10, 20) of 100 by
    // 50 becomes (20, 40) of 200 by 100. The empty test also keeps the scale below from dividing
    // by zero.
    QRect InFigura(QRect r) const
    {
        const QRectF a = Area();
        if (a.isEmpty())
            return {};
        const double s = a.width() / Figura.width();
        const QRect f(int((r.left() - a.left()) / s), int((r.top() - a.top()) / s), int(r.width() / s), int(r.height() / s));
        // The part of the band outside the picture is cut off; a band wholly outside gives an
        // empty rectangle, which counts as no crop.
        return f.intersected(Figura.rect());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!Figura.isNull())
            p.drawImage(Area(), Figura);
        if (!Banda.isEmpty()) {
            p.setPen(QPen(Qt::red, 1, Qt::DashLine));
            p.drawRect(Banda);
        }
    }
    // Forgets the old band, so a click without a drag reports an empty rectangle on release and
    // thereby cancels an earlier crop area.
    void mousePressEvent(QMouseEvent *e) override
    {
        inizio_ = e->position().toPoint();
        Banda = QRect();
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (!(e->buttons() & Qt::LeftButton))
            return;
        // Normalising lets the band be dragged up or to the left as well, where the width or
        // height would otherwise be negative.
        Banda = QRect(inizio_, e->position().toPoint()).normalized();
        update();
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        if (BandaCambiata)
            BandaCambiata(InFigura(Banda));
    }

private:
    QPoint inizio_;
};

// The list is held by reference and edited in place, so it must outlive the window.
TFPropImm::TFPropImm(ImmaginiRaster &immagini, QWidget *parent) : QDialog(parent), immagini_(immagini)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Proprietà immagine")));
    auto *l = new QVBoxLayout(this);
    TabControl1 = new QTabBar(this);
    l->addWidget(TabControl1);
    Titolo = new QLabel(this);
    l->addWidget(Titolo);
    Modello = new AnteprimaImmagine(this);
    Modello->BandaCambiata = [this](QRect r) { rRect = r; };
    l->addWidget(Modello, 1);
    auto *dimensioni = new QFormLayout;
    LargP = new QLabel(this);
    AltP = new QLabel(this);
    LargM = new QLabel(this);
    AltM = new QLabel(this);
    for (QLabel *e : {LargP, AltP, LargM, AltM})
        dimensioni->addRow(e);
    l->addLayout(dimensioni);

    PanelPROPRIETA = new QWidget(this);
    auto *pp = new QFormLayout(PanelPROPRIETA);
    OrigEst = new QLineEdit(PanelPROPRIETA);
    OrigNord = new QLineEdit(PanelPROPRIETA);
    MoltEst = new QLineEdit(PanelPROPRIETA);
    MoltNord = new QLineEdit(PanelPROPRIETA);
    Inserim = new QComboBox(PanelPROPRIETA);
    // The position in the box is the stored value, so the order of the items matters; the same
    // holds for Bordo and ColoreSfondo.
    Inserim->addItems(VociInserimento());
    Bordo = new QComboBox(PanelPROPRIETA);
    Bordo->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    ColoreSfondo = new QComboBox(PanelPROPRIETA);
    ColoreSfondo->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    PaginaTif = new QSpinBox(PanelPROPRIETA);
    PaginaTif->setRange(1, 9999);
    Congela = new QCheckBox(AssegnaTesto(QStringLiteral("Congela")), PanelPROPRIETA);
    Angoli = new QComboBox(PanelPROPRIETA);
    pp->addRow(AssegnaTesto(QStringLiteral("Coord. origine: Est= ")), OrigEst);
    pp->addRow(AssegnaTesto(QStringLiteral("Coord. origine: Nord=")), OrigNord);
    pp->addRow(AssegnaTesto(QStringLiteral("Fattore moltiplicativo Est:")), MoltEst);
    pp->addRow(AssegnaTesto(QStringLiteral("Fattore moltiplicativo Nord:")), MoltNord);
    pp->addRow(AssegnaTesto(QStringLiteral("Modo inserimento:")), Inserim);
    pp->addRow(AssegnaTesto(QStringLiteral("Bordo")), Bordo);
    pp->addRow(AssegnaTesto(QStringLiteral("Colore Sfondo:")), ColoreSfondo);
    pp->addRow(AssegnaTesto(QStringLiteral("Pagina TIF:")), PaginaTif);
    pp->addRow(Congela);
    pp->addRow(Angoli);
    l->addWidget(PanelPROPRIETA);
    PanelPROPRIETA->hide();
    // Only the preview changes here; the page number reaches the list through
    // SalvaProprietaImmagine. If the page cannot be loaded, the picture already shown stays.
    connect(PaginaTif, &QSpinBox::valueChanged, this, [this](int pagina) {
        InfoImmagini *i = immagini_.Corrente();
        if (!i || i->NomeFile.isEmpty())
            return;
        QString errore;
        const QImage f = CaricaFiguraRaster(i->NomeFile, pagina, errore);
        if (!f.isNull()) {
            Modello->Figura = f;
            Modello->update();
        }
    });

    auto *pulsanti = new QHBoxLayout;
    SBZoomIn = new QPushButton(QStringLiteral("+"), this);
    SBZoomOut = new QPushButton(QStringLiteral("-"), this);
    Button2 = new QPushButton(AssegnaTesto(QStringLiteral("Ruota")), this);
    Button3 = new QPushButton(AssegnaTesto(QStringLiteral("CROP")), this);
    OkButton = new QPushButton(AssegnaTesto(QStringLiteral("OK")), this);
    AnnullaButton = new QPushButton(AssegnaTesto(QStringLiteral("Annulla")), this);
    // No button is automatic or default, so Enter in a field does not close the window or start an
    // action.
    for (QPushButton *b : {SBZoomIn, SBZoomOut, Button2, Button3, OkButton, AnnullaButton}) {
        b->setAutoDefault(false);
        pulsanti->addWidget(b);
    }
    l->addLayout(pulsanti);
    // The zoom belongs to the preview and is kept when another tab is shown. One step out undoes
    // one step in.
    connect(SBZoomIn, &QPushButton::clicked, this, [this] { Modello->Zoom *= 1.05; Modello->update(); });
    connect(SBZoomOut, &QPushButton::clicked, this, [this] { Modello->Zoom /= 1.05; Modello->update(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Ruota(); });
    connect(Button3, &QPushButton::clicked, this, [this] {
        if (rRect.isEmpty() || Modello->Figura.isNull())
            return;
        Modello->Figura = Modello->Figura.copy(rRect);
        // Band and rectangle were measured on the picture before the cut, so they no longer fit
        // and are cleared.
        Modello->Banda = QRect();
        rRect = QRect();
        Modello->update();
    });
    connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(AnnullaButton, &QPushButton::clicked, this, [this] {
        Modello->Figura = QImage();
        done(2);
    });
    // The fields still hold the tab being left, so they are stored under its index before Scheda
    // moves on. The index is -1 until something has been shown, and then there is nothing to
    // store.
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int scheda) {
        if (schedaMostrata_ >= 0)
            SalvaProprietaImmagine(schedaMostrata_);
        immagini_.Scheda = scheda;
        MostraProprietaImmagine();
    });
}

void TFPropImm::AggiornaSchedeImmagini()
{
    // Adding and removing tabs emits currentChanged; unblocked, the rebuild would store the fields
    // and move Scheda at intermediate positions.
    const QSignalBlocker blocco(TabControl1);
    while (TabControl1->count() > 0)
        TabControl1->removeTab(0);
    for (const InfoImmagini &i : immagini_.Lista)
        TabControl1->addTab(InizialiMaiuscole(QFileInfo(i.NomeFile).completeBaseName()));
    if (immagini_.Scheda >= 0 && immagini_.Scheda < TabControl1->count())
        TabControl1->setCurrentIndex(immagini_.Scheda);
}

void TFPropImm::MostraProprietaImmagine()
{
    PanelPROPRIETA->hide();
    // Remembers whose values the fields hold, for the save at the next tab change.
    schedaMostrata_ = immagini_.Scheda;
    const InfoImmagini *i = immagini_.Corrente();
    const auto dimensioni = [this](const QString &lp, const QString &ap, const QString &lm, const QString &am) {
        LargP->setText(AssegnaTesto(QStringLiteral("Larghezza immagine (in pixel): %1")).arg(lp));
        AltP->setText(AssegnaTesto(QStringLiteral("Altezza immagine (in pixel): %1")).arg(ap));
        LargM->setText(AssegnaTesto(QStringLiteral("Larghezza entità (in metri): %1")).arg(lm));
        AltM->setText(AssegnaTesto(QStringLiteral("Altezza entità (in metri): %1")).arg(am));
    };
    // Covers both a missing entry and one without a file name. The placing fields are not
    // refreshed here, which is why SalvaProprietaImmagine skips unnamed entries.
    if (!i || i->NomeFile.isEmpty()) {
        Titolo->setText(AssegnaTesto(immagini_.Lista.empty() ? QStringLiteral("NESSUNA IMMAGINE INSERITA!")
                                                             : QStringLiteral("IMMAGINE NON SPECIFICATA")));
        Modello->Figura = QImage();
        dimensioni(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
        PaginaTif->setValue(1);
        PaginaTif->setEnabled(false);
        Modello->update();
        return;
    }
    Titolo->setText(i->NomeFile);
    Modello->Figura = i->MultiImg;
    Modello->Banda = QRect();
    rRect = QRect();
    OrigEst->setText(QString::number(i->OrigEst, 'f', DecimaliLunghezze));
    OrigNord->setText(QString::number(i->OrigNord, 'f', DecimaliLunghezze));
    // Twelve significant digits, because the factor is read back from this text when saving and
    // may be far below the length decimals: 0.00125 would show as 0.00 with two.
    MoltEst->setText(QString::number(i->MoltEst, 'g', 12));
    MoltNord->setText(QString::number(i->MoltNord, 'g', 12));
    // A stored value outside the list is pulled to the nearest item, so a Bordo of 7 shows as 2
    // and is saved as 2.
    Inserim->setCurrentIndex(std::clamp(i->Inserim, 0, int(VociInserimento().size()) - 1));
    Bordo->setCurrentIndex(std::clamp(i->Bordo, 0, 2));
    ColoreSfondo->setCurrentIndex(std::clamp(i->ColoreSfondo, 0, 2));
    {
        // Without the blocker the page handler would load the file again and replace the MultiImg
        // just put in the preview.
        const QSignalBlocker blocco(PaginaTif);
        PaginaTif->setValue(i->PaginaTif);
    }
    PaginaTif->setEnabled(PagineFiguraRaster(i->NomeFile) > 1);
    Congela->setChecked(i->Congelato);
    const QImage &f = i->MultiImg;
    // The size in metres is pixels times the factor: 2000 pixels at 0.05 give 100.00 with two
    // decimals.
    dimensioni(QString::number(f.width()), QString::number(f.height()),
               QString::number(f.width() * i->MoltEst, 'f', DecimaliLunghezze),
               QString::number(f.height() * i->MoltNord, 'f', DecimaliLunghezze));
    Modello->update();
}

// Reads the widgets, so `indice` has to be the entry they were filled from. An index outside the
// list is ignored.
void TFPropImm::SalvaProprietaImmagine(int indice)
{
    if (indice < 0 || indice >= int(immagini_.Lista.size()))
        return;
    InfoImmagini &i = immagini_.Lista[indice];
    if (i.NomeFile.isEmpty())
        return;
    i.OrigEst = StringaAReale(OrigEst->text());
    i.OrigNord = StringaAReale(OrigNord->text());
    i.MoltEst = StringaAReale(MoltEst->text());
    i.MoltNord = StringaAReale(MoltNord->text());
    i.Inserim = Inserim->currentIndex();
    i.Bordo = Bordo->currentIndex();
    i.ColoreSfondo = ColoreSfondo->currentIndex();
    i.PaginaTif = PaginaTif->value();
    i.Congelato = Congela->isChecked();
}

void TFPropImm::FormShow()
{
    Angoli->clear();
    // Eight directions in steps of 45 degrees, from a quarter turn downwards. With FattoreAngoli
    // at pi/180 the list runs 90.00, 45.00, 0.00 and on to -225.00. Trimming removes the padding
    // to 15 characters.
    for (int k = 0; k < 8; ++k)
        Angoli->addItem(QString::asprintf("%*.*f", 15, DecimaliLunghezze,
                                          (std::numbers::pi / 2 - k * std::numbers::pi / 4) / FattoreAngoli).trimmed());
    AggiornaSchedeImmagini();
    // Needed explicitly, because the tab rebuild above ran with its signals blocked.
    MostraProprietaImmagine();
}

// An empty result means there is no such file: no folder, no drawing name or an unknown extension.
// With folder /lavoro, drawing Tavola1.dwg and a known extension tif it gives /lavoro/Tavola1.tif,
// whether or not the extension comes with its dot.
QString TFPropImm::figuraPianta(const QString &estensione) const
{
    if (CartellaLavoro.isEmpty() || NomeDisegno.isEmpty() || !EstensioneRasterNota(estensione))
        return {};
    QString e = estensione;
    if (!e.startsWith(QLatin1Char('.')))
        e.prepend(QLatin1Char('.'));
    return CartellaLavoro + QLatin1Char('/') + QFileInfo(NomeDisegno).completeBaseName() + e;
}

void TFPropImm::Ruota()
{
    const InfoImmagini *i = immagini_.Corrente();
    RuotaImmagini(immagini_, i ? figuraPianta(QFileInfo(i->NomeFile).suffix()) : QString());
    // Reloads the preview and the sizes from the list after the turn, which also drops any band.
    MostraProprietaImmagine();
}

void TFPropImm::OkButtonClick()
{
    // With no pictures the window closes as confirmed, without asking for an angle.
    if (immagini_.Lista.empty()) {
        done(1);
        return;
    }
    InfoImmagini &prima = immagini_.Lista.front();
    // Taken before the crop below can rename the entry to the temporary file, since the plan's
    // file name is built with the original extension.
    const QString estensione = QFileInfo(prima.NomeFile).suffix();
    QString ritaglio;
    if (!rRect.isEmpty() && !Modello->Figura.isNull() && !CartellaLavoro.isEmpty()) {
        const bool bmp = estensione.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
        ritaglio = CartellaLavoro + (bmp ? QStringLiteral("/IMGtmp.bmp") : QStringLiteral("/IMGtmp.jpg"));
        // The writer returns an error text, so empty means success. On failure the path is
        // cleared, which skips the copy step further down, and the entry keeps its file.
        if (os::writeWholeImageError(ritaglio, Modello->Figura.copy(rRect)).isEmpty())
            prima.NomeFile = ritaglio;
        else
            ritaglio.clear();
        MostraProprietaImmagine();
    }
    UltimaPag = TabControl1->currentIndex();
    SalvaProprietaImmagine(immagini_.Scheda);
    // Hides the window and sets the result but does not leave this method; the steps below still
    // use its members, so the object must stay alive until they end.
    done(1);
    const std::optional<QString> angolo = interfacciaMessaggi().chiediValore(
        AssegnaTesto(QStringLiteral("Angolo di rotazione")),
        AssegnaTesto(QStringLiteral("Impostare angolo di rotazione per l'immagine")), QStringLiteral("0.00"));
    // The answer is in the drawing's angle unit and is stored in radians: 90 with a factor of
    // pi/180 becomes about 1.5708. Cancelling the question keeps the old angle.
    if (angolo)
        prima.AngRot = StringaAReale(*angolo) * FattoreAngoli;
    // The crop goes over the plan's own background file, which the image then keeps: the
    // temporary file is deleted.
    if (!ritaglio.isEmpty()) {
        const QString pianta = figuraPianta(estensione);
        if (!pianta.isEmpty() && CopiaFileConConferma(ritaglio, pianta, false))
            prima.NomeFile = pianta;
        // If the copy did not take place, the image still refers to the temporary file, which then
        // has to stay.
        if (prima.NomeFile != ritaglio)
            QFile::remove(ritaglio);
    }
    // Comes after the crop and the new angle are in place, so that the turn works on both.
    RuotaImmagini(immagini_, figuraPianta(estensione));
    Modello->Figura = QImage();
    if (ZoomTuttoERigenera)
        ZoomTuttoERigenera();
    QString errore;
    // The angle is written with its sign reversed: an AngRot of 1.5708 goes out as -1.5708. An
    // unnamed drawing skips the write.
    if (!NomeDisegno.isEmpty() && !ScriviAngoloTavola(CartellaLavoro, NomeDisegno, -prima.AngRot, errore))
        (void)errore;  // a drawing outside a project has no plan row to keep the angle in
}

}  // namespace cad
