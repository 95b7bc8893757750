/*
 * Compares what a drawing holds with what a chosen DXF form or version can keep, and phrases the
 * differences as short Italian lines for the user. One walk over the blocks and the entities fills
 * a set of flags and kind names; both the loss report for a form and the check against a version
 * start from that set, and add what they find in the layouts and the kept objects. The version
 * check in turn decides whether a file without version is raised to a numbered one, and the loss
 * list can be joined into a question. The drawing is only read here, never changed.
 */
#include "cad/files/perdite_formato.h"

#include "cad/base/liste_disegno.h"
#include "cad/base/messaggi.h"
#include "cad/base/testi.h"
#include "cad/base/tratteggi.h"
#include "cad/draw/blocchi.h"
#include "cad/files/colori_dxf.h"
#include "cad/files/righe_dxf.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace cad {

// The name is compared whole and without regard to case, so a kind missing from the table, even an
// unknown one, counts as brought by R13.
bool TipoPrimaDiR13(const QString &parola)
{
    static const char *const kTipi[] = {"LINE",   "POINT",    "CIRCLE",    "ARC",     "TRACE",  "SOLID",
                                        "TEXT",   "SHAPE",    "INSERT",    "ATTDEF",  "ATTRIB", "SEQEND",
                                        "POLYLINE", "VERTEX", "3DLINE",    "3DFACE",  "DIMENSION", "VIEWPORT"};
    for (const char *t : kTipi)
        if (parola.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool InFormaR12DaLayout(const QString &parola)
{
    for (const char *t : {"LWPOLYLINE", "MTEXT", "ELLIPSE"})
        if (parola.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool FinestraDiLayoutR13(const InfoEntita &r)
{
    // Conservato is tested before it is used below: a record without its pairs is never taken for
    // a window.
    if (r.Entita != QChar(entita::Conservata) || !r.Conservato
        || r.Testo.compare(QLatin1String("VIEWPORT"), Qt::CaseInsensitive) != 0)
        return false;
    const std::vector<CoppiaDXF> &c = r.Conservato->Coppie;
    // One 1000 pair reading MVIEW is enough to rule the record out; a window with no extended data
    // at all passes as R13's.
    return std::none_of(c.begin(), c.end(), [](const CoppiaDXF &p) {
        return p.Codice == 1000 && p.Valore.trimmed().compare(QLatin1String("MVIEW"), Qt::CaseInsensitive) == 0;
    });
}

namespace {

// The flags start false and are only ever raised, so the blocks and the entity list can be scanned
// one after the other into the same value without undoing each other.
struct Contenuto {
    bool testi = false, testiPiuRighe = false, punti = false, tratteggi = false, aree = false, facce = false;
    bool facceConMotivo = false, polilinee = false, polilineeChiuse = false, quoteDiverse = false;
    bool blocchi = false, quote = false, coloriFuoriTavolozza = false, colori = false, entita = false;
    bool stiliDiversi = false, ellissi = false, finestre = false;
    QStringList tipiR13;    // kinds kept as read that came with R13
    QStringList persiR12;   // those of them the R12 form leaves out
};

void tipoR13(Contenuto &c, const InfoEntita &r)
{
    // VIEWPORT is among the older kinds and so leaves here whatever its form; that is why R13
    // windows have the separate flag finestre.
    if (TipoPrimaDiR13(r.Testo))
        return;
    const QString tipo = r.Testo.toUpper();
    if (!c.tipiR13.contains(tipo))
        c.tipiR13 << tipo;
    // A layout's light polylines, texts and ellipses go in the forms the R12 form has.
    if (r.Conservato && r.Conservato->SpazioCarta && InFormaR12DaLayout(r.Testo)) {
        // An MTEXT on paper raises testiPiuRighe and stays out of persiR12, while the same kind in
        // the model goes into persiR12. An LWPOLYLINE on paper is noted in tipiR13 alone.
        c.testiPiuRighe = c.testiPiuRighe || tipo == QLatin1String("MTEXT");
        c.ellissi = c.ellissi || tipo == QLatin1String("ELLIPSE");
    } else if (!c.persiR12.contains(tipo)) {
        c.persiR12 << tipo;
    }
}

// What the block definitions hold that the R12 form writes otherwise or leaves out; the blocks
// of the layouts count as their layouts.
void contenutoBlocchi(const ContestoDisegno &ctx, Contenuto &c)
{
    // Holds for the records that follow a block's header until the next header: the list is flat,
    // and the order of its records is what tells which block an entity belongs to.
    bool layout = false;
    for (const auto &r : ctx.ListaBlocchi) {
        if (!r->testata())
            continue;
        if (r->Entita == QChar(entita::Blocco)) {
            layout = BloccoDiSpazio(r->Testo);
            continue;
        }
        if (layout)
            continue;
        if (r->Entita == QChar(entita::Ellisse))
            c.ellissi = true;
        else if (r->Entita == QChar(entita::Testo))
            c.testiPiuRighe = c.testiPiuRighe || r->Testo.contains(QLatin1Char('\n'));
        else if (r->Entita == QChar(entita::Conservata))
            tipoR13(c, *r);
    }
}

Contenuto contenuto(const ContestoDisegno &ctx)
{
    Contenuto c;
    // The blocks go first, so kinds met in them come before those of the entity list in the names
    // shown to the user.
    contenutoBlocchi(ctx, c);
    const ListaRecord &l = ctx.ListaEntita;
    for (int i = 0; i < int(l.size()); ++i) {
        const InfoEntita &r = *l[i];
        // Colours are looked at before the test on testata(), so that a colour carried by a
        // following record of an entity counts too. A negative value is not counted as a colour.
        if (r.Colore >= 0) {
            c.colori = true;
            // The colour is turned into a palette index and back: if another value returns, the
            // palette cannot hold it exactly.
            c.coloriFuoriTavolozza = c.coloriFuoriTavolozza || ColoreDaIndiceDXF(IndiceDXFDaColore(r.Colore)) != r.Colore;
        }
        if (!r.testata())
            continue;
        c.entita = true;
        switch (r.Entita.unicode()) {
        case entita::Testo:
            c.testi = true;
            c.testiPiuRighe = c.testiPiuRighe || r.Testo.contains(QLatin1Char('\n'));
            // TipoLinea is read according to the kind of entity: for a text it tells the style,
            // where 0 raises no flag, and for a 3D face further down it tells the fill pattern.
            c.stiliDiversi = c.stiliDiversi || r.TipoLinea > 0;
            break;
        case entita::Punto: c.punti = true; break;
        case entita::Tratteggio: c.tratteggi = true; break;
        case entita::Area: c.aree = true; break;
        case entita::Faccia3D:
            c.facce = true;
            c.facceConMotivo = c.facceConMotivo || r.TipoLinea != kNessunTratteggio;
            break;
        case entita::Polilinea: {
            c.polilinee = true;
            // The records after the header are compared in height with the first of them. Heights
            // 0, 0, 5 raise the flag; 5, 5, 5 do not, since a 2D polyline can carry one common
            // elevation. With no record after the header the loop does not run, and l[i + 1] is
            // not touched.
            const int ultimo = UltimoRecordEntita(l, i);
            for (int k = i + 1; k <= ultimo; ++k)
                c.quoteDiverse = c.quoteDiverse || std::fabs(l[k]->Quota1 - l[i + 1]->Quota1) > kTolleranzaGeometrica;
            break;
        }
        case entita::Ellisse: c.ellissi = true; break;
        case entita::Blocco: c.blocchi = true; break;
        case entita::Conservata:
            // Dimensions and inserts kept as read raise the same flags the form's block option is
            // tested against, and still go through tipoR13, which ignores them as older kinds.
            if (r.Testo.compare(QLatin1String("DIMENSION"), Qt::CaseInsensitive) == 0)
                c.quote = true;
            else if (r.Testo.compare(QLatin1String("INSERT"), Qt::CaseInsensitive) == 0)
                c.blocchi = true;
            c.finestre = c.finestre || FinestraDiLayoutR13(r);
            tipoR13(c, r);
            break;
        default: break;
        }
    }
    return c;
}

// The literals hold accented letters, hence the reading as UTF-8. Callers fill %1 and %2 on the
// result, so the text handed to AssegnaTesto stays the same whatever the drawing holds.
QString t(const char *testo) { return AssegnaTesto(QString::fromUtf8(testo)); }

bool parola(const std::vector<CoppiaDXF> &coppie, const char *nome)
{
    // The first pair of an object carries its kind; an object without pairs matches no name.
    return !coppie.empty() && coppie.front().Valore.trimmed().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

// The layouts whose entities lie in a block of their own, which only R13 and later have: those
// beyond the model and the layout whose entities are the ENTITIES section's.
QStringList layoutInBlocchi(const ContestoDisegno &ctx)
{
    // The block of each block record's handle, of those holding entities.
    QHash<std::int64_t, QString> blocchi;
    for (std::size_t i = 0; i < ctx.ListaBlocchi.size(); ++i) {
        const InfoEntita &r = *ctx.ListaBlocchi[i];
        // A block is full when the next record exists and is not another block header. With header
        // A, header B, a line, A is empty and B is full; a header ending the list is empty as
        // well.
        const bool pieno = i + 1 < ctx.ListaBlocchi.size() && !(ctx.ListaBlocchi[i + 1]->testata()
                                                                 && ctx.ListaBlocchi[i + 1]->Entita == QChar(entita::Blocco));
        if (r.testata() && r.Entita == QChar(entita::Blocco) && pieno && BloccoDiLayout(r.Testo)
            && Maiuscolo(TogliSpazi(r.Testo)) != QLatin1String("*PAPER_SPACE"))
            blocchi.insert(ctx.Conservati.GestoriTabelle.value(ChiaveGestoreTabella(QStringLiteral("BLOCK_RECORD"), r.Testo)),
                           r.Testo.trimmed());
    }
    QStringList nomi;
    for (const std::vector<CoppiaDXF> &o : ctx.Conservati.Oggetti) {
        if (!parola(o, "LAYOUT"))
            continue;
        // The block record is the 330 of the layout's own subclass, its last.
        std::int64_t record = 0;
        // Each 330 overwrites the one before, so the last wins: with owner 1A first and 2B later,
        // record ends as 2B. Pair 0 is the kind and is skipped.
        for (std::size_t i = 1; i < o.size(); ++i)
            if (o[i].Codice == 330)
                record = ConvertiGestoreDXF(o[i].Valore.toLatin1());
        // Its name is the 1 of its own subclass, after the page setup's.
        QString nome;
        // Once raised it stays raised, so a 1 met before the AcDbLayout marker is passed over and
        // the first non-empty one after it ends the loop.
        bool propria = false;
        for (std::size_t i = 1; i < o.size() && nome.isEmpty(); ++i) {
            propria = propria || (o[i].Codice == 100 && o[i].Valore == QLatin1String("AcDbLayout"));
            if (propria && o[i].Codice == 1)
                nome = o[i].Valore;
        }
        // Layouts whose record is not in the table, such as the model, are passed over. A match is
        // erased so that the leftovers are just the blocks no LAYOUT object claimed.
        if (const auto b = blocchi.constFind(record); b != blocchi.constEnd()) {
            nomi << (nome.isEmpty() ? b.value() : nome);
            blocchi.erase(b);
        }
    }
    // The unclaimed blocks are still reported, by block name; their order is that of the hash and
    // is not to be relied on.
    nomi << blocchi.values();
    return nomi;
}

// The kinds of the objects of the file that the form does not write; with `tutti` all of them,
// else those beyond the ones every file of R13 and later has (dictionaries, styles, layouts and
// image definitions, which go with their entities).
QStringList oggetti(const ContestoDisegno &ctx, bool tutti)
{
    // Names are matched exactly against the upper-cased kind, so a new entry must be in capitals.
    static const char *const kDiOgniFile[] = {
        "DICTIONARY", "ACDBDICTIONARYWDFLT", "ACDBPLACEHOLDER", "DICTIONARYVAR", "LAYOUT", "PLOTSETTINGS",
        "MLINESTYLE", "MATERIAL", "MLEADERSTYLE", "TABLESTYLE", "VISUALSTYLE", "SCALE", "CELLSTYLEMAP",
        "RASTERVARIABLES", "WIPEOUTVARIABLES", "IMAGEDEF", "IMAGEDEF_REACTOR", "SUN"};
    QStringList tipi;
    for (const std::vector<CoppiaDXF> &o : ctx.Conservati.Oggetti) {
        const QString tipo = o.empty() ? QString() : o.front().Valore.trimmed().toUpper();
        const bool comune = std::any_of(std::begin(kDiOgniFile), std::end(kDiOgniFile),
                                        [&tipo](const char *k) { return tipo == QLatin1String(k); });
        // With two GROUP objects and a DICTIONARY, the result is GROUP alone, or both kinds once
        // each when `tutti` is set.
        if (!tipo.isEmpty() && (tutti || !comune) && !tipi.contains(tipo))
            tipi << tipo;
    }
    return tipi;
}

// The line types written back as read that draw shapes or texts along the line (an element
// whose type flags, its group 74, are not 0): R13 brought them.
QStringList tipiLineaComplessi(const ContestoDisegno &ctx)
{
    // A flag value that cannot be read as a number counts as 0, that is, as a plain dash.
    const auto complesso = [](const CoppiaDXF &c) {
        return c.Codice == 74 && ConvertiInteroDXF(c.Valore.trimmed().toLatin1()).value_or(0) != 0;
    };
    QStringList nomi;
    // A type for which TipoLineaComeLetto gives no pairs is left out, having nothing to examine.
    for (const DefinizioneTipoLinea &tipo : ctx.ListaTipiLinea)
        if (const auto *letto = ctx.Conservati.TipoLineaComeLetto(tipo);
            letto && std::any_of(letto->Coppie.begin(), letto->Coppie.end(), complesso))
            nomi << tipo.Nome;
    return nomi;
}

}  // namespace

// A line is generally added when the drawing holds something and the form's option for it is not
// the one that keeps it; the order of the tests is the order the user reads.
QStringList PerditeFormato(const ContestoDisegno &ctx, const FormatoDXF &f, int decimali, bool soloEntita)
{
    const Contenuto c = contenuto(ctx);
    QStringList p;
    if (f.Layer == 1)
        p << t("i nomi dei layer (scritti come numeri)");
    else if (f.Layer == 2
             && std::any_of(ctx.ListaLayer.begin(), ctx.ListaLayer.end(),
                            [](const DatiLayer &l) { return NormalizzaNome(l.Nome) != l.Nome; }))
        p << t("i nomi dei layer con caratteri non ammessi dal formato");
    if (f.Fonti == 0 && c.testi && c.stiliDiversi)
        p << t("gli stili dei testi");
    // A pattern needs at least two elements; a drawing whose types have one or none loses nothing
    // when types are left out.
    const bool tipiLinea = std::any_of(ctx.ListaTipiLinea.begin(), ctx.ListaTipiLinea.end(),
                                       [](const DefinizioneTipoLinea &d) { return d.NumElementi() > 1; });
    if (f.Tipolinea == 2 && tipiLinea)
        p << t("i tipi di linea");
    else if (f.Tipolinea == 1
             && std::any_of(ctx.ListaTipiLinea.begin(), ctx.ListaTipiLinea.end(), [](const DefinizioneTipoLinea &d) {
                    return std::any_of(d.Elementi.begin(), d.Elementi.end(),
                                       [](const ElementoTipoLinea &e) { return e.Tipo == ElementoTrattoLungo; });
                }))
        p << t("i tratti lunghi dei tipi di linea (scritti come tratti semplici)");
    // Option 0 keeps the points, 3 drops them, and other values turn them into crosses. The
    // options for hatches and areas also keep at 0, but there 1 is the one that drops.
    if (c.punti && f.Punti != 0)
        p << (f.Punti == 3 ? t("i punti") : t("i punti (scritti come croci di linee)"));
    if (c.tratteggi && f.Tratteggi != 0)
        p << (f.Tratteggi == 1 ? t("i tratteggi") : t("i tratteggi (scritti come linee del motivo)"));
    if (c.aree && f.Area != 0)
        p << (f.Area == 1   ? t("le aree")
              : f.Area == 2 ? t("le aree (scritte come polilinee, senza riempimento)")
                            : t("le aree (scritte come linee, senza riempimento)"));
    if (c.colori && f.Colori != 0) {
        // Option 1 maps to the palette, so it is a loss only when some colour does not survive the
        // round trip; from 2 up any colour is lost.
        if (f.Colori == 1 && c.coloriFuoriTavolozza)
            p << t("i colori fuori dalla tavolozza (scritti col colore più vicino)");
        else if (f.Colori >= 2)
            p << t("i colori delle entità");
    }
    if (c.polilinee && f.PolilineaTipo == 1 && c.quoteDiverse)
        p << t("le quote dei vertici delle polilinee (scritte come polilinee 2D)");
    else if (c.polilinee && f.PolilineaTipo == 3)
        p << t("le polilinee (scritte come linee)");
    if (c.polilinee && f.PolilineaChiusa == 0)
        p << t("la chiusura delle polilinee chiuse");
    // A file without header is written in the R12 form.
    const bool formaR12 = VersionePrimaDiR13(f.AcadVer) || soloEntita;
    if (c.testiPiuRighe && formaR12)
        p << t("i testi su più righe (scritti come un testo per riga)");
    if (c.ellissi && formaR12)
        p << t("le ellissi (scritte come polilinee)");
    // Entities alone carry no tables, which a later line reports as a whole, and option 2 already
    // gives up the line types: in both cases this line would say the same loss twice.
    if (const QStringList complessi = tipiLineaComplessi(ctx);
        !complessi.isEmpty() && formaR12 && !soloEntita && (f.Tipolinea == 0 || f.Tipolinea == 1))
        p << t("le forme e i testi dei tipi di linea %1, che la versione non prevede (restano i tratti)")
                 .arg(complessi.join(QStringLiteral(", ")));
    // Uses persiR12 and not tipiR13: a kind on paper that has a substitute form is not named here
    // as dropped.
    if (!c.persiR12.isEmpty() && formaR12)
        p << t("le entità %1, che la versione non prevede").arg(c.persiR12.join(QStringLiteral(", ")));
    if (c.finestre && formaR12)
        p << t("le finestre dei layout (VIEWPORT), che la versione non prevede");
    if (const QStringList layout = layoutInBlocchi(ctx); !layout.isEmpty() && formaR12)
        p << t("i layout %1 e le loro entità (la versione conserva un layout solo)").arg(layout.join(QStringLiteral(", ")));
    // Without handles, or without the block records, the objects, which name one another and
    // the records by their handles, are not written.
    const bool senzaOggetti = !formaR12 && (f.Gestori != 1 || f.Blocchi != 1);
    // In the R12 form the kinds common to every newer file are not named, in a newer form without
    // objects they are: DICTIONARY and GROUP give GROUP in the first case, both in the second.
    if (const QStringList o = oggetti(ctx, senzaOggetti); !o.isEmpty() && (formaR12 || senzaOggetti))
        p << t("gli oggetti del file (%1)").arg(o.join(QStringLiteral(", ")));
    // Option 1 keeps the faces but not their pattern, so it matters only if some face has one.
    if (c.facce && f.Faccia3D >= 2)
        p << (f.Faccia3D == 2 ? t("le facce 3D (scritte come polilinee)") : t("le facce 3D (scritte come linee)"));
    else if (c.facceConMotivo && f.Faccia3D == 1)
        p << t("il riempimento delle facce 3D");
    if (f.Blocchi == 0 && c.blocchi)
        p << t("i blocchi e i loro inserimenti");
    if (f.Blocchi == 0 && c.quote)
        p << t("le quote");
    if (f.Gestori == 0 && c.entita)
        p << t("i gestori delle entità (rinumerati alla prossima lettura)");
    if (soloEntita)
        p << t("l'intestazione e le tabelle (layer, tipi di linea, stili di testo)");
    // A drawing set to 6 decimals and saved with 3 reads "3 decimali invece di 6"; as many or more
    // add no line.
    if (decimali < ctx.Impostazioni.DecimaliCoordinate)
        p << t("la precisione delle coordinate (%1 decimali invece di %2)")
                 .arg(decimali)
                 .arg(ctx.Impostazioni.DecimaliCoordinate);
    return p;
}

namespace {

// What a version before R13 cannot hold; the objects only where the file written holds them.
QStringList oltreLaVersione(const ContestoDisegno &ctx, int versione, bool conOggetti)
{
    // Codes from 3 up end here, before the drawing is scanned; 0, 1 and 2 go on.
    if (versione >= 3)
        return {};
    const Contenuto c = contenuto(ctx);
    QStringList p;
    if (c.testiPiuRighe)
        p << t("testi su più righe");
    // Here tipiR13 is the right list: a light polyline on paper has a substitute in R12 but not
    // its own form, so it is named even though PerditeFormato would not list it as dropped.
    if (!c.tipiR13.isEmpty())
        p << t("entità %1").arg(c.tipiR13.join(QStringLiteral(", ")));
    if (const QStringList layout = layoutInBlocchi(ctx); !layout.isEmpty())
        p << t("layout %1").arg(layout.join(QStringLiteral(", ")));
    // Any object counts, even the common ones left out by oggetti().
    if (conOggetti && !ctx.Conservati.Oggetti.empty())
        p << t("oggetti del file (sezione OBJECTS)");
    // A file without version is written in the program's own form, ellipses and all.
    if (VersionePrimaDiR13(versione) && c.ellissi)
        p << t("ellissi");
    return p;
}

}  // namespace

QStringList OltreLaVersione(const ContestoDisegno &ctx, int versione) { return oltreLaVersione(ctx, versione, true); }

int VersioneScritta(const ContestoDisegno &ctx, const FormatoDXF &formato)
{
    // The objects go only with handles and block records: a file without them needs no version
    // for them.
    const bool oggetti = formato.Gestori == 1 && formato.Blocchi == 1;
    // Only version 0 can change, and the drawing is scanned only then. With an MTEXT kept as read,
    // 0 becomes 5 while 1 stays 1. The program's own ellipses do not raise it, but an ELLIPSE kept
    // as read does, through tipiR13.
    return formato.AcadVer == 0 && !oltreLaVersione(ctx, 0, oggetti).isEmpty() ? 5 : formato.AcadVer;
}

QString DomandaPerdite(const QStringList &perdite)
{
    if (perdite.isEmpty())
        return {};
    // The first dash is in the text and the join supplies the others, so two losses give two
    // dashed lines.
    return t("Il formato scelto non conserva:\n- %1\n\nSalvare comunque?").arg(perdite.join(QStringLiteral("\n- ")));
}

}  // namespace cad
