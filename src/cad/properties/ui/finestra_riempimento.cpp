/*
 * Adds the fill controls to FinestraProprieta and moves their values to and from a
 * ProprietaRiempimento. ImpostaRiempimento keeps a copy of the record and shows it;
 * LeggiRiempimento starts from that copy and overwrites what the controls hold, so fields without
 * a control come back unchanged. The click handlers keep "Nessuno" and "Pieno" exclusive and
 * disable the pattern list or the scale box when another choice replaces it.
 */
#include "cad/properties/ui/finestra_riempimento.h"

#include "cad/base/messaggi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace cad {

namespace {

QCheckBox *spunta(QWidget *parent, const char *nome, const char *caption)
{
    auto *c = new QCheckBox(AssegnaTesto(QString::fromUtf8(caption)), parent);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}
}  // namespace

FinestraRiempimento::FinestraRiempimento(ContestoDisegno &ctx, bool conTipoLinea, bool conNessuno, QWidget *parent)
    : FinestraProprieta(ctx, conTipoLinea, parent), modificabile_(ctx)
{
    righeRiempimento_ = gruppo("Tratteggio:");
    Tratteggio = new QComboBox(this);
    Tratteggio->setObjectName(QStringLiteral("Tratteggio"));
    righeRiempimento_->addRow(AssegnaTesto(QStringLiteral("Stile tratteggio:")), Tratteggio);
    auto *scelte = new QHBoxLayout;
    // Without conNessuno the pointer stays null, so shared code tests it before use.
    // TrattNessunoClick needs no test, because it is connected only in this branch.
    if (conNessuno) {
        TrattNessuno = spunta(this, "TrattNessuno", "Nessuno");
        scelte->addWidget(TrattNessuno);
        connect(TrattNessuno, &QCheckBox::clicked, this, &FinestraRiempimento::TrattNessunoClick);
    }
    TrattPieno = spunta(this, "TrattPieno", "Pieno");
    scelte->addWidget(TrattPieno);
    righeRiempimento_->addRow(scelte);
    Rotazione = casella(righeRiempimento_, "Rotazione", "Rotazione:");
    auto *scala = new QHBoxLayout;
    Scala = new QLineEdit(this);
    Scala->setObjectName(QStringLiteral("Scala"));
    ScalaAuto = spunta(this, "ScalaAuto", "Automatico");
    scala->addWidget(Scala);
    scala->addWidget(ScalaAuto);
    righeRiempimento_->addRow(AssegnaTesto(QStringLiteral("Fattore ingran.:")), scala);
    SpostX = casella(righeRiempimento_, "SpostX", "Spostamento x:");
    SpostY = casella(righeRiempimento_, "SpostY", "Spostamento y:");
    connect(TrattPieno, &QCheckBox::clicked, this, &FinestraRiempimento::TrattPienoClick);
    connect(ScalaAuto, &QCheckBox::clicked, this, &FinestraRiempimento::ScalaAutoClick);
    // The scale is checked only while it is not automatic, and must be above 0.
    connect(Scala, &QLineEdit::editingFinished, this, [this] {
        // An automatic scale ends the check at once, so text left in the disabled box raises no
        // message.
        if (ScalaAuto->isChecked() || ValoreValido(Scala->text(), RegolaCampo::Positivo))
            return;
        MostraInformazione(AssegnaTesto(QStringLiteral("Valore non valido")));
        Scala->setFocus();
    });
}

QFormLayout *FinestraRiempimento::gruppoRecord(const char *nome, QGroupBox *&box)
{
    QFormLayout *f = gruppo("");
    // Relies on gruppo installing the form layout directly on a QGroupBox, which is then the
    // layout's parent widget. The box goes back through the reference so that the window can set
    // its caption.
    box = qobject_cast<QGroupBox *>(f->parentWidget());
    box->setObjectName(QString::fromLatin1(nome));
    return f;
}

void FinestraRiempimento::ImpostaRiempimento(const ProprietaRiempimento &f)
{
    riempimento_ = f;
    // Cleared first, so showing a second record does not append its pattern names to the earlier
    // ones.
    Tratteggio->clear();
    Tratteggio->addItems(f.NomiTratteggi);
    Tratteggio->setCurrentIndex(f.Tratteggio);
    if (TrattNessuno)
        TrattNessuno->setChecked(f.TrattNessuno);
    TrattPieno->setChecked(f.TrattPieno);
    // setChecked does not emit clicked, so the handlers do not run while a record is loaded. The
    // enabled state of the list here, and of the scale box below, has to be set by hand.
    Tratteggio->setEnabled(f.TratteggioAbilitato());
    metti(Rotazione, riempimento_.Rotazione);
    metti(Scala, riempimento_.Scala);
    metti(SpostX, riempimento_.SpostX);
    metti(SpostY, riempimento_.SpostY);
    ScalaAuto->setChecked(f.ScalaAuto);
    Scala->setEnabled(!f.ScalaAuto);
}

ProprietaRiempimento FinestraRiempimento::LeggiRiempimento() const
{
    ProprietaRiempimento f = riempimento_;
    f.Tratteggio = Tratteggio->currentIndex();
    // Reads as false in windows that have no "Nessuno" box.
    f.TrattNessuno = TrattNessuno && TrattNessuno->isChecked();
    f.TrattPieno = TrattPieno->isChecked();
    leggi(Rotazione, f.Rotazione);
    leggi(Scala, f.Scala);
    leggi(SpostX, f.SpostX);
    leggi(SpostY, f.SpostY);
    f.ScalaAuto = ScalaAuto->isChecked();
    return f;
}

void FinestraRiempimento::TrattNessunoClick()
{
    if (TrattNessuno->isChecked())
        TrattPieno->setChecked(false);
    Tratteggio->setEnabled(!TrattNessuno->isChecked() && !TrattPieno->isChecked());
}

void FinestraRiempimento::TrattPienoClick()
{
    if (TrattPieno->isChecked() && TrattNessuno)
        TrattNessuno->setChecked(false);
    // Where "Nessuno" does not exist, "Pieno" alone decides. Unticking "Pieno" gives the list back
    // unless "Nessuno" is ticked.
    Tratteggio->setEnabled(!TrattPieno->isChecked() && !(TrattNessuno && TrattNessuno->isChecked()));
}

void FinestraRiempimento::ScalaAutoClick() { Scala->setEnabled(!ScalaAuto->isChecked()); }

}  // namespace cad
