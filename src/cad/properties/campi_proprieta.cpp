/*
 * Carries values from the drawing's records to the text boxes of the property windows and back. On
 * the way out a world value is converted to the user system, then CampoDa stores it beside its
 * rounded text. On the way in Letto chooses between the typed number and the stored one, and the
 * result is converted back to world. Layer, line type, colour and frozen flag travel separately
 * through CampiComuni.
 */
#include "cad/properties/campi_proprieta.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/ucs.h"

#include <algorithm>

namespace cad {

// A box filled with 12.3456 and showing "12.35" still gives 12.3456 until its text changes. The
// final dereference relies on ValoreValido having parsed the same text.
double CampoNumero::Letto(RegolaCampo regola) const
{
    if (!Toccato() || !ValoreValido(Testo, regola))
        return Esatto;
    return *ConvertiReale(Testo);
}

QString TestoNumero(double valore, int decimali)
{
    QString t = QString::number(valore, 'f', std::clamp(decimali, 0, 20)).trimmed();
    // With 2 decimals -0.004 prints as "-0.00" and loses its sign, while -0.01 keeps it. The
    // fallback 1 leaves text that does not parse unchanged.
    if (t.startsWith(QLatin1Char('-')) && ConvertiReale(t).value_or(1) == 0)
        t.remove(0, 1);  // no "-0.00"
    return t;
}

CampoNumero CampoDa(double valore, int decimali)
{
    CampoNumero c;
    c.Esatto = valore;
    c.Mostrato = TestoNumero(valore, decimali);
    c.Testo = c.Mostrato;
    return c;
}

bool ValoreValido(const QString &testo, RegolaCampo regola)
{
    const std::optional<double> v = ConvertiReale(testo);
    if (!v)
        return false;
    switch (regola) {
    case RegolaCampo::Positivo: return *v > 0;
    case RegolaCampo::NonZero: return *v != 0;
    case RegolaCampo::Qualsiasi: break;
    }
    return true;
}

CampiPunto PuntoInUcs(const ContestoDisegno &ctx, double est, double nord, double quota)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    const int d = imp.DecimaliCoordinate;
    return {CampoDa(TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, est, nord), d),
            CampoDa(TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, est, nord), d),
            CampoDa(TrasformaQuotaUcs(imp.Ucs, 0, quota), d)};
}

Punto3D PuntoUtente(const CampiPunto &campi) { return {campi.Est.Letto(), campi.Nord.Letto(), campi.Quota.Letto()}; }

void PuntoDaUcs(const ContestoDisegno &ctx, const CampiPunto &campi, double &est, double &nord, double &quota)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    // East and north go back as a pair, since under a rotation each world coordinate depends on
    // both boxes. If just one was edited, the other enters with its exact value, not its rounded
    // text.
    if (campi.Est.Toccato() || campi.Nord.Toccato()) {
        const double e = campi.Est.Letto(), n = campi.Nord.Letto();
        est = TrasformaEstUcs(imp.Ucs, imp.Angoli, 1, e, n);
        nord = TrasformaNordUcs(imp.Ucs, imp.Angoli, 1, e, n);
    }
    if (campi.Quota.Toccato())
        quota = TrasformaQuotaUcs(imp.Ucs, 1, campi.Quota.Letto());
}

double AngoloUtente(const ContestoDisegno &ctx, double angolo)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    // The rotation is removed in radians first and the unit changed last; AngoloMondo runs the two
    // steps in the opposite order.
    return ConvertiAngoloUtente(imp.Angoli, 1, TrasformaAngoloUcs(imp.Ucs, imp.Angoli, 0, angolo));
}

double AngoloMondo(const ContestoDisegno &ctx, double utente)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    return TrasformaAngoloUcs(imp.Ucs, imp.Angoli, 1, ConvertiAngoloUtente(imp.Angoli, 0, utente));
}

double AngoloInUnita(const ContestoDisegno &ctx, double radianti)
{
    return ConvertiAngoloUtente(ctx.Impostazioni.Angoli, 1, radianti);
}

QString TestoAngolo(const ContestoDisegno &ctx, double radianti)
{
    return TestoNumero(AngoloInUnita(ctx, radianti), ctx.Impostazioni.DecimaliAngoli);
}

QString TestoLunghezza(const ContestoDisegno &ctx, double valore)
{
    return TestoNumero(valore, ctx.Impostazioni.DecimaliCoordinate);
}

CampiComuni ComuniDa(const InfoEntita &r)
{
    CampiComuni c;
    c.Layer = int(r.Layer);
    // Shifted by one so that a record's -1 becomes item 0 of the box; ApplicaComuni subtracts it
    // again.
    c.TipoLinea = int(r.TipoLinea + 1);
    c.Colore = r.Colore;
    c.Congelato = r.Congelato == 1;
    c.Gestore = QStringLiteral("$") + QString::number(quint64(r.Gestore), 16).toUpper();
    return c;
}

// A negative layer or line-type item leaves the record's own value in place, whereas colour and
// frozen flag are written on each call.
void ApplicaComuni(const CampiComuni &c, InfoEntita &r, bool conTipoLinea)
{
    if (c.Layer >= 0)
        r.Layer = c.Layer;
    if (conTipoLinea && c.TipoLinea >= 0)
        r.TipoLinea = c.TipoLinea - 1;
    r.Colore = c.Colore;
    r.Congelato = c.Congelato ? 1 : 0;
}

QString DidascaliaProprieta(const QString &parola, int posizione, int selezionati, QChar top)
{
    // A blank stands in for a missing "*", so the caption keeps its length.
    return AssegnaTesto(parola) + QStringLiteral(" (") + QString::number(posizione) + QLatin1Char('/') +
           QString::number(selezionati) + QStringLiteral(") ") +
           (top == QLatin1Char('*') ? QStringLiteral("*") : QStringLiteral(" "));
}

}  // namespace cad
