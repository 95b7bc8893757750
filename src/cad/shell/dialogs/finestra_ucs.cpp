/*
 * Sets the user coordinate system from a window that stays open beside the drawing, and draws its
 * axis icon. Command 509 copies the stored values into the fields. A pick hides the window, sets a
 * command state and lets the next click on the drawing fill the rotation or the origin, after
 * which the window returns. Picks change the fields alone: the settings the icon is drawn from
 * change when OK has checked all seven values, which are then saved and the drawing regenerated.
 * The command state in the shared context tells the one mouse handler which pick is running, so
 * both ways out of a pick must reset it.
 */
#include "cad/shell/dialogs/finestra_ucs.h"
#include "cad/base/cartella_utente.h"

#include "cad/base/ini_file.h"
#include "cad/shell/window/barre_utente.h"
#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/commands/convenzioni_comandi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/selection/selezione.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_modifica.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/commands/stato_comando.h"
#include "cad/shell/window/vista_disegno.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

// The title and the text go through AssegnaTesto separately and are joined afterwards, so each is
// looked up on its own and one title serves several messages.
QString testoUcs(const char *titolo, const char *testo)
{
    return AssegnaTesto(QString::fromUtf8(titolo)) + QStringLiteral(": ") + AssegnaTesto(QString::fromUtf8(testo));
}

// Fixed notation with a point whatever the locale: 12.5 with 3 decimals gives "12.500", with no
// exponent for large values.
QString fissoUcs(double v, int decimali) { return QString::number(v, 'f', decimali); }

}  // namespace

double RotazioneDaSelezione(ContestoDisegno &ctx, double est, double nord)
{
    const ListaRecord &l = ctx.ListaEntita;
    const double tol = ctx.TolleranzaGeometrica;
    for (int i = 0; i < int(l.size()); ++i) {
        const InfoEntita &r = *l[i];
        // Continuation records are passed over here, so what follows runs on the head of a
        // selected entity.
        if (!r.testata() || r.Selezionato != 1)
            continue;
        // The last record of the entity bounds the search over its sides and is also where the
        // scan resumes when the entity gives no direction.
        const int ultimo = UltimoRecordEntita(l, i);
        // Stays negative for an entity of another kind and for a polyline with fewer than two
        // vertices, which has no side to measure.
        double direzione = -1;
        if (r.Entita == QChar(entita::Linea)) {
            direzione = AngoloDirezione(r.Est1, r.Nord1, r.Est2, r.Nord2, tol);
        } else if (r.Entita == QChar(entita::Polilinea)) {
            // The side under the pick: the one nearest the picked point, with its own two ends.
            double minima = -1;
            // The vertices follow the head and side k joins record k to k + 1, hence the stop
            // before the last one: a head at 4 with vertices at 5, 6 and 7 gives the sides 5-6 and
            // 6-7.
            for (int k = i + 1; k < ultimo; ++k) {
                const InfoEntita &a = *l[k], &b = *l[k + 1];
                const double d = DistanzaPuntoSegmento(est, nord, a.Est1, a.Nord1, b.Est1, b.Nord1, tol);
                // A negative minimum means no side was measured yet, so the first is taken
                // whatever its distance. The strict comparison keeps the earlier side when two are
                // equally near, as at a shared vertex.
                if (minima < 0 || d < minima) {
                    minima = d;
                    direzione = AngoloDirezione(a.Est1, a.Nord1, b.Est1, b.Nord1, tol);
                }
            }
        }
        // Jumps to the last record of the entity; the loop's own increment then lands on the
        // record after it.
        if (direzione < 0) {
            i = ultimo;
            continue;
        }
        DeselezionaTutto(ctx, false);
        // Mode 1 turns the angle into the user's unit; DisegnaIconaUcs uses mode 0 for the
        // opposite way.
        return ConvertiAngoloUtente(ctx.Impostazioni.Angoli, 1, direzione, tol);
    }
    return -1;
}

void ScriviTestoRuotato(CanvasDisegno &canvas, int angolo, int x, const QString &testo, int y, int colore)
{
    // Arial of 10 points on a screen of 96 dots an inch.
    FonteTesto fonte;
    fonte.Nome = QStringLiteral("Arial");
    // 10 points at 96 dots an inch are 10 * 96 / 72 = 13.3 pixels, taken as 13.
    fonte.Altezza = 13;
    // The font wants tenths of a degree: 45 degrees become 450.
    fonte.Angolo = angolo * 10;
    canvas.Testo(fonte, colore, QPoint(x, y), testo);
}

void DisegnaIconaUcs(Bersaglio &b)
{
    const ContestoDisegno &ctx = b.Ctx;
    const StatoVista &v = ctx.Vista;
    // Leaves before the canvas is dereferenced below, and when the view has no positive scale to
    // place the axes with.
    if (v.ScalaVista <= 0 || !b.Canvas)
        return;
    const ParametriUcs &u = ctx.Impostazioni.Ucs;
    // Inverted on the background while the system is on, the background itself to paint it out.
    const int colore = u.Attivo ? (~ctx.Impostazioni.ColoreSfondo & 0xFFFFFF) : ctx.Impostazioni.ColoreSfondo;
    // Back from the user's unit to radians, as the sines and cosines below need.
    const double theta = ConvertiAngoloUtente(ctx.Impostazioni.Angoli, 0, u.Rotazione, ctx.TolleranzaGeometrica);
    // Rounds to the nearest pixel instead of cutting off the fraction, so both axes and their
    // letters share the same end points.
    const auto schermo = [&](double e, double n) {
        return QPoint(int(std::lround(v.EstASchermoX(e))), int(std::lround(v.NordASchermoY(n))));
    };
    const QPoint o = schermo(u.xOrigine, u.yOrigine);
    const QPoint x = schermo(u.xOrigine + 10 * u.xScala * std::cos(theta), u.yOrigine + 10 * u.xScala * std::sin(theta));
    // The y axis is the x axis turned a quarter turn anticlockwise. As cos(90° - theta) =
    // sin(theta), its end lies at (-sin(theta), cos(theta)) times 10 times the y scale: with theta
    // 30° and scale 1, 5 units west and 8.66 north of the origin.
    const double retto = std::numbers::pi / 2 - theta;
    const QPoint y = schermo(u.xOrigine - 10 * u.yScala * std::cos(retto), u.yOrigine + 10 * u.yScala * std::sin(retto));
    const Penna penna{colore, StilePenna::Continua, PennaCopia};
    b.Canvas->Linea(penna, o, x);
    b.Canvas->Linea(penna, o, y);
    // Whole degrees for the letters, which turn with the x axis: pi / 2 gives 90.
    const int gradi = int(std::lround(theta * 360 / (2 * std::numbers::pi)));
    ScriviTestoRuotato(*b.Canvas, gradi, x.x(), QStringLiteral("x"), x.y(), colore);
    ScriviTestoRuotato(*b.Canvas, gradi, y.x(), QStringLiteral("y"), y.y(), colore);
}

// ---- The window ----

TFinUcs::TFinUcs(ContestoDisegno &ctx, QWidget *parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("FinUcs"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Imposta UCS")));
    // Not modal, so the main window still takes input while this one is open.
    setModal(false);
    const auto campo = [this](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(nome));
        return e;
    };
    const auto scelta = [this](const char *nome) {
        auto *p = new QPushButton(QStringLiteral("->"), this);
        p->setObjectName(QString::fromUtf8(nome));
        p->setToolTip(AssegnaTesto(QStringLiteral("Seleziona da grafica")));
        p->setFixedWidth(30);
        return p;
    };
    // Lays out one titled group: labels in column 0, fields in column 1, the pick button beside
    // the first field. A null label leaves its cell empty, as for the rotation, and a null button
    // leaves the group without a pick, as for the scale.
    const auto gruppo = [this](const char *titolo, std::initializer_list<std::pair<const char *, QLineEdit *>> campi,
                               QPushButton *pulsante) {
        auto *g = new QGroupBox(AssegnaTesto(QString::fromUtf8(titolo)), this);
        auto *griglia = new QGridLayout(g);
        int riga = 0;
        for (const auto &[etichetta, e] : campi) {
            if (etichetta)
                griglia->addWidget(new QLabel(AssegnaTesto(QString::fromUtf8(etichetta)), g), riga, 0);
            griglia->addWidget(e, riga, 1);
            ++riga;
        }
        if (pulsante)
            griglia->addWidget(pulsante, 0, 2);
        return g;
    };
    edOrigX = campo("edOrigX");
    edOrigY = campo("edOrigY");
    edOrigZ = campo("edOrigZ");
    edRot = campo("edRot");
    edScalaX = campo("edScalaX");
    edScalaY = campo("edScalaY");
    edScalaZ = campo("edScalaZ");
    SelOrig = scelta("SelOrig");
    SelRot = scelta("SelRot");
    GruppoOrigine = gruppo("Origine", {{"Est", edOrigX}, {"Nord", edOrigY}, {"Quota", edOrigZ}}, SelOrig);
    GruppoRotazione = gruppo("Rotazione Asse X sul piano XY", {{nullptr, edRot}}, SelRot);
    GruppoScala = gruppo("Scala", {{"Est", edScalaX}, {"Nord", edScalaY}, {"Quota", edScalaZ}}, nullptr);
    OkButton = new QPushButton(AssegnaTesto(QStringLiteral("&Ok")), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    // Enter in a field presses this button.
    OkButton->setDefault(true);
    AnnullaButton = new QPushButton(AssegnaTesto(QStringLiteral("&Annulla")), this);
    AnnullaButton->setObjectName(QStringLiteral("AnnullaButton"));
    auto *colonna = new QVBoxLayout(this);
    for (QGroupBox *g : {GruppoOrigine, GruppoRotazione, GruppoScala})
        colonna->addWidget(g);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(OkButton);
    pulsanti->addWidget(AnnullaButton);
    colonna->addLayout(pulsanti);
    connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { AnnullaButtonClick(); });
    // The callback is read at the click, not at the connection, because it is assigned after this
    // constructor has run. The test matters: calling an empty std::function throws.
    connect(SelRot, &QPushButton::clicked, this, [this] {
        if (SelRotClick)
            SelRotClick();
    });
    connect(SelOrig, &QPushButton::clicked, this, [this] {
        if (SelOrigClick)
            SelOrigClick();
    });
}

// Runs at each show, including the return from a pick, so the choice of visible groups is applied
// again every time.
void TFinUcs::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFinUcs::FormShow()
{
    // Only the rotation is edited here; the hidden fields keep their values and are saved with it.
    GruppoOrigine->hide();
    GruppoScala->hide();
    GruppoRotazione->show();
    // Shrinks the window to the one group left visible; without it the space of the hidden groups
    // would remain.
    adjustSize();
}

// All the checks come before the first assignment, so a refused field leaves both the settings and
// CAD.INI untouched.
bool TFinUcs::OkButtonClick()
{
    const auto rifiuta = [](QLineEdit *e, const char *messaggio) {
        MostraInformazione(AssegnaTesto(QString::fromUtf8(messaggio)));
        e->setFocus();
        return false;
    };
    const auto numero = [](QLineEdit *e) { return ConvertiReale(e->text().trimmed()); };
    // Once this loop has passed, dereferencing these four numbers is valid; the scales get the
    // same test further down. Hidden fields are checked as well, because they are stored too.
    for (QLineEdit *e : {edOrigX, edOrigY, edOrigZ, edRot})
        if (!numero(e))
            return rifiuta(e, "Valore non valido");
    // The field itself is rewritten, so the later read stores 0 and not 400. A value such as 400.5
    // goes on to the next test and is refused.
    if (*numero(edRot) == 400)
        edRot->setText(QStringLiteral("0"));
    if (*numero(edRot) > 400)
        return rifiuta(edRot, "Inserire un valore compreso tra 0 e 400");
    for (QLineEdit *e : {edScalaX, edScalaY, edScalaZ}) {
        const auto s = numero(e);
        if (!s)
            return rifiuta(e, "Valore non valido");
        // A scale of 0 or -1 is refused, 0.001 is accepted.
        if (*s <= 0)
            return rifiuta(e, "Inserire un valore maggiore di 0");
    }
    // A reference to the live settings: the values are in force from here on, before the file is
    // written.
    ParametriUcs &u = ctx_.Impostazioni.Ucs;
    u.Rotazione = *numero(edRot);
    u.xOrigine = *numero(edOrigX);
    u.yOrigine = *numero(edOrigY);
    u.zOrigine = *numero(edOrigZ);
    u.xScala = *numero(edScalaX);
    u.yScala = *numero(edScalaY);
    u.zScala = *numero(edScalaZ);
    IniFile ini(FileUtente(ctx_.Cartelle, QStringLiteral("CAD.INI")));
    const QString sezione = QStringLiteral("UCS");
    const std::pair<const char *, double> valori[] = {{"Rotazione", u.Rotazione}, {"xOrigine", u.xOrigine},
                                                      {"yOrigine", u.yOrigine},   {"zOrigine", u.zOrigine},
                                                      {"xScala", u.xScala},       {"yScala", u.yScala},
                                                      {"zScala", u.zScala}};
    for (const auto &[chiave, valore] : valori)
        ini.writeFloat(sezione, QLatin1String(chiave), valore);
    // A failed save is only reported: the values stay in force in memory, the window closes and
    // the result is still true.
    if (QString errore; !ini.save(&errore))
        ctx_.Messaggi.ScriviMessaggio(errore);
    // Closed before the callback, so the regeneration runs with the window already gone.
    close();
    if (DopoConferma)
        DopoConferma();
    return true;
}

// Nothing has to be undone: edits live in the fields alone, and ComandoUcs fills them again from
// the settings.
void TFinUcs::AnnullaButtonClick() { close(); }

// ---- The command and its picks ----

LegameUcs::LegameUcs(TFinPrincipale &finestra) : QObject(&finestra), finestra_(finestra)
{
    // The window and this object are both children of the main window, which deletes them.
    FinUcs = new TFinUcs(finestra.Contesto(), &finestra);
    FinUcs->DopoConferma = [this] { finestra_.RigeneraDisegno(false); };
    FinUcs->SelRotClick = [this] {
        avviaScelta(kStatoRotazioneUcs, "Selezionare la linea/polilinea di riferimento");
    };
    FinUcs->SelOrigClick = [this] { avviaScelta(kStatoOrigineUcs, "Selezionare il punto di origine"); };
    // The icon comes back with every regeneration while the system is on.
    finestra.Disegno->Rigenerazione.Sopra = [](Bersaglio &b) {
        if (b.Ctx.Impostazioni.Ucs.Attivo)
            DisegnaIconaUcs(b);
    };
    // Without the event table the window and the icon are in place, but the command and the picks
    // are not registered.
    if (!finestra.Eventi)
        return;
    finestra.Eventi->RegistraComando(509, [this] { ComandoUcs(); });
    // Both states share one handler, which reads the command code at the time of the click. The
    // steps return the cross cursor once the pick has ended and 0 while it goes on.
    finestra.Eventi->Tabella().Registra(
        {kStatoRotazioneUcs, kStatoOrigineUcs},
        {[this](Bersaglio *b, int x, int y, int pulsante) {
             return finestra_.Contesto().Comando.Codice == kStatoRotazioneUcs ? PassoRotazioneUcs(x, y, pulsante, b)
                                                                              : PassoOrigineUcs(x, y, pulsante, b);
         },
         // Esc cancels the pick as the right button does.
         [this](Bersaglio *, int tasto, const QString &) { return tasto == 27 ? altroPulsante(1) : 0; },
         {}});
}

LegameUcs::~LegameUcs() = default;

// All seven fields are filled, the hidden ones too, since OK reads every one of them back. Text
// left over from a cancelled edit is overwritten.
void LegameUcs::ComandoUcs()
{
    const ImpostazioniCAD &imp = finestra_.Contesto().Impostazioni;
    const ParametriUcs &u = imp.Ucs;
    const int d = imp.DecimaliAngoli;
    const std::pair<QLineEdit *, double> campi[] = {{FinUcs->edRot, u.Rotazione},     {FinUcs->edOrigX, u.xOrigine},
                                                    {FinUcs->edOrigY, u.yOrigine},   {FinUcs->edOrigZ, u.zOrigine},
                                                    {FinUcs->edScalaX, u.xScala},    {FinUcs->edScalaY, u.yScala},
                                                    {FinUcs->edScalaZ, u.zScala}};
    for (const auto &[campo, valore] : campi)
        campo->setText(fissoUcs(valore, d));
    FinUcs->show();
    FinUcs->raise();
}

// Starts either pick; the state passed in decides the message title here and the step that will
// handle the click.
void LegameUcs::avviaScelta(int stato, const char *richiesta)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    FinUcs->hide();
    // Done before the new code is set below, so that it acts on the command that was running and
    // not on the pick about to start.
    finestra_.Disegno->Disegna([&](Bersaglio &b) { AnnullaComandoCorrente(ctx, &b); });
    // An earlier selection must go first: RotazioneDaSelezione takes the first selected entity in
    // the list, which could otherwise be an old one.
    if (ctx.ContatoreSelezione > 0) {
        DeselezionaTutto(ctx, false);
        finestra_.RigeneraDisegno(false);
    }
    ctx.Messaggi.ScriviMessaggio(testoUcs(stato == kStatoRotazioneUcs ? "IMPOSTA ROTAZIONE UCS" : "IMPOSTA ORIGINE UCS",
                                          richiesta));
    finestra_.ImpostaCursoreSe(kCursoreSelezione);
    // From here on clicks on the drawing reach the step of this state, until fineScelta sets the
    // code back to 0.
    ctx.Comando.Codice = stato;
    ctx.Comando.Passo = 0;
    finestra_.Comando->clear();
    finestra_.Comando->setFocus();
}

// Common end of a pick, completed or cancelled. It shows the window directly and not through
// ComandoUcs, which would overwrite the picked value with the stored one.
int LegameUcs::fineScelta()
{
    ContestoDisegno &ctx = finestra_.Contesto();
    ctx.Comando.Codice = 0;
    ctx.Comando.Passo = 0;
    ctx.Comando.Elastico = false;
    finestra_.Comando->clear();
    FinUcs->show();
    FinUcs->raise();
    return kCursoreCroce;
}

// Any button other than 1 returns 0 with the state untouched, so the pick goes on.
int LegameUcs::altroPulsante(int pulsante)
{
    // The right button cancels the pick and gives the window back as it was.
    if (pulsante != 1)
        return 0;
    finestra_.Contesto().Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Annullato -")));
    return fineScelta();
}

// Selects the entity under the click, then derives the angle from that same point, so on a
// polyline the side nearest the click counts.
int LegameUcs::PassoRotazioneUcs(int x, int y, int pulsante, Bersaglio *b)
{
    (void)b;
    if (pulsante != 0)
        return altroPulsante(pulsante);
    ContestoDisegno &ctx = finestra_.Contesto();
    const double e = ctx.Vista.SchermoXAEst(x), n = ctx.Vista.SchermoYANord(y);
    const ServiziSelezione s = finestra_.Selezione ? finestra_.Selezione->ServiziAggiornati() : ServiziSelezione{};
    if (SelezionaEntitaPerModo(ctx, 1, 1, 1, e, n, 0, 0, QStringLiteral("LO"), QString(), false, s) > 0) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Trovato: %1")).arg(1));
        ++ctx.ContatoreSelezione;
    }
    finestra_.Comando->clear();
    // Nothing was found: the state stays set and the user can click again.
    if (ctx.ContatoreSelezione <= 0)
        return 0;
    const double r = RotazioneDaSelezione(ctx, e, n);
    // Only the field changes; the setting follows when OK is pressed.
    FinUcs->edRot->setText(fissoUcs(r, ctx.Impostazioni.DecimaliAngoli));
    ctx.Messaggi.ScriviMessaggio(testoUcs("IMPOSTA ROTAZIONE UCS", "Rotazione impostata correttamente"));
    finestra_.RigeneraDisegno(true);
    // Brings the count in line with the selection just cleared, so that the next pick does not
    // start with a count above zero.
    ctx.ContatoreSelezione = 0;
    return fineScelta();
}

// A single left click completes this pick, since any point will do as origin.
int LegameUcs::PassoOrigineUcs(int x, int y, int pulsante, Bersaglio *b)
{
    (void)b;
    if (pulsante != 0)
        return altroPulsante(pulsante);
    ContestoDisegno &ctx = finestra_.Contesto();
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    double e = ctx.Vista.SchermoXAEst(x), n = ctx.Vista.SchermoYANord(y);
    // The click gives only east and north; the elevation starts from the default one.
    double q = QuotaPredefinita(ctx);
    // No perpendicular: there is no point to start it from.
    if (const FunzioneOsnap osnap = OsnapFinestra(finestra_))
        osnap(-1, e, n, q, e, n);
    const int d = imp.DecimaliCoordinate;
    // These fields are hidden in the window but keep the picked point, and OK stores it with the
    // rotation.
    FinUcs->edOrigX->setText(fissoUcs(e, d));
    FinUcs->edOrigY->setText(fissoUcs(n, d));
    FinUcs->edOrigZ->setText(fissoUcs(q, d));
    ctx.Messaggi.ScriviMessaggio(testoUcs("IMPOSTA ORIGINE UCS", "Punto di origine impostato correttamente"));
    return fineScelta();
}

// ---- The switch ----

void TFinPrincipale::ApplicaStatoUcs()
{
    // The table leaves the circle and arc commands out while the system is on; the items of
    // the commands not in it are greyed.
    CostruisciTabella();
    // The toolbars, where they exist, are reloaded after the table has been rebuilt, not before.
    if (BarreUtente)
        BarreUtente->CaricaBarreStrumenti();
}

}  // namespace cad
