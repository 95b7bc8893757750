/*
 * Turns a head record's fill fields into editable settings and back. RimpimentoDa and
 * ApplicaRiempimento are mirror steps: values pass into the user system on the way in and back to
 * the world on the way out, and a pattern the list cannot show is carried along unchanged.
 */
#include "cad/properties/proprieta_riempimento.h"

#include "cad/geometry/ucs.h"

namespace cad {

ProprietaRiempimento RiempimentoDa(const ContestoDisegno &ctx, const InfoEntita &h, bool conNessuno)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    const int dl = imp.DecimaliCoordinate;
    ProprietaRiempimento f;
    for (const DefinizioneTratteggio &t : ctx.ListaTratteggi)
        f.NomiTratteggi << t.Nome;
    f.TipoLinea = h.TipoLinea;
    f.TrattNessuno = conNessuno && h.TipoLinea == kNessunTratteggio;
    f.TrattPieno = h.TipoLinea == kTratteggioPieno;
    // With none or solid ticked the first pattern is preset, ready for when the box is enabled
    // again.
    if (!f.TratteggioAbilitato())
        f.Tratteggio = f.NomiTratteggi.isEmpty() ? -1 : 0;
    else if (h.TipoLinea >= 0 && h.TipoLinea < f.NomiTratteggi.size())
        f.Tratteggio = int(h.TipoLinea);
    f.Rotazione = CampoDa(AngoloUtente(ctx, h.Ang1), imp.DecimaliAngoli);
    f.SpostX = CampoDa(ScalaEstUcs(imp.Ucs, 0, h.Est1), dl);
    f.SpostY = CampoDa(ScalaNordUcs(imp.Ucs, 0, h.Nord1), dl);
    f.ScalaAuto = h.Val1 == kScalaTratteggioAutomatica;
    // A disabled automatic box offers 1 should the user untick it.
    f.Scala = CampoDa(f.ScalaAuto ? 1.0 : h.Val1, dl);
    return f;
}

void ApplicaRiempimento(const ContestoDisegno &ctx, const ProprietaRiempimento &f, InfoEntita &h)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    if (f.TrattNessuno)
        h.TipoLinea = kNessunTratteggio;
    else if (f.TrattPieno)
        h.TipoLinea = kTratteggioPieno;
    else if (f.Tratteggio >= 0)
        h.TipoLinea = f.Tratteggio;
    else
        h.TipoLinea = f.TipoLinea;
    // An untouched or invalid field leaves the stored angle alone, so it is not replaced by a
    // value read back from its text; the offsets below follow the same rule.
    if (f.Rotazione.Toccato() && ValoreValido(f.Rotazione.Testo, RegolaCampo::Qualsiasi))
        h.Ang1 = AngoloMondo(ctx, f.Rotazione.Letto());
    h.Val1 = f.ScalaAuto ? kScalaTratteggioAutomatica : f.Scala.Letto(RegolaCampo::Positivo);
    if (f.SpostX.Toccato() && ValoreValido(f.SpostX.Testo, RegolaCampo::Qualsiasi))
        h.Est1 = ScalaEstUcs(imp.Ucs, 1, f.SpostX.Letto());
    if (f.SpostY.Toccato() && ValoreValido(f.SpostY.Testo, RegolaCampo::Qualsiasi))
        h.Nord1 = ScalaNordUcs(imp.Ucs, 1, f.SpostY.Letto());
}

// Copies from the head, so the head's flag must be final before the call.
void CongelatoAiRecord(ContestoDisegno &ctx, int testa)
{
    const std::int16_t congelato = ctx.ListaEntita[std::size_t(testa)]->Congelato;
    const int ultimo = UltimoRecordEntita(ctx.ListaEntita, testa);
    for (int i = testa + 1; i <= ultimo; ++i)
        ctx.ListaEntita[std::size_t(i)]->Congelato = congelato;
}

}  // namespace cad
