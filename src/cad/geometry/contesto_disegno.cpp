/*
 * Sets up the drawing context and brings it back to an empty drawing. The reset reads the settings
 * first, because the support files they name decide which lists are loaded afterwards; view,
 * records, undo, counters, layers and styles are then started over in turn. Handles come from one
 * counter shared by whatever adds records, and the lists of names feed the window's boxes.
 */
#include "cad/geometry/contesto_disegno.h"
#include "cad/base/cartella_utente.h"
#include "cad/base/file_supporto.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"

#include <algorithm>

namespace cad {

namespace {
constexpr std::size_t kCapacitaLista = 1000000;
}

// Returns null when the name is unknown or when the description or an element has changed. The
// pointer leads into TipiLinea, so it must not be kept across a change of that table.
const ConservatiDisegno::TipoLineaLetto *ConservatiDisegno::TipoLineaComeLetto(const DefinizioneTipoLinea &tipo) const
{
    const auto letto = TipiLinea.constFind(tipo.Nome);
    if (letto == TipiLinea.constEnd())
        return nullptr;
    // Lengths are compared exactly, as an untouched definition still holds the very values read.
    const auto stesso = [](const ElementoTipoLinea &x, const ElementoTipoLinea &y) {
        return x.Tipo == y.Tipo && x.Lunghezza == y.Lunghezza;
    };
    const DefinizioneTipoLinea &d = letto->Definizione;
    const bool invariato = d.Descrizione == tipo.Descrizione
                           && std::equal(d.Elementi.begin(), d.Elementi.end(), tipo.Elementi.begin(), tipo.Elementi.end(), stesso);
    return invariato ? &letto.value() : nullptr;
}

ContestoDisegno::ContestoDisegno()
{
    // Reading a large drawing appends without moving the list.
    ListaEntita.reserve(kCapacitaLista);
    ListaBlocchi.reserve(kCapacitaLista);
}

// With the counter at 5, a request for 20 returns 20 and moves the counter to 21; a request for 3
// returns 3 and leaves it at 5. Outside a file reading the request is ignored and the counter's
// value is given.
std::int64_t ContestoDisegno::NuovoGestore(std::int32_t richiesto)
{
    if (richiesto > 0 && GestoriDaFile) {
        if (richiesto >= ContatoreGestori)
            ContatoreGestori = richiesto + 1;
        return richiesto;
    }
    return ContatoreGestori++;
}

void ContestoDisegno::CaricaImpostazioniCAD() { CaricaImpostazioniCAD(IniFile(FileUtente(Cartelle, QStringLiteral("CAD.INI")))); }

void ContestoDisegno::CaricaImpostazioniCAD(const IniFile &ini)
{
    Impostazioni = LeggiImpostazioniCAD(ini, Cartelle.TipiPath);
    // The support files the settings name, looked up in the program's own folders.
    const QStringList cartelle = Cartelle.CartelleSupporto();
    Impostazioni.FileTipiLinea = CercaFileSupporto(Impostazioni.FileTipiLinea, cartelle);
    Impostazioni.FileTratteggi = CercaFileSupporto(Impostazioni.FileTratteggi, cartelle);
    Impostazioni.FileFonte = CercaFileSupporto(Impostazioni.FileFonte, cartelle, true);

    Osnap.DimensioneRicerca = 1;
    Osnap.Modi = 0;
    Osnap.QuotaReale = true;
    ColoreCorrente = -1;

    // The extents become the area the canvas shows at the present scale.
    const double e0 = Vista.SchermoXAEst(0);
    // The max keeps the pixel at 0 while the canvas has no size yet.
    const double e1 = Vista.SchermoXAEst(std::max(Vista.LarghezzaCanvas - 1, 0));
    const double n0 = Vista.SchermoYANord(std::max(Vista.AltezzaCanvas - 1, 0));
    const double n1 = Vista.SchermoYANord(0);
    // Min and max order the corners whichever way the screen axes run against the drawing's.
    Vista.EstensioneDisegno = {std::min(e0, e1), std::min(n0, n1), 0, std::max(e0, e1), std::max(n0, n1), 0};
    Vista.MinimoEstVista = Vista.EstensioneDisegno.MinEst;
    Vista.MinimoNordVista = Vista.EstensioneDisegno.MinNord;
    Vista.StoriaViste.clear();

    ListaEntita.clear();
    ListaBlocchi.clear();
    // Restores the defaults too: unit 6 (metres), and -1 for the first line type read.
    Conservati = {};
    if (SvuotaUndo)
        SvuotaUndo();
    Comando = StatoComando();
    // At zero, the first line counted gets number 1, which makes the extents start from that line
    // instead of growing from the canvas area set above.
    ContatoreEntita = 0;
    ContatoreSelezione = 0;
    ContatoreUndo = 0;
    IndiceUltimaTestata = -1;

    ListaLayer.clear();
    LayerCorrente = AggiungiLayer(QStringLiteral("0"), kColoreBianco, 0, ListaLayer, 0);

    ListaTipiLinea.clear();
    TipoLineaCorrente = -1;
    // Without a file the list still gets the continuous type.
    if (Impostazioni.FileTipiLinea.isEmpty())
        ListaTipiLinea.push_back(TipoLineaContinua());
    else
        CaricaFileTipiLinea(Impostazioni.FileTipiLinea, ListaTipiLinea, Messaggi);

    ListaTratteggi.clear();
    TratteggioCorrente = -1;
    if (!Impostazioni.FileTratteggi.isEmpty())
        CaricaFileTratteggi(Impostazioni.FileTratteggi, ListaTratteggi, Messaggi);

    ListaFonti.clear();
    if (!Impostazioni.FileFonte.isEmpty())
        CaricaFileFonte(Impostazioni.FileFonte, ListaFonti, Messaggi, AvanzamentoFonte);

    ListaStiliTesto.clear();
    // The second value depends on the Windows font list, which therefore has to be built before
    // this call.
    ListaStiliTesto.push_back({QStringLiteral("STANDARD"), FontiWindows.FontiWindows.isEmpty() ? 1 : -1, 0, 1});
    StileTestoCorrente = 0;

    ContatoreGestori = 1;
}

QStringList ContestoDisegno::VociElencoTipiLinea() const
{
    // "Da Layer" takes row 0, so line type i stands at row i + 1 and the current value -1 matches
    // the first row.
    QStringList voci{AssegnaTesto(QStringLiteral("Da Layer"))};
    for (const DefinizioneTipoLinea &t : ListaTipiLinea)
        voci << t.Nome;
    return voci;
}

QStringList ContestoDisegno::VociElencoLayer() const
{
    QStringList voci;
    for (const DatiLayer &l : ListaLayer)
        voci << (l.Congelato ? QStringLiteral("- ") : QStringLiteral("+ ")) + l.Nome;
    return voci;
}

}  // namespace cad
