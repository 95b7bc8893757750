#include "cad/commands/convenzioni_comandi.h"

#include "cad/base/testi.h"
#include "cad/draw/griglia.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/ucs.h"

#include <algorithm>

namespace cad {

QString AssiCoordinate(const ContestoDisegno &ctx)
{
    return ctx.Impostazioni.AsseNordPrima != 0 ? QStringLiteral("(n,e,q)") : QStringLiteral("(e,n,q)");
}

double QuotaPredefinita(const ContestoDisegno &ctx)
{
    const ParametriUcs &u = ctx.Impostazioni.Ucs;
    return ctx.Impostazioni.QuotaDefault + (u.Attivo ? u.zOrigine : 0);
}

Punto3D AgganciaPuntoCliccato(const ContestoDisegno &ctx, Punto3D p, int passoSnap, const FunzioneOsnap &osnap,
                              std::optional<double> quotaSenzaSnap)
{
    if (osnap) {
        double e = p.Est, n = p.Nord, q = p.Quota;
        if (osnap(passoSnap, e, n, q, p.Est, p.Nord))
            return {e, n, q};
        p.Quota = quotaSenzaSnap.value_or(QuotaPredefinita(ctx));
    } else if (quotaSenzaSnap) {
        p.Quota = *quotaSenzaSnap;
    }
    return p;
}

Punto3D PuntoCliccato(const ContestoDisegno &ctx, int x, int y, int passoSnap, const FunzioneOsnap &osnap)
{
    const Punto3D p{ctx.Vista.SchermoXAEst(x), ctx.Vista.SchermoYANord(y), QuotaPredefinita(ctx)};
    return AgganciaPuntoCliccato(ctx, p, passoSnap, osnap);
}

std::optional<Punto3D> PuntoDigitato(const ContestoDisegno &ctx, const QString &testo, Punto3D *comeDigitato)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    const QString t = testo.trimmed();
    const auto e = LeggiEstDigitato(imp, t), n = LeggiNordDigitato(imp, t), q = LeggiQuotaDigitata(imp, t);
    if (!e || !n || !q)
        return std::nullopt;
    if (comeDigitato)
        *comeDigitato = {*e, *n, *q};
    return Punto3D{TrasformaEstUcs(imp.Ucs, imp.Angoli, 1, *e, *n), TrasformaNordUcs(imp.Ucs, imp.Angoli, 1, *e, *n),
                   TrasformaQuotaUcs(imp.Ucs, 1, *q)};
}

Punto3D PuntoLungoNordUtente(const ImpostazioniCAD &imp, const Punto3D &p, double distanza)
{
    const double e = TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, p.Est, p.Nord);
    const double n = TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, p.Est, p.Nord) + distanza;
    return {TrasformaEstUcs(imp.Ucs, imp.Angoli, 1, e, n), TrasformaNordUcs(imp.Ucs, imp.Angoli, 1, e, n), p.Quota};
}

Punto3D PuntoUtente(const ContestoDisegno &ctx, const Punto3D &p)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    return {TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, p.Est, p.Nord), TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, p.Est, p.Nord),
            TrasformaQuotaUcs(imp.Ucs, 0, p.Quota)};
}

void EcoPuntoMondo(ContestoDisegno &ctx, const Punto3D &p)
{
    const Punto3D u = PuntoUtente(ctx, p);
    ScriviCoordinateMessaggio(ctx, u.Est, u.Nord, u.Quota);
}

int CursoreSnapComando(const ContestoDisegno &ctx)
{
    return ctx.Osnap.Modi != 0 ? 1 + std::clamp(ctx.Osnap.DimensioneRicerca, 0, 2) : 1;
}

void ElasticoLineaComando(Bersaglio &b)
{
    const DatiComando &c = b.Ctx.Comando;
    DisegnaSegmento(b, PennaInverti, tipo_linea::Continua, b.Ctx.LayerCorrente, 0, c.PuntoCursore.Est, c.PuntoCursore.Nord,
                    c.PrimoPunto.Est, c.PrimoPunto.Nord);
}

void ElasticoRettangoloComando(Bersaglio &b)
{
    const StatoVista &v = b.Ctx.Vista;
    const DatiComando &c = b.Ctx.Comando;
    DisegnaRettangoloSelezione(b, int(v.EstASchermoX(c.PrimoPunto.Est)), int(v.NordASchermoY(c.PrimoPunto.Nord)),
                               int(v.EstASchermoX(c.PuntoCursore.Est)), int(v.NordASchermoY(c.PuntoCursore.Nord)), 2);
}

QString TestoFisso(double v, int decimali) { return TogliSpazi(QString::number(v, 'f', decimali)); }

}  // namespace cad
