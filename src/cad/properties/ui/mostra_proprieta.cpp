/*
 * Shows the property window that suits an entity's kind and returns its result to the walk. Mostra
 * picks the window; mostra serves those that leave the record alone until they close, while
 * mostraConRecord and the ellipse case copy the records first, because their windows change them
 * while open. In each path the result Annullato means that nothing is applied.
 */
#include "cad/properties/ui/mostra_proprieta.h"

#include "cad/properties/ui/finestra_info_area.h"
#include "cad/properties/ui/finestra_info_blocco.h"
#include "cad/properties/ui/finestra_info_polilinea.h"
#include "cad/properties/ui/finestra_info_tratteggio.h"
#include "cad/properties/ui/finestre_proprieta.h"
#include "cad/properties/ui/modale.h"

#include "cad/base/messaggi.h"

#include <utility>

namespace cad {

// Unlike EseguiModale, this passes the result on unreduced, since the callers compare it with the
// esito_proprieta values.
int EseguiFinestraProprieta(QDialog &finestra)
{
    if (EseguiFinestraProva)
        return EseguiFinestraProva(finestra);
    return finestra.exec();
}

namespace {

// Fills the window from the record, shows it and applies it unless it was left with Esc.
template <class Finestra, class Riempi, class Applica>
int mostra(Finestra &f, InfoEntita &r, int posizione, int selezionati, Riempi riempi, Applica applica)
{
    // The window works on the data made by riempi; the record itself is written only by applica.
    f.Riempi(riempi(r));
    f.ImpostaCammino(ParolaProprieta(r.Entita), posizione, selezionati, r.Top);
    const int esito = EseguiFinestraProprieta(f);
    if (esito != esito_proprieta::Annullato)
        applica(f.Leggi(), r);
    return esito;
}

// The windows of entities with records after the head edit those records while open: Esc gives
// them back as they were.
template <class Finestra, class Riempi, class Applica>
int mostraConRecord(ContestoDisegno &ctx, QWidget *parent, int indice, int posizione, int selezionati, Riempi riempi,
                    Applica applica)
{
    // The range includes both ends: with indice 10 and ultimo 13, four records are copied.
    const int ultimo = UltimoRecordEntita(ctx.ListaEntita, indice);
    std::vector<InfoEntita> prima;
    for (int i = indice; i <= ultimo; ++i)
        prima.push_back(*ctx.ListaEntita[std::size_t(i)]);
    Finestra f(ctx, parent);
    f.Riempi(riempi(ctx, indice));
    const InfoEntita &r = *ctx.ListaEntita[std::size_t(indice)];
    f.ImpostaCammino(ParolaProprieta(r.Entita), posizione, selezionati, r.Top);
    const int esito = EseguiFinestraProprieta(f);
    if (esito == esito_proprieta::Annullato) {
        // Writes the old contents back into the same places, which relies on the window neither
        // adding, removing nor moving records of the list while open.
        for (std::size_t k = 0; k < prima.size(); ++k)
            *ctx.ListaEntita[std::size_t(indice) + k] = prima[k];
    } else {
        // The edits made while open are already in the records; this applies the window's
        // remaining values from the head on.
        applica(ctx, f.Leggi(), indice);
    }
    return esito;
}

}  // namespace

int FinestreProprietaQt::Mostra(ContestoDisegno &ctx, int indice, int posizione, int selezionati)
{
    InfoEntita &r = *ctx.ListaEntita[std::size_t(indice)];
    // Binds ctx as the first argument, so that RiempiPunto(ctx, r) can be called by mostra as
    // riempi(r). The functions given to mostraConRecord need no such wrapping, as it passes ctx
    // itself.
    const auto con = [&ctx](auto funzione) {
        return [&ctx, funzione](auto &&...a) { return funzione(ctx, a...); };
    };
    switch (r.Entita.unicode()) {
    case entita::Punto: {
        TFinInfoPunto f(ctx, parent_);
        return mostra(f, r, posizione, selezionati, con(RiempiPunto), con(ApplicaPunto));
    }
    case entita::Linea:
    case entita::Muro:
    case entita::MuroFittizio: {
        TFinInfoLinea f(ctx, parent_);
        return mostra(f, r, posizione, selezionati, con(RiempiLinea), con(ApplicaLinea));
    }
    case entita::Cerchio: {
        TFinInfoCerchio f(ctx, parent_);
        return mostra(f, r, posizione, selezionati, con(RiempiCerchio), con(ApplicaCerchio));
    }
    case entita::Arco: {
        TFinInfoArco f(ctx, parent_);
        return mostra(f, r, posizione, selezionati, con(RiempiArco), con(ApplicaArco));
    }
    case entita::Testo: {
        TFinInfoTesto f(ctx, parent_);
        return mostra(f, r, posizione, selezionati, con(RiempiTesto), con(ApplicaTesto));
    }
    case entita::Ellisse: {
        // The window edits the record while open: Esc gives back the record as it was.
        const InfoEntita prima = r;
        TFinInfoEllisse f(ctx, parent_);
        // The index must be set before AggiornaDatiEllisse and the later save, which take no
        // argument to say which record is meant.
        f.IL = indice;
        f.AggiornaDatiEllisse();
        f.ImpostaCammino(ParolaProprieta(r.Entita), posizione, selezionati, r.Top);
        const int esito = EseguiFinestraProprieta(f);
        if (esito == esito_proprieta::Annullato)
            *ctx.ListaEntita[std::size_t(indice)] = prima;
        else
            f.SalvaDatiEllisse();
        return esito;
    }
    case entita::Polilinea:
        return mostraConRecord<TFinInfoPolilinea>(ctx, parent_, indice, posizione, selezionati, RiempiPolilinea,
                                                  ApplicaPolilinea);
    case entita::Area:
    case entita::Faccia3D:
        return mostraConRecord<TFinInfoArea>(ctx, parent_, indice, posizione, selezionati, RiempiAreaFaccia, ApplicaAreaFaccia);
    case entita::Tratteggio:
        return mostraConRecord<TFinInfoTratteggio>(ctx, parent_, indice, posizione, selezionati, RiempiTratteggio,
                                                   ApplicaTratteggio);
    case entita::Blocco: {
        TFinInfoBlocco f(ctx, parent_);
        const int esito = mostra(f, r, posizione, selezionati, con(RiempiBlocco), con(ApplicaBlocco));
        // The flag is only ever raised here, so a request made at one block survives the blocks
        // shown after it; leaving with Esc adds none.
        SalvaRichiesto = SalvaRichiesto || (esito != esito_proprieta::Annullato && f.SalvaDisegno);
        return esito;
    }
    // A kind without a window answers as if the user had gone on, so the walk does not stop at it.
    default: return esito_proprieta::Successivo;
    }
}

bool FinestreProprietaQt::SalvataggioConfermato(const ContestoDisegno &ctx)
{
    // A save writes the whole file: it goes only once the user says so.
    return std::exchange(SalvaRichiesto, false) && ctx.DisegnoModificato
           && DomandaSiNo(AssegnaTesto(QStringLiteral("Salvare il disegno?")));
}

}  // namespace cad
