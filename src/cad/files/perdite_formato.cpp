#include "cad/files/perdite_formato.h"

#include "cad/base/liste_disegno.h"
#include "cad/base/messaggi.h"
#include "cad/base/testi.h"
#include "cad/base/tratteggi.h"
#include "cad/files/colori_dxf.h"

#include <algorithm>
#include <cmath>

namespace cad {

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

namespace {

struct Contenuto {
    bool testi = false, testiPiuRighe = false, punti = false, tratteggi = false, aree = false, facce = false;
    bool facceConMotivo = false, polilinee = false, polilineeChiuse = false, quoteDiverse = false;
    bool blocchi = false, quote = false, coloriFuoriTavolozza = false, colori = false, entita = false;
    bool stiliDiversi = false;
    QStringList tipiR13;  // kinds kept as read that came with R13
};

Contenuto contenuto(const ContestoDisegno &ctx)
{
    Contenuto c;
    const ListaRecord &l = ctx.ListaEntita;
    for (int i = 0; i < int(l.size()); ++i) {
        const InfoEntita &r = *l[i];
        if (r.Colore >= 0) {
            c.colori = true;
            c.coloriFuoriTavolozza = c.coloriFuoriTavolozza || ColoreDaIndiceDXF(IndiceDXFDaColore(r.Colore)) != r.Colore;
        }
        if (!r.testata())
            continue;
        c.entita = true;
        switch (r.Entita.unicode()) {
        case entita::Testo:
            c.testi = true;
            c.testiPiuRighe = c.testiPiuRighe || r.Testo.contains(QLatin1Char('\n'));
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
            const int ultimo = UltimoRecordEntita(l, i);
            for (int k = i + 1; k <= ultimo; ++k)
                c.quoteDiverse = c.quoteDiverse || std::fabs(l[k]->Quota1 - l[i + 1]->Quota1) > kTolleranzaGeometrica;
            break;
        }
        case entita::Blocco: c.blocchi = true; break;
        case entita::Conservata:
            if (r.Testo.compare(QLatin1String("DIMENSION"), Qt::CaseInsensitive) == 0)
                c.quote = true;
            else if (r.Testo.compare(QLatin1String("INSERT"), Qt::CaseInsensitive) == 0)
                c.blocchi = true;
            if (!TipoPrimaDiR13(r.Testo) && !c.tipiR13.contains(r.Testo.toUpper()))
                c.tipiR13 << r.Testo.toUpper();
            break;
        default: break;
        }
    }
    return c;
}

QString t(const char *testo) { return AssegnaTesto(QString::fromUtf8(testo)); }

}  // namespace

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
    if (c.punti && f.Punti != 0)
        p << (f.Punti == 3 ? t("i punti") : t("i punti (scritti come croci di linee)"));
    if (c.tratteggi && f.Tratteggi != 0)
        p << (f.Tratteggi == 1 ? t("i tratteggi") : t("i tratteggi (scritti come linee del motivo)"));
    if (c.aree && f.Area != 0)
        p << (f.Area == 1   ? t("le aree")
              : f.Area == 2 ? t("le aree (scritte come polilinee, senza riempimento)")
                            : t("le aree (scritte come linee, senza riempimento)"));
    if (c.colori && f.Colori != 0) {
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
    if (!c.tipiR13.isEmpty() && formaR12)
        p << t("le entità %1, che la versione non prevede").arg(c.tipiR13.join(QStringLiteral(", ")));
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
    if (decimali < ctx.Impostazioni.DecimaliCoordinate)
        p << t("la precisione delle coordinate (%1 decimali invece di %2)")
                 .arg(decimali)
                 .arg(ctx.Impostazioni.DecimaliCoordinate);
    return p;
}

QStringList OltreLaVersione(const ContestoDisegno &ctx, int versione)
{
    if (versione >= 3)
        return {};
    const Contenuto c = contenuto(ctx);
    QStringList p;
    if (c.testiPiuRighe)
        p << t("testi su più righe");
    if (!c.tipiR13.isEmpty())
        p << t("entità %1").arg(c.tipiR13.join(QStringLiteral(", ")));
    return p;
}

int VersioneScritta(const ContestoDisegno &ctx, const FormatoDXF &formato)
{
    return formato.AcadVer == 0 && !OltreLaVersione(ctx, 0).isEmpty() ? 5 : formato.AcadVer;
}

QString DomandaPerdite(const QStringList &perdite)
{
    if (perdite.isEmpty())
        return {};
    return t("Il formato scelto non conserva:\n- %1\n\nSalvare comunque?").arg(perdite.join(QStringLiteral("\n- ")));
}

}  // namespace cad
