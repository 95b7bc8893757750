/*
 * Fills the block reference's values from its record and the list of block definitions, and writes
 * them back at close. Rotations pass through a pair of opposite conversions, so the user reads
 * them without the zero direction. A sector press sets the rotation box in code and raises
 * AngoloDaSettore, which makes the apply store that angle as if it had been typed. The north
 * symbol also reads and writes SettoreNordCorrente, which belongs to the whole drawing.
 */
#include "cad/properties/proprieta_blocco.h"

#include "cad/draw/orientamento.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/ucs.h"

#include <array>

namespace cad {

namespace {

constexpr double kPiBlocco = kDuePi / 2;

bool orientamento(const QString &testo) { return testo.trimmed().compare(QLatin1String(kBloccoOrientamento), Qt::CaseInsensitive) == 0; }

// The rotation as the user reads it: in the user system and unit, without the zero direction.
double angoloBlocco(const ContestoDisegno &ctx, double angolo)
{
    // Subtracting what angle 0 converts to cancels the offset of the zero direction.
    // angoloMondoBlocco does the same in radians, so a change to one needs the matching change in
    // the other.
    return AngoloUtente(ctx, angolo) - ConvertiAngoloUtente(ctx.Impostazioni.Angoli, 1, 0, ctx.TolleranzaGeometrica);
}

double angoloMondoBlocco(const ContestoDisegno &ctx, double utente)
{
    return AngoloMondo(ctx, utente) - ConvertiAngoloUtente(ctx.Impostazioni.Angoli, 0, 0, ctx.TolleranzaGeometrica);
}

}  // namespace

ProprietaBlocco RiempiBlocco(const ContestoDisegno &ctx, const InfoEntita &r)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    const int dl = imp.DecimaliCoordinate;
    ProprietaBlocco p;
    const int layerNord = CercaNomeLayer(QLatin1String(kLayerOrientamento), ctx.ListaLayer);
    // Both the layer and the name must match; a drawing without that layer gives -1 and has no
    // north symbol.
    p.SimboloNord = layerNord >= 0 && r.Layer == layerNord && orientamento(r.Testo);
    // A sector not yet read from the symbol is that of its rotation.
    if (p.SimboloNord)
        p.Settore = ctx.SettoreNordCorrente >= 0 ? ctx.SettoreNordCorrente : SettoreOrientamento(r.Ang1 + kPiBlocco / 2);
    for (const auto &b : ctx.ListaBlocchi) {
        if (!b->testata() || b->Entita != QChar(entita::Blocco))
            continue;
        // The first definition with the name wins. The list's size is taken before the name is
        // appended, so it is that name's own index.
        if (p.NomeBlocco < 0 && b->Testo.trimmed().compare(r.Testo.trimmed(), Qt::CaseInsensitive) == 0)
            p.NomeBlocco = int(p.NomiBlocchi.size());
        p.NomiBlocchi << b->Testo;
    }
    p.NomeRiempito = p.NomeBlocco;
    p.Inserimento = PuntoInUcs(ctx, r.Est1, r.Nord1, r.Quota1);
    // Direction 0 converts the stored factor to the user system; the apply uses 1 for the way
    // back.
    p.Scalax = CampoDa(ScalaEstUcs(imp.Ucs, 0, r.Est2), dl);
    p.Scalay = CampoDa(ScalaNordUcs(imp.Ucs, 0, r.Nord2), dl);
    p.Scalaz = CampoDa(r.Quota2, dl);
    p.Angolo = CampoDa(angoloBlocco(ctx, r.Ang1), imp.DecimaliAngoli);
    p.Comuni = ComuniDa(r);
    return p;
}

bool ModoOrientamento(const QString &voceLayer, const QString &nomeBlocco)
{
    return orientamento(voceLayer.mid(1)) && orientamento(nomeBlocco);
}

double RotazioneSettore(int settore)
{
    // Each sector turns the symbol 45 degrees clockwise from the one before: sector 1 is -45
    // degrees, sector 2 is -90, and sector 3 is 225, the same direction as -135.
    static constexpr std::array<double, 8> kRotazioni = {0,   -kPiBlocco / 4,    -kPiBlocco / 2, 5 * kPiBlocco / 4,
                                                         kPiBlocco, 3 * kPiBlocco / 4, kPiBlocco / 2,  kPiBlocco / 4};
    return settore >= 0 && settore < 8 ? kRotazioni[std::size_t(settore)] : 0;
}

void ScegliSettore(const ContestoDisegno &ctx, ProprietaBlocco &p, int settore)
{
    p.Settore = settore;
    // The box shows the rotation with the angle decimals and keeps it exact.
    p.Angolo = CampoDa(angoloBlocco(ctx, RotazioneSettore(settore)), ctx.Impostazioni.DecimaliAngoli);
    // Without this flag ApplicaBlocco would skip the angle, because setting the box from code is
    // not typing in it.
    p.AngoloDaSettore = true;
}

void ApplicaBlocco(ContestoDisegno &ctx, const ProprietaBlocco &p, InfoEntita &r)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    PuntoDaUcs(ctx, p.Inserimento, r.Est1, r.Nord1, r.Quota1);
    // An untouched scale is not converted there and back, so the stored factor stays exactly as it
    // was.
    if (p.Scalax.Toccato())
        r.Est2 = ScalaEstUcs(imp.Ucs, 1, p.Scalax.Letto());
    if (p.Scalay.Toccato())
        r.Nord2 = ScalaNordUcs(imp.Ucs, 1, p.Scalay.Letto());
    r.Quota2 = p.Scalaz.Letto();
    if ((p.Angolo.Toccato() && ValoreValido(p.Angolo.Testo, RegolaCampo::Qualsiasi)) || p.AngoloDaSettore)
        r.Ang1 = angoloMondoBlocco(ctx, p.Angolo.Letto());
    // Compared with the item first filled in, so a reference whose name is not in the list (-1)
    // keeps its text until another block is chosen.
    if (p.NomeBlocco != p.NomeRiempito && p.NomeBlocco >= 0 && p.NomeBlocco < p.NomiBlocchi.size())
        r.Testo = p.NomiBlocchi[p.NomeBlocco];
    ApplicaComuni(p.Comuni, r, false);
    if (p.SimboloNord)
        ctx.SettoreNordCorrente = p.Settore;
}

}  // namespace cad
