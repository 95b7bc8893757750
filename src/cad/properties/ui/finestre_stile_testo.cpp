#include "cad/properties/ui/finestre_stile_testo.h"

#include "cad/base/messaggi.h"
#include "cad/properties/stili_testo.h"
#include "cad/properties/ui/modale.h"
#include "platform/ui/hourglass.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace cad {

namespace {

int rigaScelta(const QListWidget *l)
{
    const QList<QListWidgetItem *> s = l->selectedItems();
    return s.isEmpty() ? -1 : l->row(s.first());
}

QString generale(double v) { return QString::number(v, 'g', 15).trimmed(); }

}  // namespace

TFinNuovoModificaStile::TFinNuovoModificaStile(ContestoDisegno &ctx, QWidget *parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("FinNuovoModificaStile"));
    auto *l = new QVBoxLayout(this);
    auto *nome = new QHBoxLayout;
    nome->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Stile:")), this));
    NomeStile = new QLineEdit(this);
    MaiuscoleDigitate(NomeStile);
    nome->addWidget(NomeStile, 1);
    l->addLayout(nome);
    Gruppo1 = new QGroupBox(AssegnaTesto(QStringLiteral("Font selezionato:")), this);
    auto *fonti = new QHBoxLayout(Gruppo1);
    auto *vett = new QVBoxLayout;
    vett->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Font vettoriali: ")), Gruppo1));
    ElencoFontiVetto = new QListWidget(Gruppo1);
    vett->addWidget(ElencoFontiVetto);
    CaricaButton = PulsanteTesto("Carica...", Gruppo1);
    vett->addWidget(CaricaButton);
    auto *win = new QVBoxLayout;
    win->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Font di Windows: ")), Gruppo1));
    ElencoFontiWin = new QListWidget(Gruppo1);
    win->addWidget(ElencoFontiWin);
    fonti->addLayout(vett);
    fonti->addLayout(win);
    l->addWidget(Gruppo1);
    auto *misure = new QHBoxLayout;
    misure->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Altezza: ")), this));
    Altezza = new QLineEdit(this);
    misure->addWidget(Altezza);
    misure->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Fattore larghezza: ")), this));
    Larghezza = new QLineEdit(this);
    misure->addWidget(Larghezza);
    l->addLayout(misure);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    OkButton = PulsanteTesto("Ok", this);
    AnnullaButton = PulsanteTesto("Annulla", this);
    pulsanti->addWidget(OkButton);
    pulsanti->addWidget(AnnullaButton);
    l->addLayout(pulsanti);
    connect(ElencoFontiVetto, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { ElencoFontiVettoClick(ElencoFontiVetto->row(i)); });
    connect(ElencoFontiWin, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { ElencoFontiWinClick(ElencoFontiWin->row(i)); });
    connect(CaricaButton, &QPushButton::clicked, this, &TFinNuovoModificaStile::CaricaButtonClick);
    connect(Altezza, &QLineEdit::editingFinished, this, &TFinNuovoModificaStile::AltezzaExit);
    connect(Larghezza, &QLineEdit::editingFinished, this, &TFinNuovoModificaStile::LarghezzaExit);
    connect(OkButton, &QPushButton::clicked, this, &TFinNuovoModificaStile::OkButtonClick);
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
}

void TFinNuovoModificaStile::riempiVettoriali()
{
    ElencoFontiVetto->clear();
    for (const InfoFonte &f : ctx_.ListaFonti)
        ElencoFontiVetto->addItem(f.Nome);
}

void TFinNuovoModificaStile::Prepara(int tag)
{
    Tag = tag;
    riempiVettoriali();
    ElencoFontiWin->clear();
    ElencoFontiWin->addItems(ctx_.FontiWindows.FontiWindows);
    ElencoFontiVetto->clearSelection();
    ElencoFontiWin->clearSelection();
    if (tag < 0 || tag >= int(ctx_.ListaStiliTesto.size())) {
        Tag = -1;
        NomeStile->clear();
        if (ElencoFontiWin->count() > 0)
            ElencoFontiWin->item(0)->setSelected(true);
        Altezza->setText(QStringLiteral("0"));
        Larghezza->setText(QStringLiteral("1"));
        return;
    }
    const InfoStile &s = ctx_.ListaStiliTesto[std::size_t(tag)];
    NomeStile->setText(s.Nome);
    Gruppo1->setTitle(AssegnaTesto(QStringLiteral("Font selezionato: %1")).arg(
        s.Fonte >= 1 && s.Fonte <= int(ctx_.ListaFonti.size()) ? ctx_.ListaFonti[std::size_t(s.Fonte - 1)].Nome : NomeFonte(ctx_, s.Fonte)));
    if (s.Fonte >= 1 && s.Fonte <= ElencoFontiVetto->count())
        ElencoFontiVetto->item(s.Fonte - 1)->setSelected(true);
    else if (s.Fonte <= -1 && -s.Fonte - 1 < ElencoFontiWin->count())
        ElencoFontiWin->item(-s.Fonte - 1)->setSelected(true);
    Altezza->setText(generale(s.HTesto));
    Larghezza->setText(generale(s.LTesto));
}

void TFinNuovoModificaStile::FormShow()
{
    setWindowTitle(AssegnaTesto(Tag == -1 ? QStringLiteral("Nuovo stile") : QStringLiteral("Modifica stile")));
    NomeStile->setFocus();
}

void TFinNuovoModificaStile::ElencoFontiVettoClick(int riga)
{
    if (riga < 0 || riga >= ElencoFontiVetto->count())
        return;
    ElencoFontiVetto->item(riga)->setSelected(true);
    Gruppo1->setTitle(AssegnaTesto(QStringLiteral("Font selezionato: %1")).arg(ElencoFontiVetto->item(riga)->text()));
    ElencoFontiWin->clearSelection();
}

void TFinNuovoModificaStile::ElencoFontiWinClick(int riga)
{
    if (riga < 0 || riga >= ElencoFontiWin->count())
        return;
    ElencoFontiWin->item(riga)->setSelected(true);
    Gruppo1->setTitle(AssegnaTesto(QStringLiteral("Font selezionato: %1")).arg(ElencoFontiWin->item(riga)->text()));
    ElencoFontiVetto->clearSelection();
}

void TFinNuovoModificaStile::CaricaButtonClick()
{
    const QString file = ScegliFileDaCaricare(AssegnaTesto(QStringLiteral("Carica fonte")),
                                              AssegnaTesto(QStringLiteral("File di font (*.fnt);;Tutti i files (*)")),
                                              ctx_.Cartelle.TipiPath, this);
    if (file.isEmpty())
        return;
    ui::Hourglass attesa;
    const int vettoriale = rigaScelta(ElencoFontiVetto);
    if (CaricaFonteTratto(ctx_, file)) {
        riempiVettoriali();
        if (vettoriale >= 0)
            ElencoFontiVetto->item(vettoriale)->setSelected(true);
    }
}

bool TFinNuovoModificaStile::AltezzaExit()
{
    if (LeggiAltezzaTesto(Altezza->text()))
        return true;
    Altezza->setFocus();
    return false;
}

bool TFinNuovoModificaStile::LarghezzaExit()
{
    if (LeggiFattoreLarghezza(Larghezza->text()))
        return true;
    Larghezza->setFocus();
    return false;
}

void TFinNuovoModificaStile::OkButtonClick()
{
    if (!NomeStileAccettato(ctx_.ListaStiliTesto, NomeStile->text(), Tag)) {
        NomeStile->setFocus();
        return;
    }
    // The boxes are checked again: a value typed and not left would otherwise pass.
    if (!AltezzaExit() || !LarghezzaExit())
        return;
    done(kModaleOk);
}

InfoStile TFinNuovoModificaStile::Stile() const
{
    InfoStile s;
    s.Nome = NomeStile->text().trimmed();
    s.Fonte = FonteScelta(ctx_, rigaScelta(ElencoFontiVetto), rigaScelta(ElencoFontiWin));
    s.HTesto = LeggiAltezzaTesto(Altezza->text()).value_or(0);
    s.LTesto = LeggiFattoreLarghezza(Larghezza->text()).value_or(1);
    return s;
}

TFinImpostaStileFonte::TFinImpostaStileFonte(ContestoDisegno &ctx, TFinNuovoModificaStile &dialogo, QWidget *parent)
    : QDialog(parent), ctx_(ctx), dialogo_(dialogo)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Stile Del Testo")));
    auto *l = new QVBoxLayout(this);
    Intestazione = new QLabel(this);
    Intestazione->setFont(FonteColonne());
    ElencoStili = new QListWidget(this);
    ElencoStili->setFont(FonteColonne());
    ElencoStili->setMinimumWidth(QFontMetrics(FonteColonne()).horizontalAdvance(QString(56, QLatin1Char('M'))));
    StileCorrente = new QLabel(this);
    l->addWidget(Intestazione);
    l->addWidget(ElencoStili);
    l->addWidget(StileCorrente);
    auto *pulsanti = new QHBoxLayout;
    AggiungiButton = PulsanteTesto("Aggiungi", this);
    ModificaButton = PulsanteTesto("Modifica", this);
    OkButton = PulsanteTesto("Ok", this);
    OkButton->setDefault(true);
    AnnullaButton = PulsanteTesto("Annulla", this);
    for (QPushButton *b : {AggiungiButton, ModificaButton, OkButton, AnnullaButton})
        pulsanti->addWidget(b);
    l->addLayout(pulsanti);
    connect(ElencoStili, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { ElencoStiliClick(ElencoStili->row(i)); });
    connect(AggiungiButton, &QPushButton::clicked, this, &TFinImpostaStileFonte::AggiungiButtonClick);
    connect(ModificaButton, &QPushButton::clicked, this, &TFinImpostaStileFonte::ModificaButtonClick);
    connect(OkButton, &QPushButton::clicked, this, [this] { done(kModaleOk); });
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
}

void TFinImpostaStileFonte::FormShow()
{
    Intestazione->setText(IntestazioneStili());
    ElencoStili->clear();
    for (const InfoStile &s : ctx_.ListaStiliTesto)
        ElencoStili->addItem(RigaStile(ctx_, s));
    if (Tag >= 0 && Tag < ElencoStili->count()) {
        ElencoStili->setCurrentRow(Tag);
        StileCorrente->setText(AssegnaTesto(QStringLiteral("Stile corrente: %1")).arg(ctx_.ListaStiliTesto[std::size_t(Tag)].Nome));
    }
}

void TFinImpostaStileFonte::ElencoStiliClick(int riga)
{
    if (riga < 0 || riga >= int(ctx_.ListaStiliTesto.size()))
        return;
    Tag = riga;
    ElencoStili->setCurrentRow(riga);
    StileCorrente->setText(AssegnaTesto(QStringLiteral("Stile corrente: %1")).arg(ctx_.ListaStiliTesto[std::size_t(riga)].Nome));
}

void TFinImpostaStileFonte::AggiungiButtonClick()
{
    dialogo_.Prepara(-1);
    dialogo_.FormShow();
    if (EseguiModale(dialogo_) != kModaleOk)
        return;
    const InfoStile s = dialogo_.Stile();
    ctx_.ListaStiliTesto.push_back(s);
    ElencoStili->addItem(RigaStile(ctx_, s));
    if (Tag >= 0 && Tag < ElencoStili->count())
        ElencoStili->setCurrentRow(Tag);
}

void TFinImpostaStileFonte::ModificaButtonClick()
{
    if (Tag < 0 || Tag >= int(ctx_.ListaStiliTesto.size()))
        return;
    dialogo_.Prepara(Tag);
    dialogo_.FormShow();
    if (EseguiModale(dialogo_) != kModaleOk)
        return;
    ctx_.ListaStiliTesto[std::size_t(Tag)] = dialogo_.Stile();
    ElencoStili->item(Tag)->setText(RigaStile(ctx_, ctx_.ListaStiliTesto[std::size_t(Tag)]));
}

std::optional<int> ScegliStileTesto(ContestoDisegno &ctx, int stile, QWidget *parent)
{
    TFinNuovoModificaStile dialogo(ctx, parent);
    TFinImpostaStileFonte lista(ctx, dialogo, parent);
    lista.Tag = stile;
    lista.FormShow();
    if (EseguiModale(lista) != kModaleOk)
        return std::nullopt;
    return lista.Tag;
}

}  // namespace cad
