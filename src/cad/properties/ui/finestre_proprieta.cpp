#include "cad/properties/ui/finestre_proprieta.h"

#include "cad/base/messaggi.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/finestre_stile_testo.h"
#include "cad/properties/ui/pulsante_colore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace cad {

namespace {
QString testo(const char *t) { return AssegnaTesto(QString::fromUtf8(t)); }
}  // namespace

FinestraProprieta::FinestraProprieta(const ContestoDisegno &ctx, bool conTipoLinea, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx)
{
    auto *principale = new QVBoxLayout(this);
    corpo_ = new QVBoxLayout;
    principale->addLayout(corpo_);

    auto *comuni = new QGridLayout;
    Layer = new QComboBox(this);
    Layer->setObjectName(QStringLiteral("Layer"));
    Layer->addItems(ctx.VociElencoLayer());
    comuni->addWidget(new QLabel(testo("Layer:"), this), 0, 0);
    comuni->addWidget(Layer, 0, 1);
    if (conTipoLinea) {
        Tipolinea = new QComboBox(this);
        Tipolinea->setObjectName(QStringLiteral("Tipolinea"));
        Tipolinea->addItems(ctx.VociElencoTipiLinea());
        comuni->addWidget(new QLabel(testo("Tipo linea:"), this), 1, 0);
        comuni->addWidget(Tipolinea, 1, 1);
    }
    Colore = new QToolButton(this);
    Colore->setObjectName(QStringLiteral("Colore"));
    Colore->setIconSize(QSize(20, 20));
    comuni->addWidget(new QLabel(testo("Colore:"), this), 2, 0);
    comuni->addWidget(Colore, 2, 1, Qt::AlignLeft);
    Congelato = new QCheckBox(testo("Congelato"), this);
    Congelato->setObjectName(QStringLiteral("Congelato"));
    comuni->addWidget(Congelato, 3, 0);
    LbGestore = new QLabel(this);
    LbGestore->setObjectName(QStringLiteral("LbGestore"));
    comuni->addWidget(LbGestore, 3, 1, Qt::AlignRight);
    principale->addLayout(comuni);

    auto *pulsanti = new QHBoxLayout;
    SuccessivoButton = new QPushButton(testo("Succ."), this);
    PrecedenteButton = new QPushButton(testo("Prec."), this);
    ChiudiButton = new QPushButton(testo("Chiudi"), this);
    SuccessivoButton->setObjectName(QStringLiteral("SuccessivoButton"));
    PrecedenteButton->setObjectName(QStringLiteral("PrecedenteButton"));
    ChiudiButton->setObjectName(QStringLiteral("ChiudiButton"));
    for (QPushButton *b : {SuccessivoButton, PrecedenteButton, ChiudiButton}) {
        b->setAutoDefault(false);
        pulsanti->addWidget(b);
    }
    SuccessivoButton->setDefault(true);
    principale->addLayout(pulsanti);
    connect(SuccessivoButton, &QPushButton::clicked, this, [this] { done(1); });
    connect(PrecedenteButton, &QPushButton::clicked, this, [this] { done(2); });
    connect(ChiudiButton, &QPushButton::clicked, this, [this] { done(3); });
    connect(Colore, &QToolButton::clicked, this, &FinestraProprieta::ColoreClick);
}

void FinestraProprieta::ImpostaCammino(const QString &parola, int posizione, int selezionati, QChar top)
{
    setWindowTitle(DidascaliaProprieta(parola, posizione, selezionati, top));
    SuccessivoButton->setEnabled(posizione < selezionati);
    PrecedenteButton->setEnabled(posizione > 1);
}

void FinestraProprieta::ImpostaComuni(const CampiComuni &c)
{
    comuni_ = c;
    Layer->setCurrentIndex(c.Layer);
    if (Tipolinea)
        Tipolinea->setCurrentIndex(c.TipoLinea);
    colore_ = c.Colore;
    Colore->setIcon(QIcon(QPixmap::fromImage(GlifoColore(colore_))));
    Congelato->setChecked(c.Congelato);
    LbGestore->setText(c.Gestore);
}

CampiComuni FinestraProprieta::LeggiComuni() const
{
    CampiComuni c = comuni_;
    c.Layer = Layer->currentIndex();
    if (Tipolinea)
        c.TipoLinea = Tipolinea->currentIndex();
    c.Colore = colore_;
    c.Congelato = Congelato->isChecked();
    return c;
}

void FinestraProprieta::ColoreClick()
{
    if (ScegliColore(colore_, true, false, this))
        Colore->setIcon(QIcon(QPixmap::fromImage(GlifoColore(colore_))));
}

QFormLayout *FinestraProprieta::gruppo(const char *titolo, QBoxLayout *dove)
{
    auto *g = new QGroupBox(testo(titolo), this);
    auto *f = new QFormLayout(g);
    (dove ? dove : corpo_)->addWidget(g);
    return f;
}

QLineEdit *FinestraProprieta::casella(QFormLayout *righe, const char *nome, const char *etichetta, RegolaCampo regola)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    righe->addRow(testo(etichetta), e);
    connect(e, &QLineEdit::editingFinished, this, [e, regola] {
        if (ValoreValido(e->text(), regola))
            return;
        MostraInformazione(testo("Valore non valido"));
        e->setFocus();
    });
    return e;
}

QLabel *FinestraProprieta::valore(QFormLayout *righe, const char *nome, const char *etichetta)
{
    auto *l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nome));
    righe->addRow(testo(etichetta), l);
    return l;
}

void FinestraProprieta::metti(QLineEdit *e, CampoNumero &c) { e->setText(c.Mostrato); }
void FinestraProprieta::leggi(const QLineEdit *e, CampoNumero &c) { c.Testo = e->text(); }

void FinestraProprieta::mettiPunto(QLineEdit *e, QLineEdit *n, QLineEdit *q, CampiPunto &p)
{
    metti(e, p.Est);
    metti(n, p.Nord);
    metti(q, p.Quota);
}

void FinestraProprieta::leggiPunto(const QLineEdit *e, const QLineEdit *n, const QLineEdit *q, CampiPunto &p) const
{
    leggi(e, p.Est);
    leggi(n, p.Nord);
    leggi(q, p.Quota);
}

// Point.

TFinInfoPunto::TFinInfoPunto(const ContestoDisegno &ctx, QWidget *parent) : FinestraProprieta(ctx, false, parent)
{
    QFormLayout *c = gruppo("Coordinate:");
    Est = casella(c, "Est", "Est:");
    Nord = casella(c, "Nord", "Nord:");
    Quota = casella(c, "Quota", "Quota:");
    StilePunto = valore(gruppo(""), "StilePunto", "Stile punto:");
}

void TFinInfoPunto::Riempi(const ProprietaPunto &p)
{
    dati_ = p;
    mettiPunto(Est, Nord, Quota, dati_.Punto);
    StilePunto->setText(p.StilePunto);
    ImpostaComuni(p.Comuni);
}

ProprietaPunto TFinInfoPunto::Leggi() const
{
    ProprietaPunto p = dati_;
    leggiPunto(Est, Nord, Quota, p.Punto);
    p.Comuni = LeggiComuni();
    return p;
}

// Line.

TFinInfoLinea::TFinInfoLinea(const ContestoDisegno &ctx, QWidget *parent) : FinestraProprieta(ctx, true, parent)
{
    auto *punti = new QHBoxLayout;
    corpo_->addLayout(punti);
    QFormLayout *p1 = gruppo("Coordinate 1° punto:", punti);
    Est1 = casella(p1, "Est1", "Est:");
    Nord1 = casella(p1, "Nord1", "Nord:");
    Quota1 = casella(p1, "Quota1", "Quota:");
    QFormLayout *p2 = gruppo("Coordinate 2° punto:", punti);
    Est2 = casella(p2, "Est2", "Est:");
    Nord2 = casella(p2, "Nord2", "Nord:");
    Quota2 = casella(p2, "Quota2", "Quota:");
    QFormLayout *m = gruppo("");
    Lunghezza2D = valore(m, "Lunghezza2D", "Lunghezza 2D:");
    Lunghezza3D = valore(m, "Lunghezza3D", "Lunghezza 3D:");
    Direzione = valore(m, "Direzione", "Direzione:");
    Inclinazione = valore(m, "Inclinazione", "Inclinazione (Zenith):");
    DEst = valore(m, "DEst", "Delta Est:");
    DNord = valore(m, "DNord", "Delta Nord:");
    DQuota = valore(m, "DQuota", "Delta Quota:");
}

void TFinInfoLinea::Riempi(const ProprietaLinea &p)
{
    dati_ = p;
    mettiPunto(Est1, Nord1, Quota1, dati_.Punto1);
    mettiPunto(Est2, Nord2, Quota2, dati_.Punto2);
    Lunghezza2D->setText(p.Lunghezza2D);
    Lunghezza3D->setText(p.Lunghezza3D);
    Direzione->setText(p.Direzione);
    Inclinazione->setText(p.Inclinazione);
    DEst->setText(p.DEst);
    DNord->setText(p.DNord);
    DQuota->setText(p.DQuota);
    ImpostaComuni(p.Comuni);
}

ProprietaLinea TFinInfoLinea::Leggi() const
{
    ProprietaLinea p = dati_;
    leggiPunto(Est1, Nord1, Quota1, p.Punto1);
    leggiPunto(Est2, Nord2, Quota2, p.Punto2);
    p.Comuni = LeggiComuni();
    return p;
}

// Circle.

TFinInfoCerchio::TFinInfoCerchio(const ContestoDisegno &ctx, QWidget *parent) : FinestraProprieta(ctx, true, parent)
{
    QFormLayout *c = gruppo("Coordinate centro:");
    Est = casella(c, "Est", "Est:");
    Nord = casella(c, "Nord", "Nord:");
    Quota = casella(c, "Quota", "Quota:");
    QFormLayout *m = gruppo("");
    Raggio = casella(m, "Raggio", "Raggio:", RegolaCampo::Positivo);
    Circonferenza = valore(m, "Circonferenza", "Circonferenza:");
    Area = valore(m, "Area", "Area:");
}

void TFinInfoCerchio::Riempi(const ProprietaCerchio &p)
{
    dati_ = p;
    mettiPunto(Est, Nord, Quota, dati_.Centro);
    metti(Raggio, dati_.Raggio);
    Circonferenza->setText(p.Circonferenza);
    Area->setText(p.Area);
    ImpostaComuni(p.Comuni);
}

ProprietaCerchio TFinInfoCerchio::Leggi() const
{
    ProprietaCerchio p = dati_;
    leggiPunto(Est, Nord, Quota, p.Centro);
    leggi(Raggio, p.Raggio);
    p.Comuni = LeggiComuni();
    return p;
}

// Arc.

TFinInfoArco::TFinInfoArco(const ContestoDisegno &ctx, QWidget *parent) : FinestraProprieta(ctx, true, parent)
{
    QFormLayout *c = gruppo("Coordinate centro:");
    EstC = casella(c, "EstC", "Est:");
    NordC = casella(c, "NordC", "Nord:");
    QuotaC = casella(c, "QuotaC", "Quota:");
    QFormLayout *m = gruppo("");
    Raggio = casella(m, "Raggio", "Raggio:", RegolaCampo::Positivo);
    AngIniz = casella(m, "AngIniz", "Angolo iniziale:");
    AngFin = casella(m, "AngFin", "Angolo finale:");
    QFormLayout *pi = gruppo("Punto iniziale:");
    Est1 = valore(pi, "Est1", "Est:");
    Nord1 = valore(pi, "Nord1", "Nord:");
    Quota1 = valore(pi, "Quota1", "Quota:");
    QFormLayout *pf = gruppo("Punto finale:");
    Est2 = valore(pf, "Est2", "Est:");
    Nord2 = valore(pf, "Nord2", "Nord:");
    Quota2 = valore(pf, "Quota2", "Quota:");
    QFormLayout *d = gruppo("");
    AngInt = valore(d, "AngInt", "Angolo interno:");
    AngEst = valore(d, "AngEst", "Angolo esterno:");
    Corda = valore(d, "Corda", "Corda:");
    Sviluppo = valore(d, "Sviluppo", "Sviluppo:");
}

void TFinInfoArco::Riempi(const ProprietaArco &p)
{
    dati_ = p;
    mettiPunto(EstC, NordC, QuotaC, dati_.Centro);
    metti(Raggio, dati_.Raggio);
    metti(AngIniz, dati_.AngIniz);
    metti(AngFin, dati_.AngFin);
    const std::pair<QLabel *, QString> etichette[] = {{Est1, p.Est1}, {Nord1, p.Nord1}, {Quota1, p.Quota1},
                                                      {Est2, p.Est2}, {Nord2, p.Nord2}, {Quota2, p.Quota2},
                                                      {AngInt, p.AngInt}, {AngEst, p.AngEst}, {Corda, p.Corda},
                                                      {Sviluppo, p.Sviluppo}};
    for (const auto &[l, t] : etichette)
        l->setText(t);
    ImpostaComuni(p.Comuni);
}

ProprietaArco TFinInfoArco::Leggi() const
{
    ProprietaArco p = dati_;
    leggiPunto(EstC, NordC, QuotaC, p.Centro);
    leggi(Raggio, p.Raggio);
    leggi(AngIniz, p.AngIniz);
    leggi(AngFin, p.AngFin);
    p.Comuni = LeggiComuni();
    return p;
}

// Text.

TFinInfoTesto::TFinInfoTesto(ContestoDisegno &ctx, QWidget *parent)
    : FinestraProprieta(ctx, false, parent), modificabile_(ctx)
{
    QFormLayout *c = gruppo("Coordinate:");
    Est = casella(c, "Est", "Est:");
    Nord = casella(c, "Nord", "Nord:");
    Quota = casella(c, "Quota", "Quota:");
    QFormLayout *m = gruppo("");
    auto *stile = new QHBoxLayout;
    Stile = new QLabel(this);
    Stile->setObjectName(QStringLiteral("Stile"));
    FonteButton = new QPushButton(testo("Stile..."), this);
    FonteButton->setObjectName(QStringLiteral("FonteButton"));
    FonteButton->setAutoDefault(false);
    stile->addWidget(Stile, 1);
    stile->addWidget(FonteButton);
    m->addRow(testo("Stile:"), stile);
    HTesto = casella(m, "HTesto", "Altezza testo:", RegolaCampo::Positivo);
    Angolo = casella(m, "Angolo", "Angolo di rotazione:");
    fdsx = casella(m, "fdsx", "Fattore di scala in larghezza:", RegolaCampo::NonZero);
    Testo = new QPlainTextEdit(this);
    Testo->setObjectName(QStringLiteral("Testo"));
    Testo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Testo->setFixedHeight(90);
    m->addRow(testo("Testo:"), Testo);
    connect(FonteButton, &QPushButton::clicked, this, &TFinInfoTesto::FonteButtonClick);
}

void TFinInfoTesto::Riempi(const ProprietaTesto &p)
{
    dati_ = p;
    mettiPunto(Est, Nord, Quota, dati_.Inserimento);
    Stile->setText(p.NomeStile);
    metti(HTesto, dati_.HTesto);
    metti(Angolo, dati_.Angolo);
    metti(fdsx, dati_.fdsx);
    Testo->setPlainText(p.Righe.join(QLatin1Char('\n')));
    ImpostaComuni(p.Comuni);
}

ProprietaTesto TFinInfoTesto::Leggi() const
{
    ProprietaTesto p = dati_;
    leggiPunto(Est, Nord, Quota, p.Inserimento);
    leggi(HTesto, p.HTesto);
    leggi(Angolo, p.Angolo);
    leggi(fdsx, p.fdsx);
    p.Righe = Testo->toPlainText().split(QLatin1Char('\n'));
    p.Comuni = LeggiComuni();
    return p;
}

void TFinInfoTesto::FonteButtonClick()
{
    if (const std::optional<int> s = ScegliStileTesto(modificabile_, dati_.Stile, this)) {
        dati_.Stile = *s;
        Stile->setText(NomeStileTesto(ctx_, *s));
    }
}

// Ellipse.

TFinInfoEllisse::TFinInfoEllisse(ContestoDisegno &ctx, QWidget *parent)
    : FinestraProprieta(ctx, true, parent), modificabile_(ctx)
{
    QFormLayout *c = gruppo("Coordinate centro:");
    EEstC = casella(c, "EEstC", "Est:");
    ENordC = casella(c, "ENordC", "Nord:");
    EQuotaC = casella(c, "EQuotaC", "Quota:");
    QFormLayout *m = gruppo("");
    ERapRaggi = casella(m, "ERapRaggi", "Rapporto raggi:", RegolaCampo::Positivo);
    ERotaz = casella(m, "ERotaz", "Rotazione assi:");
    ERaggioMag = casella(m, "ERaggioMag", "Raggio maggiore:");
    ERaggioMin = casella(m, "ERaggioMin", "Raggio minore:");
    EAngIniz = casella(m, "EAngIniz", "Angolo iniziale:");
    EAngFin = casella(m, "EAngFin", "Angolo finale:");
    QFormLayout *pi = gruppo("Punto iniziale:");
    Est1 = valore(pi, "Est1", "Est:");
    Nord1 = valore(pi, "Nord1", "Nord:");
    Quota1 = valore(pi, "Quota1", "Quota:");
    QFormLayout *pf = gruppo("Punto finale:");
    Est2 = valore(pf, "Est2", "Est:");
    Nord2 = valore(pf, "Nord2", "Nord:");
    Quota2 = valore(pf, "Quota2", "Quota:");
    QFormLayout *d = gruppo("");
    LAssMagX = valore(d, "LAssMagX", "X asse maggiore:");
    LAssMagY = valore(d, "LAssMagY", "Y asse maggiore:");
    LAssMagZ = valore(d, "LAssMagZ", "Z asse maggiore:");
    LSviluppo = valore(d, "LSviluppo", "Sviluppo:");
    LArea = valore(d, "LArea", "Area:");
    const std::pair<QLineEdit *, CampoEllisse> caselle[] = {
        {EEstC, CampoEllisse::EstC},          {ENordC, CampoEllisse::NordC},   {EQuotaC, CampoEllisse::QuotaC},
        {ERapRaggi, CampoEllisse::RapRaggi},  {ERotaz, CampoEllisse::Rotaz},   {ERaggioMag, CampoEllisse::RaggioMag},
        {ERaggioMin, CampoEllisse::RaggioMin}, {EAngIniz, CampoEllisse::AngIniz}, {EAngFin, CampoEllisse::AngFin}};
    for (const auto &[e, campo] : caselle)
        connect(e, &QLineEdit::editingFinished, this, [this, campo = campo] { esci(campo); });
}

void TFinInfoEllisse::AggiornaDatiEllisse()
{
    if (IL < 0 || IL >= int(ctx_.ListaEntita.size()))
        return;
    dati_ = cad::AggiornaDatiEllisse(ctx_, *ctx_.ListaEntita[std::size_t(IL)]);
    const std::pair<QLineEdit *, CampoNumero *> caselle[] = {
        {EEstC, &dati_.Centro.Est}, {ENordC, &dati_.Centro.Nord}, {EQuotaC, &dati_.Centro.Quota},
        {ERapRaggi, &dati_.RapRaggi}, {ERotaz, &dati_.Rotaz}, {ERaggioMag, &dati_.RaggioMag},
        {ERaggioMin, &dati_.RaggioMin}, {EAngIniz, &dati_.AngIniz}, {EAngFin, &dati_.AngFin}};
    for (const auto &[e, c] : caselle)
        metti(e, *c);
    const std::pair<QLabel *, QString> etichette[] = {
        {Est1, dati_.Est1}, {Nord1, dati_.Nord1}, {Quota1, dati_.Quota1}, {Est2, dati_.Est2},
        {Nord2, dati_.Nord2}, {Quota2, dati_.Quota2}, {LAssMagX, dati_.AssMagX}, {LAssMagY, dati_.AssMagY},
        {LAssMagZ, dati_.AssMagZ}, {LSviluppo, dati_.Sviluppo}, {LArea, dati_.Area}};
    for (const auto &[l, t] : etichette)
        l->setText(t);
    ImpostaComuni(dati_.Comuni);
}

void TFinInfoEllisse::leggiCaselle()
{
    leggiPunto(EEstC, ENordC, EQuotaC, dati_.Centro);
    leggi(ERapRaggi, dati_.RapRaggi);
    leggi(ERotaz, dati_.Rotaz);
    leggi(ERaggioMag, dati_.RaggioMag);
    leggi(ERaggioMin, dati_.RaggioMin);
    leggi(EAngIniz, dati_.AngIniz);
    leggi(EAngFin, dati_.AngFin);
}

void TFinInfoEllisse::esci(CampoEllisse campo)
{
    if (IL < 0 || IL >= int(ctx_.ListaEntita.size()))
        return;
    leggiCaselle();
    const CampiComuni comuni = LeggiComuni();
    if (!UscitaCampoEllisse(ctx_, *modificabile_.ListaEntita[std::size_t(IL)], dati_, campo))
        return;  // the box's own check has told the user
    AggiornaDatiEllisse();
    ImpostaComuni(comuni);
}

void TFinInfoEllisse::SalvaDatiEllisse()
{
    leggiCaselle();
    dati_.Comuni = LeggiComuni();
    cad::SalvaDatiEllisse(modificabile_, IL, dati_);
}

}  // namespace cad
