#include "cad/properties/ui/mostra_proprieta.h"

#include "cad/properties/ui/finestre_proprieta.h"
#include "cad/properties/ui/modale.h"

namespace cad {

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
    f.Riempi(riempi(r));
    f.ImpostaCammino(ParolaProprieta(r.Entita), posizione, selezionati, r.Top);
    const int esito = EseguiFinestraProprieta(f);
    if (esito != esito_proprieta::Annullato)
        applica(f.Leggi(), r);
    return esito;
}

}  // namespace

int FinestreProprietaQt::Mostra(ContestoDisegno &ctx, int indice, int posizione, int selezionati)
{
    InfoEntita &r = *ctx.ListaEntita[std::size_t(indice)];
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
    default: return esito_proprieta::Successivo;
    }
}

}  // namespace cad
