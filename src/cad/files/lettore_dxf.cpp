#include "cad/files/lettore_dxf_interno.h"

#include "cad/base/file_supporto.h"
#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"
#include "cad/files/colori_dxf.h"
#include "cad/files/formato_dxf.h"
#include "cad/files/gruppi_estensione.h"
#include "cad/files/unita_disegno.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/primitive.h"

#include <QFileInfo>
#include <algorithm>
#include <unordered_set>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

// What CaricaImpostazioniCAD resets, kept aside while a drawing is opened, so that a file that
// fails to read leaves the drawing as it was.
struct DisegnoSalvato {
    explicit DisegnoSalvato(ContestoDisegno &ctx)
        : Impostazioni(ctx.Impostazioni), Osnap(ctx.Osnap), Vista(ctx.Vista), Comando(ctx.Comando),
          ListaEntita(std::move(ctx.ListaEntita)), ListaBlocchi(std::move(ctx.ListaBlocchi)),
          ListaLayer(std::move(ctx.ListaLayer)), ListaTipiLinea(std::move(ctx.ListaTipiLinea)), ListaTratteggi(std::move(ctx.ListaTratteggi)),
          ListaFonti(std::move(ctx.ListaFonti)), ListaStiliTesto(std::move(ctx.ListaStiliTesto)), ContatoreGestori(ctx.ContatoreGestori),
          GestoriDaFile(ctx.GestoriDaFile), IndiceUltimaTestata(ctx.IndiceUltimaTestata),
          ContatoreEntita(ctx.ContatoreEntita), ContatoreSelezione(ctx.ContatoreSelezione),
          ContatoreUndo(ctx.ContatoreUndo), LayerCorrente(ctx.LayerCorrente), ColoreCorrente(ctx.ColoreCorrente),
          TipoLineaCorrente(ctx.TipoLineaCorrente), TratteggioCorrente(ctx.TratteggioCorrente),
          StileTestoCorrente(ctx.StileTestoCorrente), Conservati(std::move(ctx.Conservati))
    {
        ctx.ListaEntita.reserve(ListaEntita.capacity());
        ctx.ListaBlocchi.reserve(ListaBlocchi.capacity());
    }

    void ripristina(ContestoDisegno &ctx)
    {
        ctx.Impostazioni = Impostazioni;
        ctx.Osnap = Osnap;
        ctx.Vista = Vista;
        ctx.Comando = Comando;
        ctx.ListaEntita = std::move(ListaEntita);
        ctx.ListaBlocchi = std::move(ListaBlocchi);
        ctx.ListaLayer = std::move(ListaLayer);
        ctx.ListaTipiLinea = std::move(ListaTipiLinea);
        ctx.ListaTratteggi = std::move(ListaTratteggi);
        ctx.ListaFonti = std::move(ListaFonti);
        ctx.ListaStiliTesto = std::move(ListaStiliTesto);
        ctx.ContatoreGestori = ContatoreGestori;
        ctx.GestoriDaFile = GestoriDaFile;
        ctx.IndiceUltimaTestata = IndiceUltimaTestata;
        ctx.ContatoreEntita = ContatoreEntita;
        ctx.ContatoreSelezione = ContatoreSelezione;
        ctx.ContatoreUndo = ContatoreUndo;
        ctx.LayerCorrente = LayerCorrente;
        ctx.ColoreCorrente = ColoreCorrente;
        ctx.TipoLineaCorrente = TipoLineaCorrente;
        ctx.TratteggioCorrente = TratteggioCorrente;
        ctx.StileTestoCorrente = StileTestoCorrente;
        ctx.Conservati = std::move(Conservati);
    }

    ImpostazioniCAD Impostazioni;
    ModiOsnap Osnap;
    StatoVista Vista;
    StatoComando Comando;
    ListaRecord ListaEntita, ListaBlocchi;
    std::vector<DatiLayer> ListaLayer;
    std::vector<DefinizioneTipoLinea> ListaTipiLinea;
    std::vector<DefinizioneTratteggio> ListaTratteggi;
    std::vector<InfoFonte> ListaFonti;
    std::vector<InfoStile> ListaStiliTesto;
    std::int32_t ContatoreGestori;
    bool GestoriDaFile;
    int IndiceUltimaTestata, ContatoreEntita, ContatoreSelezione, ContatoreUndo;
    int LayerCorrente, ColoreCorrente, TipoLineaCorrente, TratteggioCorrente, StileTestoCorrente;
    ConservatiDisegno Conservati;
};

// What an import appends, taken back when the file fails to read.
struct ImportazioneSalvata {
    explicit ImportazioneSalvata(const ContestoDisegno &ctx)
        : entita(ctx.ListaEntita.size()), blocchi(ctx.ListaBlocchi.size()), layer(ctx.ListaLayer.size()),
          tipiLinea(ctx.ListaTipiLinea.size()), stili(ctx.ListaStiliTesto.size()),
          stiliQuota(ctx.Conservati.StiliQuota.size()), applicazioni(ctx.Conservati.Applicazioni.size()),
          estensione(ctx.Vista.EstensioneDisegno),
          contatoreEntita(ctx.ContatoreEntita), contatoreGestori(ctx.ContatoreGestori)
    {
    }

    void ripristina(ContestoDisegno &ctx) const
    {
        ctx.ListaEntita.resize(entita);
        ctx.ListaBlocchi.resize(blocchi);
        ctx.ListaLayer.resize(layer);
        ctx.ListaTipiLinea.resize(tipiLinea);
        ctx.ListaStiliTesto.resize(stili);
        ctx.Conservati.StiliQuota.resize(stiliQuota);
        ctx.Conservati.Applicazioni.resize(applicazioni);
        ctx.Vista.EstensioneDisegno = estensione;
        ctx.ContatoreEntita = contatoreEntita;
        ctx.ContatoreGestori = contatoreGestori;
    }

    std::size_t entita, blocchi, layer, tipiLinea, stili, stiliQuota, applicazioni;
    Estensione estensione;
    int contatoreEntita;
    std::int32_t contatoreGestori;
};

// The extents read from the header: a coordinate beyond 1e10 takes the replacement.
void leggiEstensioneHeader(RigheDXF &righe, double &est, double &nord, double &quota, double sostitutoPiano)
{
    const auto valore = [](double v, double sostituto) { return std::fabs(v) > 1e10 ? sostituto : v; };
    while (!righe.fine()) {
        const int codice = CodiceDXF(righe.leggi());
        if (codice == 9 || codice == 0)
            return;
        const QByteArrayView v = righe.leggi();
        if (codice == 10)
            est = valore(RealeDXF(v), sostitutoPiano);
        else if (codice == 20)
            nord = valore(RealeDXF(v), sostitutoPiano);
        else if (codice == 30)
            quota = valore(RealeDXF(v), 0);
    }
}

// Lines up to the first record of a table; an empty table ends at its ENDTAB.
void vaiAlPrimoRecord(RigheDXF &righe, QByteArrayView nome)
{
    while (!righe.fine()) {
        const QByteArrayView riga = righe.leggi();
        if (EParola(riga, nome) || EParola(riga, "ENDTAB"))
            return;
    }
}

// A name as lookups compare it: trimmed, in upper case; a name that is so already is shared.
QString chiaveNome(const QString &nome)
{
    bool pronto = nome.isEmpty() || (nome.front().unicode() > 32 && nome.back().unicode() > 32);
    for (qsizetype i = 0; pronto && i < nome.size(); ++i)
        pronto = nome[i] < QLatin1Char('a') || nome[i] > QLatin1Char('z');
    return pronto ? nome : Maiuscolo(TogliSpazi(nome));
}

// What a block record holds beyond its name, its handle, its owner and its subclasses (the
// layout of a space, flags, extended data), which the writer gives back.
std::vector<CoppiaDXF> oltreIlNomeDelRecord(const std::vector<CoppiaDXF> &coppie)
{
    // Its handle, its owner and its subclasses are those of the file written; of the groups of
    // references, its extension dictionary and its reactors stay (the objects they name keep
    // their handles), those to the references of the block change with the file.
    std::vector<CoppiaDXF> resto = GruppiDiEstensione(coppie);
    bool inGruppo = false, nome = false;
    for (const CoppiaDXF &c : coppie) {
        if (c.Codice == 102) {
            inGruppo = c.Valore.startsWith(QLatin1Char('{'));
            continue;
        }
        if (c.Codice == 2 && !nome) {
            nome = true;
            continue;
        }
        const bool proprio = c.Codice == 0 || c.Codice == 5 || c.Codice == 105 || c.Codice == 330 || c.Codice == 100;
        if (!inGruppo && !proprio)
            resto.push_back(c);
    }
    return resto;
}

// After an opened drawing: the records without a handle of the file, and a second record with
// a handle already given, take new ones above every handle read. The records that a native file
// carries no handle for (the edges of 3D faces, the polylines of blocks) come last, so that the
// handles of a drawing read, written and read again come out the same.
void AssegnaGestoriMancanti(ContestoDisegno &ctx, const std::vector<std::int64_t> &tabelle)
{
    // 0 the records written with the handle read, 1 those the file gives none (the polylines of
    // blocks), 2 those that no file holds (the edges of 3D faces).
    const auto classe = [&ctx](const ListaRecord *lista, const InfoEntita &r) {
        if (r.continuazione() && r.Entita == QChar(entita::Faccia3D))
            return 2;
        return lista != &ctx.ListaBlocchi || r.Entita != QChar(entita::Polilinea) ? 0 : 1;
    };
    // The handles given so far: a bit per handle up to the highest one of the file.
    std::int64_t massimo = 0;
    for (const ListaRecord *lista : {&ctx.ListaEntita, &ctx.ListaBlocchi})
        for (const auto &r : *lista)
            massimo = std::max(massimo, r->Gestore);
    std::vector<bool> visti(std::size_t(std::min<std::int64_t>(massimo, INT32_MAX)) + 1);
    struct {
        std::vector<bool> &visti;
        std::unordered_set<std::int64_t> oltre;  // a new handle may pass the highest read
        bool insert(std::int64_t g)
        {
            if (g < std::int64_t(visti.size())) {
                const bool nuovo = !visti[std::size_t(g)];
                visti[std::size_t(g)] = true;
                return nuovo;
            }
            return oltre.insert(g).second;
        }
    } dati{visti, {}};
    // The handles that kept records and kept sub-records hold are taken already.
    for (const std::int64_t g : tabelle)
        dati.insert(g);
    for (const ListaRecord *lista : {&ctx.ListaEntita, &ctx.ListaBlocchi})
        for (const auto &r : *lista)
            if (r->Conservato)
                for (const std::int64_t g : r->Conservato->Gestori)
                    dati.insert(g);
    for (const int passo : {0, 1, 2}) {
        if (passo == 2)
            ctx.Conservati.GestoriLiberiDa = ctx.ContatoreGestori;
        for (ListaRecord *lista : {&ctx.ListaEntita, &ctx.ListaBlocchi})
            for (const auto &r : *lista) {
                if (lista == &ctx.ListaBlocchi && r->testata() && r->Entita == QChar(entita::Blocco))
                    continue;  // a definition's head has no handle
                if (classe(lista, *r) != passo)
                    continue;
                if (r->Gestore <= 0 || !dati.insert(r->Gestore)) {
                    r->Gestore = ctx.NuovoGestore(0);
                    dati.insert(r->Gestore);
                }
            }
    }
    ctx.Conservati.GestoriLiberiA = ctx.ContatoreGestori;
}

}  // namespace

LettoreDXF::LettoreDXF(ContestoDisegno &ctx, int modo, RigheDXF &righe, ListaRecord &destinazione,
                       const QString &filtro, int codiceComando, int gruppoUndo)
    : ctx_(ctx), modo_(modo), apertura_(modo == LetturaApri), righe_(righe), destinazione_(&destinazione),
      filtro_(Maiuscolo(TogliSpazi(filtro))),
      codiceComando_(codiceComando), gruppoUndo_(gruppoUndo), blocchi_(ctx.ListaBlocchi)
{
    layerPerNome_.reserve(qsizetype(ctx_.ListaLayer.size()) + 64);
    // The first layer of a name wins, as in a search of the list.
    for (int i = 0; i < int(ctx_.ListaLayer.size()); ++i) {
        const QString chiave = chiaveNome(ctx_.ListaLayer[i].Nome);
        if (!layerPerNome_.contains(chiave))
            layerPerNome_.insert(chiave, i);
    }
}

int LettoreDXF::aggiungiLayer(const QString &nome, int colore, int tipoLinea, int congelato)
{
    // The name as the file gives it; names compare in any letter case, as in every reader.
    const QString chiave = chiaveNome(nome);
    if (const auto i = layerPerNome_.constFind(chiave); i != layerPerNome_.constEnd())
        return i.value();
    ctx_.ListaLayer.push_back({TogliSpazi(nome), colore, tipoLinea, congelato});
    const int indice = int(ctx_.ListaLayer.size()) - 1;
    layerPerNome_.insert(chiave, indice);
    return indice;
}

int LettoreDXF::layerDaValore(QByteArrayView valore, int coloreNuovo)
{
    // Files name few layers many times: the value as it stands finds the layer again.
    const QByteArrayView t = Taglia(valore);
    int indice = layerPerValore_.value(QByteArray::fromRawData(t.data(), t.size()), -1);
    if (indice < 0) {
        indice = aggiungiLayer(testo(t), coloreNuovo, 0, 0);
        layerPerValore_.insert(t.toByteArray(), indice);
    }
    return indice;
}

LettoreDXF::Esito LettoreDXF::leggi()
{
    ctx_.GestoriDaFile = false;
    Esito &esito = esito_;
    // A section reader that ends on its ENDSEC line closes its section.
    const auto chiusa = [this] { return EParola(righe_.ultima(), "ENDSEC"); };
    QByteArrayView primaPrima, prima;
    while (!righe_.fine()) {
        const QByteArrayView riga = righe_.leggi();
        if (EParola(primaPrima, "SECTION") && CodiceDXF(prima) == 2) {
            esito.sezione = testo(Taglia(riga));
            esito.sezioneAperta = esito.sezioni = true;
        }
        primaPrima = prima;
        prima = riga;
        if (EParola(riga, "ENDSEC")) {
            esito.sezioneAperta = false;
        } else if (EParola(riga, "EOF") && CodiceDXF(primaPrima) == 0 && !esito.sezioneAperta) {
            esito.sezioni = true;  // "0" "EOF" alone is an empty drawing
            break;
        } else if (EParola(riga, "HEADER")) {
            if (modo_ == LetturaApri) {
                LeggiSezioneHeaderDXF();
                esito.sezioneAperta = !chiusa();
            }
        } else if (EParola(riga, "LTYPE")) {
            LeggiTabellaTipiLineaDXF();
        } else if (EParola(riga, "LAYER")) {
            LeggiTabellaLayerDXF();
        } else if (EParola(riga, "STYLE")) {
            LeggiTabellaStiliDXF(modo_ == LetturaApri);
        } else if (EParola(riga, "DIMSTYLE")) {
            recordConservati("DIMSTYLE", ctx_.Conservati.StiliQuota);
        } else if (EParola(riga, "APPID")) {
            recordConservati("APPID", ctx_.Conservati.Applicazioni);
        } else if (EParola(riga, "BLOCK_RECORD") && modo_ == LetturaApri) {
            // The writer makes the records from the blocks it writes, with what these held.
            tabellaConservata("BLOCK_RECORD", [this](const QString &nome, std::vector<CoppiaDXF> &&coppie) {
                if (!nome.isEmpty() && !ctx_.Conservati.RecordBlocchi.contains(nome))
                    if (std::vector<CoppiaDXF> resto = oltreIlNomeDelRecord(coppie); !resto.empty())
                        ctx_.Conservati.RecordBlocchi.insert(nome, std::move(resto));
            });
        } else if (CodiceDXF(primaPrima) == 2 && EParola(riga, {"VPORT", "VIEW", "UCS"})
                   && modo_ == LetturaApri) {
            ConservatiDisegno &c = ctx_.Conservati;
            tabellaComeLetta(Taglia(riga), EParola(riga, "VPORT") ? c.FinestreVista
                                           : EParola(riga, "VIEW") ? c.VisteNominate
                                                                   : c.SistemiUtente);
        } else if (CodiceDXF(primaPrima) == 2 && EParola(riga, {"CLASSES", "OBJECTS"})) {
            ConservatiDisegno &c = ctx_.Conservati;
            LeggiSezioneConservata(modo_ != LetturaApri ? nullptr : EParola(riga, "CLASSES") ? &c.Classi : &c.Oggetti);
            esito.sezioneAperta = !chiusa();
        } else if (EParola(riga, "BLOCKS")) {
            // An opened drawing keeps the handles of its blocks as well, so that they stay apart
            // from those of its entities.
            ctx_.GestoriDaFile = modo_ == LetturaApri;
            if (modo_ != LetturaBlocco) {
                LeggiSezioneBlocchiDXF();
                esito.sezioneAperta = !chiusa();
            }
        } else if (EParola(riga, "ENTITIES")) {
            ctx_.GestoriDaFile = modo_ == LetturaApri;
            LeggiSezioneEntitaDXF();
            esito.sezioneAperta = !chiusa();
        } else {
            continue;
        }
        // A section reader leaves the file past its own lines.
        primaPrima = prima = {};
    }
    if (cartaLasciate_ > 0 && modo_ == LetturaImporta)
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Entità dei layout del file non importate: %1"))
                                          .arg(cartaLasciate_));
    return esito;
}

void LettoreDXF::LeggiSezioneHeaderDXF()
{
    ImpostazioniCAD &imp = ctx_.Impostazioni;
    const auto valore = [this] {
        righe_.leggi();
        return righe_.leggi();
    };
    // The variables the program does not set are kept with their pairs, in their order; those it
    // writes itself are not (the code page among them, which says how the file written is encoded).
    const auto daConservare = [](QByteArrayView nome) {
        return nome.startsWith('$')
               && !EParola(nome, {"$ACADVER", "$ANGBASE", "$ANGDIR", "$AUNITS", "$AUPREC", "$EXTMIN", "$EXTMAX",
                                  "$LTSCALE", "$PDMODE", "$PDSIZE", "$THICKNESS", "$HANDSEED", "$DWGCODEPAGE",
                                  "$INSUNITS"});
    };
    std::vector<ConservatiDisegno::Variabile> &conservate = ctx_.Conservati.VariabiliHeader;
    bool dopoNove = false, minimo = false, massimo = false;
    QByteArrayView riga = righe_.leggi();
    while (!EParola(riga, "ENDSEC") && !righe_.fine()) {
        if (dopoNove && daConservare(Taglia(riga))) {
            ConservatiDisegno::Variabile v{testo(Taglia(riga)), {}};
            int codice = CodiceDXF(righe_.leggi());
            while (codice != 9 && codice != 0 && !righe_.fine()) {
                v.Coppie.push_back({codice, testo(righe_.leggi())});
                codice = CodiceDXF(righe_.leggi());
            }
            const auto stesso = [&v](const ConservatiDisegno::Variabile &w) { return w.Nome == v.Nome; };
            if (std::none_of(conservate.begin(), conservate.end(), stesso))
                conservate.push_back(std::move(v));
            // The code line read last is the next variable's "9", or the "0" of ENDSEC.
            dopoNove = codice == 9;
            riga = righe_.leggi();
            continue;
        }
        dopoNove = CodiceDXF(riga) == 9;
        if (EParola(riga, "$ACADVER")) {
            const QByteArrayView v = Taglia(valore());
            coloriSoloACI_ = v.size() >= 2 && EParola(v.first(2), "AC");
            ctx_.Conservati.VersioneLetta = CodiceVersioneDXF(testo(v));
        } else if (EParola(riga, "$ANGBASE")) {
            const double angolo = RealeDXF(valore());
            imp.Angoli.DirezioneZero = angolo == 90 ? 1 : angolo == 180 ? 2 : angolo == 270 ? 3 : 0;
        } else if (EParola(riga, "$ANGDIR")) {
            imp.Angoli.Senso = InteroDXF(valore());
        } else if (EParola(riga, "$AUNITS")) {
            const int unita = InteroDXF(valore());
            imp.FormatoAngoli = unita == 0 ? 2 : unita == 2 ? 0 : 1;
            imp.Angoli.Fattore = FattoreAngoli(imp.FormatoAngoli);
        } else if (EParola(riga, "$AUPREC")) {
            imp.DecimaliAngoli = InteroDXF(valore());
        } else if (EParola(riga, "$EXTMIN")) {
            Estensione &e = ctx_.Vista.EstensioneDisegno;
            leggiEstensioneHeader(righe_, e.MinEst, e.MinNord, e.MinQuota, 0);
            dopoNove = CodiceDXF(righe_.ultima()) == 9;
            minimo = true;
        } else if (EParola(riga, "$EXTMAX")) {
            Estensione &e = ctx_.Vista.EstensioneDisegno;
            leggiEstensioneHeader(righe_, e.MaxEst, e.MaxNord, e.MaxQuota, 1000);
            dopoNove = CodiceDXF(righe_.ultima()) == 9;
            massimo = true;
        } else if (EParola(riga, "$LTSCALE")) {
            const double scala = RealeDXF(valore());
            imp.ScalaTipoLinea = scala <= 0 ? 1.0 : scala;
        } else if (EParola(riga, "$PDMODE")) {
            const int tipo = InteroDXF(valore());
            imp.TipoPunto = (tipo & 31) > 4 ? 0 : tipo;
        } else if (EParola(riga, "$PDSIZE")) {
            // Absolute sizes are held negative, sizes in pixels positive.
            const double v = RealeDXF(valore());
            if (v > 0) {
                imp.ScalaPunto = -v;
            } else {
                const double pixel = std::nearbyint(ctx_.AltezzaSchermo * 1.86 * -v / 100);
                imp.ScalaPunto = pixel == 0 ? 10 : pixel;
            }
        } else if (EParola(riga, "$THICKNESS")) {
            imp.QuotaDefault = RealeDXF(valore());
        } else if (EParola(riga, "$HANDSEED")) {
            esito_.seme = ConvertiGestoreDXF(valore());
        } else if (EParola(riga, "$DWGCODEPAGE")) {
            ctx_.Conservati.PaginaCodice = testo(Taglia(valore()));
        }
        riga = righe_.leggi();
    }
    if (minimo && massimo)
        ctx_.Conservati.EstensioneDichiarata = ctx_.Vista.EstensioneDisegno;
}

void LettoreDXF::leggiTabella(QByteArrayView nome, const std::function<void(QByteArrayView, QByteArrayView)> &record)
{
    // Codes before a record's name (handles, subclass markers) are passed over; the code line "0"
    // after ENDTAB ends the table.
    const QString tabella = testo(nome);
    if (const QByteArrayView primo = testaTabella(tabella); !EParola(primo, nome) && !EParola(primo, "ENDTAB"))
        vaiAlPrimoRecord(righe_, nome);
    int codice = CodiceDXF(righe_.leggi());
    QByteArrayView gestoreRecord;
    while (codice != 0 && !righe_.fine()) {
        const QByteArrayView valore = righe_.leggi();
        if (codice == 5) {
            gestoreRecord = valore;
        } else if (codice == 2) {
            // A record without a name (a shape file's style) has no key to keep its handle by.
            if (!Taglia(valore).isEmpty())
                gestoreTabella(ChiaveGestoreTabella(tabella, testo(Taglia(valore))), gestoreRecord);
            record(valore, gestoreRecord);
            gestoreRecord = {};
            righe_.leggi();  // the keyword of the next record
        }
        codice = CodiceDXF(righe_.leggi());
    }
}

QByteArrayView LettoreDXF::testaTabella(const QString &tabella)
{
    // The table's own pairs up to its first record: its handle among them.
    while (!righe_.fine()) {
        const int codice = CodiceDXF(righe_.leggi());
        if (righe_.fine())
            break;
        const QByteArrayView valore = righe_.leggi();
        if (codice == 0)
            return valore;
        if (codice == 5)
            gestoreTabella(tabella, valore);
    }
    return {};
}

void LettoreDXF::gestoreTabella(const QString &chiave, QByteArrayView valore)
{
    // An opened drawing keeps the handles of its tables; no record made later gets one of them.
    if (!apertura_ || valore.isEmpty() || ctx_.Conservati.GestoriTabelle.contains(chiave))
        return;
    if (const std::int64_t g = gestorePreso(valore))
        ctx_.Conservati.GestoriTabelle.insert(chiave, g);
}

std::int64_t LettoreDXF::gestorePreso(QByteArrayView valore)
{
    if (!apertura_ || valore.isEmpty())
        return 0;
    const std::int64_t g = ConvertiGestoreDXF(valore);
    if (g <= 0 || g > INT32_MAX)
        return 0;
    esito_.gestoriConservati.push_back(g);
    if (g >= ctx_.ContatoreGestori)
        ctx_.ContatoreGestori = std::int32_t(g + 1);
    return g;
}

void LettoreDXF::LeggiSezioneConservata(std::vector<std::vector<CoppiaDXF>> *record)
{
    // Record after record up to ENDSEC; every keyword follows a code line "0".
    QByteArrayView parola;
    while (!righe_.fine() && CodiceDXF(righe_.leggi()) != 0) {
        if (!righe_.fine())
            righe_.leggi();
    }
    while (!righe_.fine()) {
        parola = righe_.leggi();
        if (EParola(parola, "ENDSEC"))
            return;
        // A record's own handle is its first: the later pairs 5 of a draw-order table are the
        // sort handles of its entities, most often their own handles, which they keep.
        std::vector<CoppiaDXF> coppie{{0, testo(Taglia(parola))}};
        bool proprio = false;
        coppieConservate(coppie, [&](int codice, QByteArrayView valore) {
            if (!record || proprio || (codice != 5 && codice != 105))
                return;
            proprio = true;
            if (const std::int64_t g = gestorePreso(valore))
                ctx_.Conservati.GestoriOggetti.push_back(g);
        });
        if (record)
            record->push_back(std::move(coppie));
    }
}

void LettoreDXF::tabellaComeLetta(QByteArrayView nome, std::vector<std::vector<CoppiaDXF>> &record)
{
    // Every record, also a second of the same name (the viewports of a split screen), with the
    // handle the file gave it, which no record made later takes.
    tabellaConservata(nome, [&](const QString &, std::vector<CoppiaDXF> &&coppie) {
        for (const CoppiaDXF &c : coppie)
            if (c.Codice == 5) {
                gestorePreso(c.Valore.toLatin1());
                break;
            }
        record.push_back(std::move(coppie));
    });
}

void LettoreDXF::LeggiTabellaTipiLineaDXF()
{
    tabellaConservata("LTYPE", [this](const QString &nomeRecord, std::vector<CoppiaDXF> &&coppie) {
        if (nomeRecord.isEmpty())
            return;
        DefinizioneTipoLinea d;
        d.Nome = nomeRecord == QLatin1String("CONTINUOUS") ? QStringLiteral("CONTINUA") : nomeRecord;
        d.Nome = d.Nome.left(kLunghezzaNomeTipoLinea);
        // The description as it stands: its letter case, its length, its blanks.
        QStringList elementi;
        for (const CoppiaDXF &c : coppie) {
            if (c.Codice == 3)
                d.Descrizione = c.Valore;
            else if (c.Codice == 49)
                elementi << c.Valore.trimmed();
        }
        d.Elementi = ElementiTipoLineaDaTesti(elementi);
        const bool daAggiungere = d.Nome != QLatin1String("BYLAYER") && d.Nome != QLatin1String("BYBLOCK")
                               && CercaTipoLineaCaricato(d.Nome, ctx_.ListaTipiLinea) < 0;
        if (!daAggiungere)
            return;
        // The record goes back as read while the line type stays as read.
        if (apertura_)
            ctx_.Conservati.TipiLinea.insert(d.Nome, {d, std::move(coppie)});
        ctx_.ListaTipiLinea.push_back(std::move(d));
    });
}

void LettoreDXF::LeggiTabellaLayerDXF()
{
    leggiTabella("LAYER", [this](QByteArrayView valore, QByteArrayView) {
        const QString nome = testo(Taglia(valore));
        std::int64_t colore = 0;
        int tipo = 0, congelato = 0;
        bool vero = false;
        leggiCoppie([&](int c, QByteArrayView v) {
            if (c == 420 && ConvertiInteroDXF(v)) {
                colore = ColoreVeroDXF(*ConvertiInteroDXF(v) & 0xFFFFFF);
                vero = true;
            } else if (c == 62 && !vero)
                colore = this->colore(v);
            else if (c == 6)
                tipo = std::max(CercaTipoLineaCaricato(testo(Taglia(v)), ctx_.ListaTipiLinea), 0);
            else if (c == 70)
                congelato = InteroDXF(v) % 2 != 0 ? 1 : 0;
            return true;
        });
        // A layer the drawing has keeps its own colour, line type and state.
        aggiungiLayer(nome, int(colore), tipo, congelato);
    });
}

void LettoreDXF::LeggiTabellaStiliDXF(bool sostituisci)
{
    leggiTabella("STYLE", [this, sostituisci](QByteArrayView valore, QByteArrayView gestore) {
        InfoStile stile{nome(valore), -1, 10.0, 1.0};
        bool daAggiungere = true;
        // A shape file's style goes back as read (line types of shapes name it by its handle).
        std::vector<CoppiaDXF> coppie{{0, QStringLiteral("STYLE")}, {2, testo(Taglia(valore))}};
        leggiCoppie([&](int c, QByteArrayView v) {
            coppie.push_back({c, testo(v)});
            if (c == 40)
                stile.HTesto = RealeDXF(v);
            else if (c == 41)
                stile.LTesto = RealeDXF(v);
            else if (c == 70)
                daAggiungere = InteroDXF(v) % 2 == 0;  // odd: a shape file
            else if (c == 3)
                stile.Fonte = fonteStile(nome(v), stile.Nome);
            return true;
        });
        if (!daAggiungere) {
            if (apertura_) {
                if (gestorePreso(gestore) > 0)
                    coppie.insert(coppie.begin() + 1, {5, testo(Taglia(gestore))});
                ctx_.Conservati.StiliForme.push_back(std::move(coppie));
            }
            return;
        }
        const int esistente = CercaNomeInLista(stile.Nome, ctx_.ListaStiliTesto);
        if (esistente < 0)
            ctx_.ListaStiliTesto.push_back(stile);
        else if (sostituisci)
            ctx_.ListaStiliTesto[esistente] = stile;
    });
}

int LettoreDXF::fonteStile(const QString &file, const QString &stile)
{
    // Names written on Windows may carry a folder with backslashes.
    const QFileInfo info(QString(file).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString estensione = info.suffix().isEmpty() && !file.endsWith(QLatin1Char('.'))
                                   ? QString()
                                   : QLatin1Char('.') + Maiuscolo(info.suffix());
    const QString &tipi = ctx_.Cartelle.TipiPath;
    const ElencoFontiWindows &windows = ctx_.FontiWindows;
    // The stroke font of its name in the program's own folders, in any letter case, as the
    // settings' font is looked up.
    const auto vettoriale = [&] {
        const QString fnt = CercaFileSupporto(info.completeBaseName() + QStringLiteral(".FNT"), ctx_.Cartelle.CartelleSupporto());
        return CaricaFonteVettoriale(fnt, tipi, ctx_.ListaFonti, ctx_.Messaggi);
    };
    bool primaVettoriali = false;
    if (estensione == QLatin1String(".SHX") || estensione == QLatin1String(".FNT")) {
        const int posizione = vettoriale();
        if (posizione > 0)
            return posizione;
        primaVettoriali = true;
    } else if (estensione == QLatin1String(".TTF")) {
        for (int i = 0; i < windows.FileFontiWindows.size(); ++i)
            if (Maiuscolo(QFileInfo(windows.FileFontiWindows[i]).fileName()) == Maiuscolo(info.fileName()))
                return -(i + 1);
        // another face of an installed family (its italic, its bold): the family
        if (const auto faccia = windows.FacceFontiWindows.constFind(Maiuscolo(info.fileName()));
            faccia != windows.FacceFontiWindows.constEnd())
            return -(*faccia + 1);
        // A TrueType font this machine lacks: the stroke font of its name.
        if (const int posizione = vettoriale(); posizione > 0)
            return posizione;
    } else if (estensione.isEmpty()) {
        const int posizione = vettoriale();
        if (posizione > 0)
            return posizione;
        if (const auto indice = CercaFonteWindows(file, windows))
            return -(*indice + 1);
    }

    RigaMessaggi &m = ctx_.Messaggi;
    const QString mancante = ValoreLeggibile(NomeFileSupporto(file));
    m.ScriviMessaggio(AssegnaTesto(QStringLiteral("Fonte vettoriale %1 non trovata in stile %2!"))
                          .arg(mancante, ValoreLeggibile(stile)));
    QString nome;
    int numero = 0;
    switch (ScegliFontePredefinita(primaVettoriali, nome, numero, tipi, ctx_.ListaFonti, windows, m)) {
    case 1:
        m.ScriviMessaggio(AssegnaTesto(QStringLiteral("- sostituita con fonte %1 %2")).arg(QStringLiteral("vettoriale"), nome));
        return numero;
    case 2:
        m.ScriviMessaggio(AssegnaTesto(QStringLiteral("- sostituita con fonte %1 %2")).arg(QStringLiteral("Windows"), nome));
        return numero - 1;
    default:
        if (estensione == QLatin1String(".TTF")) {
            m.ScriviMessaggio(
                AssegnaTesto(QStringLiteral("Fonte vettoriale %1 non trovata!")).arg(mancante));
            m.AccodaMessaggio(AssegnaTesto(QStringLiteral("- Nessuna fonte alternativa trovata!")));
        } else {
            m.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Nessuna fonte alternativa trovata!")));
        }
        return -1;
    }
}

void LettoreDXF::LeggiSezioneEntitaDXF()
{
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Caricamento sezione entità ...")));
    const bool conservate = filtro_ == QLatin1String("*") || filtro_.contains(QChar(entita::Conservata));
    bool dopoZero = CodiceDXF(righe_.leggi()) == 0;
    QByteArrayView riga = righe_.leggi();
    while (!EParola(riga, "ENDSEC") && !righe_.fine()) {
        // A keyword counts only right after a code line "0": a text reading LINE is a value.
        // Every reader ends past the code line "0" that ends its entity, on the next keyword.
        // An entity of a layout is kept as the file gave it, whatever its kind.
        if (const LettoreEntita lettore = lettorePer(riga, false)) {
            if (dopoZero)
                leggiNelSuoSpazio(lettore, riga);
            dopoZero = true;
        } else if (dopoZero && conservate && !parolaNota(riga, false) && !EParola(riga, "EOF")) {
            leggiConservata(riga);
        } else {
            dopoZero = CodiceDXF(riga) == 0;
        }
        riga = righe_.leggi();
    }
}

bool LeggiFileDXF(ContestoDisegno &ctx, int modo, const QString &file, ListaRecord &destinazione, const QString &filtro,
                  QString &errore, int codiceComando, int gruppoUndo)
{
    errore.clear();
    std::optional<DisegnoSalvato> disegno;
    std::optional<ImportazioneSalvata> importazione;
    try {
        RigheDXF righe(file);
        if (modo == LetturaApri) {
            // The undo history goes only once the new drawing is in.
            const auto svuotaUndo = std::exchange(ctx.SvuotaUndo, nullptr);
            disegno.emplace(ctx);
            ctx.CaricaImpostazioniCAD();
            ctx.SvuotaUndo = svuotaUndo;
        } else if (modo == LetturaImporta) {
            importazione.emplace(ctx);
        }
        const std::size_t tipiLinea = ctx.ListaTipiLinea.size();
        const std::size_t entita = ctx.ListaEntita.size(), blocchi = ctx.ListaBlocchi.size();
        const std::size_t stiliQuota = ctx.Conservati.StiliQuota.size();
        const std::optional<int> unitaData = ConvertiInteroDXF(righe.variabile("$INSUNITS"));
        const int unita = unitaData.value_or(0);
        const LettoreDXF::Esito esito =
            LettoreDXF(ctx, modo, righe, destinazione, filtro, codiceComando, gruppoUndo).leggi();
        // A file cut short, or one that is no drawing, is refused: a part read is not the drawing.
        if (esito.sezioneAperta)
            throw ErroreFileSupporto(
                AssegnaTesto(QStringLiteral("Il file \"%1\" è incompleto: finisce prima della fine della sezione %2"))
                    .arg(file, ValoreLeggibile(esito.sezione)));
        if (!esito.sezioni && !righe.vuoto())
            throw ErroreFileSupporto(AssegnaTesto(QStringLiteral("Il file \"%1\" non è un file DXF")).arg(file));
        // A drawing in another unit goes into metres, the unit of the program and of the project; a
        // background takes the factor its window gives.
        const double metri = MetriPerUnitaDXF(unita);
        if (modo == LetturaApri) {
            ctx.Conservati.UnitaLetta = unita;
            ctx.Conservati.UnitaDichiarata = unitaData.has_value();
            ctx.Conservati.PrimoTipoLineaLetto = int(tipiLinea);
            if (metri > 0 && metri != 1) {
                ScalaDisegno(ctx, metri, tipiLinea);
                // The line types read are those in metres: their records follow.
                for (auto t = ctx.Conservati.TipiLinea.begin(); t != ctx.Conservati.TipiLinea.end(); ++t)
                    if (const int i = CercaTipoLineaCaricato(t.key(), ctx.ListaTipiLinea); i >= 0) {
                        ScalaCoppie(t->Coppie, metri);
                        t->Definizione = ctx.ListaTipiLinea[std::size_t(i)];
                    }
            }
        } else if (modo == LetturaImporta && metri > 0 && metri != 1) {
            const double passo = PassoCorde(ctx, false);
            ScalaRecordDa(ctx.ListaEntita, entita, metri, passo);
            ScalaRecordDa(ctx.ListaBlocchi, blocchi, metri, passo);
            for (std::size_t i = stiliQuota; i < ctx.Conservati.StiliQuota.size(); ++i)
                ScalaCoppie(ctx.Conservati.StiliQuota[i], metri);
            CalcolaEstensioneTutte(ctx);
        }
        if (modo == LetturaApri) {
            AssegnaGestoriMancanti(ctx, esito.gestoriConservati);
            // New handles go on from the file's next one, so that none given later was the file's.
            const std::int64_t contatore = std::min<std::int64_t>(esito.seme, INT32_MAX);
            if (contatore > ctx.ContatoreGestori)
                ctx.ContatoreGestori = std::int32_t(contatore);
            ctx.DisegnoModificato = false;
            if (ctx.SvuotaUndo)
                ctx.SvuotaUndo();
        }
        return true;
    } catch (const ErroreFileSupporto &e) {
        errore = e.testo();
    } catch (const std::bad_alloc &) {
        errore = AssegnaTesto(QStringLiteral("Memoria insufficiente per leggere il file \"%1\"")).arg(file);
    }
    if (disegno)
        disegno->ripristina(ctx);
    if (importazione)
        importazione->ripristina(ctx);
    return false;
}

int UnitaFileDXF(const QString &file)
{
    try {
        return ConvertiInteroDXF(RigheDXF(file).variabile("$INSUNITS")).value_or(0);
    } catch (const ErroreFileSupporto &) {
        return 0;
    }
}

}  // namespace cad
