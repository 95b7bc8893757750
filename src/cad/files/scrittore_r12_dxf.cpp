// The forms the R12 form has for what came with R13: an ellipse as a polyline of its chords, a
// layout's light polyline, text of many lines and ellipse as the program reads and writes them.
#include "cad/files/scrittore_dxf_interno.h"

#include "cad/draw/ellisse.h"
#include "cad/files/lettore_dxf_interno.h"
#include "cad/geometry/geometria_piana.h"

#include <memory>

namespace cad {

void ScrittoreDXF::scriviEllisseComePolilinea(const InfoEntita &r)
{
    // The chords the drawing shows, at the ellipse's height; a whole ellipse closes.
    std::vector<PuntoCatena> punti;
    CampionaArcoEllisse(ctx_, punti, EllisseDaRecord(r));
    const bool intera = r.Ang2 - r.Ang1 >= kDuePi - kTolleranzaGeometrica;
    ListaRecord lista;
    auto testa = std::make_unique<InfoEntita>(r);
    testa->Entita = QChar(entita::Polilinea);
    testa->Val1 = intera ? 1 : 0;
    testa->Val2 = 0;
    lista.push_back(std::move(testa));
    for (std::size_t i = 0; i < punti.size(); ++i) {
        auto v = std::make_unique<InfoEntita>();
        v->Tipo = QChar(entita::Continuazione);
        v->Entita = QChar(entita::Polilinea);
        v->Layer = r.Layer, v->TipoLinea = r.TipoLinea, v->Colore = r.Colore;
        v->Est1 = punti[i].Est, v->Nord1 = punti[i].Nord, v->Quota1 = r.Quota1;
        // The closing vertex repeats the first one, as a closed polyline's records do.
        if (intera && i + 1 == punti.size())
            v->Est1 = punti.front().Est, v->Nord1 = punti.front().Nord;
        v->Gestore = nuovoGestore();
        lista.push_back(std::move(v));
    }
    if (lista.size() > 1)
        ScriviPolilineaDXF(lista, 0);
}

void ScrittoreDXF::scriviCartaInFormaR12(const InfoEntita &r)
{
    // The entity's pairs read by the program's reader as a background is, with the drawing's
    // tables, then written by the writers of the kinds it gave, in the layout.
    if (!rilettura_) {
        rilettura_ = std::make_unique<ContestoDisegno>();
        ContestoDisegno &c = *rilettura_;
        c.Cartelle = ctx_.Cartelle;
        c.Impostazioni = ctx_.Impostazioni;
        c.AltezzaSchermo = ctx_.AltezzaSchermo;
        c.ListaLayer = ctx_.ListaLayer;
        c.ListaTipiLinea = ctx_.ListaTipiLinea;
        c.ListaTratteggi = ctx_.ListaTratteggi;
        c.ListaFonti = ctx_.ListaFonti;
        c.FontiWindows = ctx_.FontiWindows;
        c.ListaStiliTesto = ctx_.ListaStiliTesto;
    }
    UscitaDXF testo;
    testo.coppia(0, "SECTION");
    testo.coppia(2, "ENTITIES");
    for (const CoppiaDXF &c : r.Conservato->Coppie)
        if (c.Codice != 67)
            testo.testo(c.Codice, c.Valore);
    testo.coppia(0, "ENDSEC");
    testo.coppia(0, "EOF");
    RigheDXF righe = RigheDXF::DaTesto(testo.dati());
    ListaRecord lista;
    LettoreDXF lettore(*rilettura_, LetturaSfondo, righe, lista, QStringLiteral("*"), 0, 0);
    lettore.ColoriSoloACI(true);
    lettore.leggi();
    bool prima = true;
    for (auto &e : lista) {
        e->Gestore = prima && e->testata() ? gestore(r) : nuovoGestore();
        prima = false;
    }
    spazioCarta_ = true;
    for (int i = 0; i < int(lista.size()); i = UltimoRecordEntita(lista, i) + 1)
        if (lista[std::size_t(i)]->testata())
            scriviRecord(lista, i, false);
    spazioCarta_ = false;
}

}  // namespace cad
