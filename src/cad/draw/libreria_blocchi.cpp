/*
 * Manages the block definitions in ctx.ListaBlocchi, a flat list where a head record opens a
 * definition and the records up to the next head belong to it. Renaming and deleting look at the
 * drawing's entities and also at kept records, whose DXF pairs name a block by text. Purging
 * repeats the same usage test until a pass deletes nothing. Typed insertion takes values that
 * LeggiParametriBlocco and LeggiPuntoBlocco have turned from user to world terms. The preview
 * measures a definition, fits a temporary view to it and draws with the ordinary primitives, while
 * the listings only format records.
 */
#include "cad/draw/libreria_blocchi.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"
#include "cad/base/windows1252.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/rigenerazione.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/ucs.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// In ListaBlocchi such a record opens a definition; in ListaEntita the same test finds a placed
// reference, as RinominaBlocco uses it.
bool testataBlocco(const InfoEntita &r) { return r.testata() && r.Entita == QChar(entita::Blocco); }

// A dimension or a reference kept as read names its block in its code 2.
bool conservataConBlocco(const InfoEntita &r)
{
    // The test of Conservato also protects nomeConservato and rinominaConservata, which
    // dereference it without a check of their own.
    return r.testata() && r.Entita == QChar(entita::Conservata) && r.Conservato
           && (r.Testo.compare(QLatin1String("INSERT"), Qt::CaseInsensitive) == 0
               || r.Testo.compare(QLatin1String("DIMENSION"), Qt::CaseInsensitive) == 0);
}

// The pointer leads into the record's shared pairs, so it must not outlive them. Null means that
// the record names no block.
const CoppiaDXF *nomeConservato(const InfoEntita &r)
{
    if (!conservataConBlocco(r))
        return nullptr;
    for (const CoppiaDXF &c : r.Conservato->Coppie)
        if (c.Codice == 2)
            return &c;
    return nullptr;
}

bool nominaBlocco(const InfoEntita &r, const QString &nome)
{
    const CoppiaDXF *c = nomeConservato(r);
    return c && StessoNome(c->Valore, nome);
}

// The kept pairs are shared by copies of the record: a renamed one gets pairs of its own.
void rinominaConservata(InfoEntita &r, const QString &vecchio, const QString &nuovo)
{
    // Tested before copying, so records that name other blocks go on sharing their pairs.
    if (!nominaBlocco(r, vecchio))
        return;
    auto dati = std::make_shared<DatiConservati>(*r.Conservato);
    for (CoppiaDXF &c : dati->Coppie)
        if (c.Codice == 2) {
            // Only the first code 2 changes, the same one nomeConservato reads; a later pair with
            // that code keeps its value.
            c.Valore = nuovo;
            break;
        }
    r.Conservato = std::move(dati);
}

// The kinds a definition shows in the preview.
bool inAnteprima(const InfoEntita &r)
{
    // Block heads and kept records fall to the default. Measuring and drawing both ask this
    // function, so a kind left out of the picture does not widen its extents either.
    switch (r.Entita.unicode()) {
    case entita::Arco: case entita::Cerchio: case entita::Ellisse: case entita::Faccia3D: case entita::Tratteggio:
    case entita::Linea: case entita::Polilinea: case entita::Punto: case entita::Area: case entita::Testo: return true;
    default: return false;
    }
}

QString numeroAnteprima(double v) { return QString::asprintf("%15.2f", v).trimmed(); }

}  // namespace

QStringList ElencoBlocchi(const ContestoDisegno &ctx)
{
    QStringList nomi;
    for (const auto &r : ctx.ListaBlocchi)
        if (testataBlocco(*r))
            nomi << r->Testo;
    return nomi;
}

bool BloccoUtilizzato(const ContestoDisegno &ctx, const QString &nome)
{
    // A space's block is its layout's, which its file keeps.
    if (BloccoDiSpazio(nome) || BloccoUsatoNelDisegno(ctx, nome))
        return true;
    if (std::any_of(ctx.ListaEntita.begin(), ctx.ListaEntita.end(), [&](const auto &r) { return nominaBlocco(*r, nome); }))
        return true;
    // Inside other definitions: a definition that only names itself does not keep itself.
    bool propria = false;
    // The flag set at a head holds for the records after it, up to the next head. With A
    // containing a kept INSERT of A, the record is passed over; with B containing it, A counts as
    // used.
    for (const auto &r : ctx.ListaBlocchi) {
        if (testataBlocco(*r))
            propria = StessoNome(r->Testo, nome);
        else if (!propria && nominaBlocco(*r, nome))
            return true;
    }
    return false;
}

bool RinominaBlocco(ContestoDisegno &ctx, const QString &vecchio, const QString &nuovo, const QString &descrizione)
{
    // Both names are normalised before they are compared, so renaming "porta" to " PORTA " counts
    // as the same name and changes the description alone.
    const QString v = Maiuscolo(TogliSpazi(vecchio)), n = Maiuscolo(TogliSpazi(nuovo));
    if (n.isEmpty()) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione! Il blocco deve avere un nome")));
        return false;
    }
    // The index stays good to the end of the function, since records are only edited here, not
    // added or removed.
    const int testa = CercaDefinizioneBlocco(ctx.ListaBlocchi, v);
    if (testa < 0) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione! Il blocco non è stato definito: %1")).arg(v));
        return false;
    }
    if (n != v) {
        if (CercaDefinizioneBlocco(ctx.ListaBlocchi, n) >= 0) {
            MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione! Il blocco è già stato definito: %1")).arg(n));
            return false;
        }
        // The head can change first because v is a separate copy of the old name, which the loops
        // below still need for finding the references.
        ctx.ListaBlocchi[testa]->Testo = n;
        for (auto &r : ctx.ListaEntita) {
            if (testataBlocco(*r) && StessoNome(r->Testo, v))
                r->Testo = n;
            rinominaConservata(*r, v, n);
        }
        // Heads are left out: here they are definitions, and the one concerned already has its new
        // name.
        for (auto &r : ctx.ListaBlocchi)
            if (!testataBlocco(*r))
                rinominaConservata(*r, v, n);
        ctx.DisegnoModificato = true;
    }
    ctx.ListaBlocchi[testa]->Descrizione = descrizione;
    return true;
}

bool EliminaBlocco(ContestoDisegno &ctx, const QString &nome)
{
    if (BloccoUtilizzato(ctx, nome)) {
        MostraInformazione(AssegnaTesto(
            QStringLiteral("Il blocco è usato nel disegno corrente. \nImpossibile eliminarlo finchè è utilizzato. ")));
        return false;
    }
    EliminaDefinizioneBlocco(ctx, nome);
    ctx.DisegnoModificato = true;
    return true;
}

// Ends only if EliminaDefinizioneBlocco really takes the head out of the list; a definition that
// stayed would be found unused at every pass.
int EliminaBlocchiNonUtilizzati(ContestoDisegno &ctx)
{
    int eliminati = 0;
    // A definition kept only by another one that goes is left unused: a further pass takes it.
    for (bool ancora = true; ancora;) {
        ancora = false;
        // The names are a copy, so deleting from ListaBlocchi does not disturb the iteration.
        // Usage is tested afresh for each name: if A holds the only reference to B, the order A, B
        // removes both in one pass, while B, A needs a second pass for B.
        for (const QString &nome : ElencoBlocchi(ctx)) {
            if (BloccoUtilizzato(ctx, nome))
                continue;
            EliminaDefinizioneBlocco(ctx, nome);
            ++eliminati;
            ancora = true;
        }
    }
    if (eliminati > 0)
        ctx.DisegnoModificato = true;
    return eliminati;
}

ParametriBlocco LeggiParametriBlocco(const ContestoDisegno &ctx, const QString &fsx, const QString &fsy,
                                     const QString &fsz, const QString &arot)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    ParametriBlocco p;
    p.ScalaX = ScalaEstUcs(imp.Ucs, 1, StringaAReale(fsx));
    p.ScalaY = ScalaNordUcs(imp.Ucs, 1, StringaAReale(fsy));
    p.ScalaZ = StringaAReale(fsz);
    // The typed angle is converted as a direction, which may include the user's zero direction.
    // Subtracting the conversion of 0 takes that out again, so a typed 0 leaves only what the user
    // system adds.
    p.Rotazione = TrasformaAngoloUcs(imp.Ucs, imp.Angoli, 1, ConvertiAngoloUtente(imp.Angoli, 0, StringaAReale(arot)))
                  - ConvertiAngoloUtente(imp.Angoli, 0, 0);
    return p;
}

Punto3D LeggiPuntoBlocco(const ContestoDisegno &ctx, const QString &est, const QString &nord, const QString &quota)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    // Both plan coordinates are read first because each transformed one depends on the two
    // together; the height is converted by itself.
    const double e = StringaAReale(est), n = StringaAReale(nord);
    return {TrasformaEstUcs(imp.Ucs, imp.Angoli, 1, e, n), TrasformaNordUcs(imp.Ucs, imp.Angoli, 1, e, n),
            TrasformaQuotaUcs(imp.Ucs, 1, StringaAReale(quota))};
}

int InserisciBloccoDigitato(ContestoDisegno &ctx, Bersaglio *b, const QString &nome, const Punto3D &punto,
                            const ParametriBlocco &p)
{
    const QString n = Maiuscolo(TogliSpazi(nome));
    if (n.isEmpty()) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione! Nessun blocco selezionato")));
        return -1;
    }
    const int definizione = CercaDefinizioneBlocco(ctx.ListaBlocchi, n);
    if (definizione < 0) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione! Il blocco non è stato definito: %1")).arg(n));
        return -1;
    }
    // Counted only after both checks, so a refused insertion uses up no undo group.
    const int undo = ++ctx.ContatoreUndo;
    // The reference names the block as its definition does.
    const QString &definito = ctx.ListaBlocchi[std::size_t(definizione)]->Testo;
    const int indice = CreaEntitaBlocco(ctx, ctx.ListaEntita, definito, {}, punto.Est, punto.Nord, punto.Quota, p.ScalaX,
                                        p.ScalaY, p.ScalaZ, p.Rotazione, ctx.LayerCorrente, -1, 0, 0, 0,
                                        QLatin1Char(' '), 0, kComandoInserisciBlocco, undo);
    // The drawing's only record starts the extents.
    AggiornaEstensioneBlocco(ctx, indice, int(ctx.ListaEntita.size()));
    if (b)
        DisegnaERegistra(*b, [&](Bersaglio &t) {
            DisegnaBlocco(t, n, ctx.LayerCorrente, -1, punto.Est, punto.Nord, punto.Quota, p.ScalaX, p.ScalaY, p.ScalaZ,
                          p.Rotazione, 0, false);
        });
    ctx.DisegnoModificato = true;
    return indice;
}

AnteprimaBlocco DisegnaAnteprimaBlocco(ContestoDisegno &ctx, CanvasDisegno &canvas, const QString &nome, int testa,
                                       int zoom, int zoomMassimo)
{
    AnteprimaBlocco a;
    // Painted before any check, so a missing block or an early return leaves a blank background
    // and not the previous preview.
    canvas.Riempi(ctx.Impostazioni.ColoreSfondo);
    if (TogliSpazi(nome).isEmpty())
        return a;
    const ListaRecord &l = ctx.ListaBlocchi;
    if (testa < 0)
        testa = CercaDefinizioneBlocco(l, nome);
    // A head index from the caller may be out of range or point inside a definition; either way
    // the answer is not found.
    if (testa < 0 || testa >= int(l.size()) || !testataBlocco(*l[testa]))
        return a;
    a.Trovata = true;
    a.Descrizione = l[testa]->Descrizione;

    // The primitives draw in the view of the drawing: the preview borrows it.
    const StatoVista vista = ctx.Vista;
    const double scalaPunto = ctx.Impostazioni.ScalaPunto;
    // Restores the view and the point scale on every way out, the early return below included. It
    // refers to the local copy `vista`, which must therefore be declared before it.
    struct Ripristina {
        ContestoDisegno &ctx;
        const StatoVista &vista;
        double scalaPunto;
        ~Ripristina()
        {
            ctx.Vista = vista;
            ctx.Impostazioni.ScalaPunto = scalaPunto;
        }
    } ripristina{ctx, vista, scalaPunto};

    // One past the definition's last record: the next head, or the end of the list.
    int fine = testa + 1;
    while (fine < int(l.size()) && !testataBlocco(*l[fine]))
        ++fine;
    // Emptied so that the measure covers this definition alone, without the extents of the
    // drawing.
    ctx.Vista.EstensioneDisegno = Estensione();
    for (int i = testa + 1; i < fine; ++i) {
        if (!l[i]->testata() || !inAnteprima(*l[i]))
            continue;
        // The call answers the last record it consumed, so an entity of several records is counted
        // once. The running count is 1 for the first entity, which starts the extents.
        i = AggiornaEstensioneEntita(ctx, i, ++a.Entita, l, false);
    }
    const Estensione e = a.Estensioni = ctx.Vista.EstensioneDisegno;
    a.Dati = AssegnaTesto(QStringLiteral("Entita: %1 - Min(E,N): (%2,%3) - Max(E,N):(%4,%5)"))
                 .arg(a.Entita)
                 .arg(numeroAnteprima(e.MinEst), numeroAnteprima(e.MinNord), numeroAnteprima(e.MaxEst),
                      numeroAnteprima(e.MaxNord));
    const int larghezza = canvas.Larghezza(), altezza = canvas.Altezza();
    // Trovata, Descrizione and Dati are already filled here, so a definition with nothing to draw
    // is still reported as found.
    if (a.Entita == 0 || larghezza <= 0 || altezza <= 0)
        return a;

    // Fitted at the middle of the track bar, 3 % of margin, centred both ways. A block of no
    // size shows one drawing unit around it; the track bar at 0 acts as its first step.
    const double meta = std::max(zoomMassimo, 2) / 2.0;
    // With a maximum of 100 the middle is 50: zoom 50 gives 1, zoom 25 gives 0.5 and a picture
    // twice as large, zoom 100 gives 2 and one half as large.
    const double z = std::max(zoom, 1) / meta;
    double larghezzaE = std::abs(e.MaxEst - e.MinEst), altezzaN = std::abs(e.MaxNord - e.MinNord);
    // Both sizes must vanish: a horizontal line has no height but is still fitted by its width.
    if (larghezzaE < ctx.TolleranzaGeometrica && altezzaN < ctx.TolleranzaGeometrica)
        larghezzaE = altezzaN = 1;
    // Drawing units per pixel; the larger ratio makes both directions fit. A block of 200 x 50 on
    // a canvas of 400 x 300 at z = 1 gives max(0.5, 0.167) * 1.03 = 0.515.
    const double pixel = std::max(larghezzaE / larghezza, altezzaN / altezza) * z * 1.03;
    StatoVista &v = ctx.Vista;
    v.ScalaVista = pixel;
    // Half the visible width back from the centre: for east 0 to 200 in that example, 100 - 400 *
    // 0.515 / 2 = -3, so the view runs from -3 to 203.
    v.MinimoEstVista = (e.MinEst + e.MaxEst) / 2 - larghezza * pixel / 2;
    v.MinimoNordVista = (e.MinNord + e.MaxNord) / 2 - altezza * pixel / 2;
    v.AltezzaCanvas = altezza;
    v.LarghezzaCanvas = larghezza;
    ctx.Impostazioni.ScalaPunto = 5;

    Bersaglio b{ctx, &canvas};
    for (int i = testa + 1; i < fine; ++i) {
        const InfoEntita &r = *l[i];
        // Frozen entities are not drawn, though they were counted and measured above.
        if (!r.testata() || r.Congelato != 0 || !inAnteprima(r))
            continue;
        i = DisegnaEntita(b, l, i);
    }
    return a;
}

QString RigaElencoEntita(const InfoEntita &r)
{
    QString riga = QString(r.Tipo) + QLatin1Char(' ') + QString(r.Entita) + QLatin1Char(' ')
                   + QString::asprintf("%7lld", static_cast<long long>(r.Layer)) + QLatin1Char(' ');
    QStringList valori;
    // Pads on the left: 1.5 becomes ten blanks and "1.500". Longer numbers are not cut and push
    // the columns after them to the right.
    const auto numeri = [&](std::initializer_list<double> v) {
        for (double x : v)
            valori << QString::asprintf("%15.3f", x);
    };
    switch (r.Entita.unicode()) {
    case entita::Arco: numeri({r.Est1, r.Nord1, r.Ang1, r.Ang2}); break;
    case entita::Cerchio: case entita::Faccia3D: case entita::Linea: case entita::Area:
        numeri({r.Est1, r.Nord1, r.Est2, r.Nord2});
        break;
    case entita::Ellisse: numeri({r.Est1, r.Nord1, r.Est2, r.Nord2, r.Val1, r.Ang1, r.Ang2}); break;
    case entita::Blocco: case entita::Testo:
        numeri({r.Est1, r.Nord1});
        valori << Maiuscolo(TogliSpazi(r.Testo));
        break;
    case entita::Polilinea: case entita::Punto: numeri({r.Est1, r.Nord1}); break;
    // Other letters list no values: their line is the prefix alone, with its closing blank.
    default: break;
    }
    return riga + valori.join(QLatin1Char(' '));
}

QByteArray TestoElencoEntita(const ListaRecord &lista)
{
    QByteArray testo;
    // Goes through all records, not only the heads, so a line's position in the text matches the
    // record's index in the list.
    for (const auto &r : lista) {
        testo += aWindows1252(RigaElencoEntita(*r));
        testo += "\r\n";
    }
    return testo;
}

}  // namespace cad
