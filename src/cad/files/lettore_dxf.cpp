#include "cad/files/lettore_dxf_interno.h"

#include "cad/base/file_supporto.h"
#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"
#include "cad/files/colori_dxf.h"

#include <QFileInfo>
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
          StileTestoCorrente(ctx.StileTestoCorrente)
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
};

// What an import appends, taken back when the file fails to read.
struct ImportazioneSalvata {
    explicit ImportazioneSalvata(const ContestoDisegno &ctx)
        : entita(ctx.ListaEntita.size()), blocchi(ctx.ListaBlocchi.size()), layer(ctx.ListaLayer.size()),
          tipiLinea(ctx.ListaTipiLinea.size()), stili(ctx.ListaStiliTesto.size()), estensione(ctx.Vista.EstensioneDisegno),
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
        ctx.Vista.EstensioneDisegno = estensione;
        ctx.ContatoreEntita = contatoreEntita;
        ctx.ContatoreGestori = contatoreGestori;
    }

    std::size_t entita, blocchi, layer, tipiLinea, stili;
    Estensione estensione;
    int contatoreEntita;
    std::int32_t contatoreGestori;
};

constexpr double kGradi = std::numbers::pi / 180;

// The extents read from the header: a coordinate beyond 1e10 takes the replacement.
void leggiEstensioneHeader(RigheDXF &righe, double &est, double &nord, double &quota, double sostitutoPiano)
{
    const auto valore = [](double v, double sostituto) { return std::fabs(v) > 1e10 ? sostituto : v; };
    while (!righe.fine()) {
        const int codice = CodiceDXF(righe.leggi());
        if (codice == 9 || codice == 0)
            return;
        const QStringView v = righe.leggi();
        if (codice == 10)
            est = valore(RealeDXF(v), sostitutoPiano);
        else if (codice == 20)
            nord = valore(RealeDXF(v), sostitutoPiano);
        else if (codice == 30)
            quota = valore(RealeDXF(v), 0);
    }
}

// Lines up to the first record of a table; an empty table ends at its ENDTAB.
void vaiAlPrimoRecord(RigheDXF &righe, const QString &nome)
{
    while (!righe.fine()) {
        const QString riga = Chiave(righe.leggi());
        if (riga == nome || riga == QLatin1String("ENDTAB"))
            return;
    }
}

// After an opened drawing: the records without a handle of the file, and a second record with
// a handle already given, take new ones above every handle read.
void AssegnaGestoriMancanti(ContestoDisegno &ctx)
{
    std::unordered_set<std::int64_t> dati;
    dati.reserve(ctx.ListaEntita.size() + ctx.ListaBlocchi.size());
    for (ListaRecord *lista : {&ctx.ListaEntita, &ctx.ListaBlocchi})
        for (const auto &r : *lista) {
            if (lista == &ctx.ListaBlocchi && r->testata() && r->Entita == QChar(entita::Blocco))
                continue;  // a definition's head has no handle
            if (r->Gestore <= 0 || !dati.insert(r->Gestore).second) {
                r->Gestore = ctx.NuovoGestore(0);
                dati.insert(r->Gestore);
            }
        }
}

}  // namespace

LettoreDXF::LettoreDXF(ContestoDisegno &ctx, int modo, RigheDXF &righe, ListaRecord &destinazione,
                       const QString &filtro, int codiceComando, int gruppoUndo)
    : ctx_(ctx), modo_(modo), righe_(righe), destinazione_(&destinazione), filtro_(Chiave(filtro)),
      codiceComando_(codiceComando), gruppoUndo_(gruppoUndo)
{
}

void LettoreDXF::leggi()
{
    ctx_.GestoriDaFile = false;
    while (!righe_.fine()) {
        const QString riga = Chiave(righe_.leggi());
        if (riga == QLatin1String("HEADER")) {
            if (modo_ == LetturaApri)
                LeggiSezioneHeaderDXF();
        } else if (riga == QLatin1String("LTYPE")) {
            LeggiTabellaTipiLineaDXF();
        } else if (riga == QLatin1String("LAYER")) {
            LeggiTabellaLayerDXF();
        } else if (riga == QLatin1String("STYLE")) {
            LeggiTabellaStiliDXF(modo_ == LetturaApri);
        } else if (riga == QLatin1String("BLOCKS")) {
            // An opened drawing keeps the handles of its blocks as well, so that they stay apart
            // from those of its entities.
            ctx_.GestoriDaFile = modo_ == LetturaApri;
            if (modo_ != LetturaBlocco)
                LeggiSezioneBlocchiDXF();
        } else if (riga == QLatin1String("ENTITIES")) {
            ctx_.GestoriDaFile = modo_ == LetturaApri;
            LeggiSezioneEntitaDXF();
        }
    }
}

void LettoreDXF::LeggiSezioneHeaderDXF()
{
    ImpostazioniCAD &imp = ctx_.Impostazioni;
    const auto valore = [this] {
        righe_.leggi();
        return righe_.leggi();
    };
    QString riga = Chiave(righe_.leggi());
    while (riga != QLatin1String("ENDSEC") && !righe_.fine()) {
        if (riga == QLatin1String("$ACADVER")) {
            coloriSoloACI_ = Chiave(valore()).left(2) == QLatin1String("AC");
        } else if (riga == QLatin1String("$ANGBASE")) {
            const double angolo = RealeDXF(valore());
            imp.Angoli.DirezioneZero = angolo == 90 ? 1 : angolo == 180 ? 2 : angolo == 270 ? 3 : 0;
        } else if (riga == QLatin1String("$ANGDIR")) {
            imp.Angoli.Senso = InteroDXF(valore());
        } else if (riga == QLatin1String("$AUNITS")) {
            const int unita = InteroDXF(valore());
            imp.FormatoAngoli = unita == 0 ? 2 : unita == 2 ? 0 : 1;
            imp.Angoli.Fattore = FattoreAngoli(imp.FormatoAngoli);
        } else if (riga == QLatin1String("$AUPREC")) {
            imp.DecimaliAngoli = InteroDXF(valore());
        } else if (riga == QLatin1String("$EXTMIN")) {
            Estensione &e = ctx_.Vista.EstensioneDisegno;
            leggiEstensioneHeader(righe_, e.MinEst, e.MinNord, e.MinQuota, 0);
        } else if (riga == QLatin1String("$EXTMAX")) {
            Estensione &e = ctx_.Vista.EstensioneDisegno;
            leggiEstensioneHeader(righe_, e.MaxEst, e.MaxNord, e.MaxQuota, 1000);
        } else if (riga == QLatin1String("$LTSCALE")) {
            const double scala = RealeDXF(valore());
            imp.ScalaTipoLinea = scala <= 0 ? 1.0 : scala;
        } else if (riga == QLatin1String("$PDMODE")) {
            const int tipo = InteroDXF(valore());
            imp.TipoPunto = (tipo & 31) > 4 ? 0 : tipo;
        } else if (riga == QLatin1String("$PDSIZE")) {
            // Absolute sizes are held negative, sizes in pixels positive.
            const double v = RealeDXF(valore());
            if (v > 0) {
                imp.ScalaPunto = -v;
            } else {
                const double pixel = std::nearbyint(ctx_.AltezzaSchermo * 1.86 * -v / 100);
                imp.ScalaPunto = pixel == 0 ? 10 : pixel;
            }
        } else if (riga == QLatin1String("$THICKNESS")) {
            imp.QuotaDefault = RealeDXF(valore());
        } else if (riga == QLatin1String("$HANDSEED")) {
            valore();
        }
        riga = Chiave(righe_.leggi());
    }
}

void LettoreDXF::leggiTabella(const QString &nome, const std::function<void(QStringView)> &record)
{
    // Codes before a record's name (handles, subclass markers) are passed over; the code line "0"
    // after ENDTAB ends the table.
    vaiAlPrimoRecord(righe_, nome);
    int codice = CodiceDXF(righe_.leggi());
    while (codice != 0 && !righe_.fine()) {
        const QStringView valore = righe_.leggi();
        if (codice == 2) {
            record(valore);
            righe_.leggi();  // the keyword of the next record
        }
        codice = CodiceDXF(righe_.leggi());
    }
}

void LettoreDXF::LeggiTabellaTipiLineaDXF()
{
    leggiTabella(QStringLiteral("LTYPE"), [this](QStringView valore) {
        DefinizioneTipoLinea d;
        d.Nome = Chiave(valore);
        if (d.Nome == QLatin1String("CONTINUOUS"))
            d.Nome = QStringLiteral("CONTINUA");
        d.Nome = d.Nome.left(kLunghezzaNomeTipoLinea);
        QStringList elementi;
        leggiCoppie([&](int c, QStringView v) {
            if (c == 3)
                d.Descrizione = Chiave(v).left(kLunghezzaDescrizioneTipoLinea);
            else if (c == 49)
                elementi << Taglia(v).toString();
            return true;
        });
        d.Elementi = ElementiTipoLineaDaTesti(elementi);
        const bool daAggiungere = d.Nome != QLatin1String("BYLAYER") && d.Nome != QLatin1String("BYBLOCK")
                               && CercaTipoLineaCaricato(d.Nome, ctx_.ListaTipiLinea) < 0;
        if (daAggiungere)
            ctx_.ListaTipiLinea.push_back(std::move(d));
    });
}

void LettoreDXF::LeggiTabellaLayerDXF()
{
    leggiTabella(QStringLiteral("LAYER"), [this](QStringView valore) {
        const QString nome = Chiave(valore);
        std::int64_t colore = 0;
        int tipo = 0, congelato = 0;
        leggiCoppie([&](int c, QStringView v) {
            if (c == 62)
                colore = this->colore(v);
            else if (c == 6)
                tipo = std::max(CercaTipoLineaCaricato(Taglia(v).toString(), ctx_.ListaTipiLinea), 0);
            else if (c == 70)
                congelato = InteroDXF(v) % 2 != 0 ? 1 : 0;
            return true;
        });
        // A layer the drawing has keeps its own colour, line type and state.
        if (CercaNomeLayer(nome, ctx_.ListaLayer) < 0)
            AggiungiLayer(nome, int(colore), tipo, ctx_.ListaLayer, congelato);
    });
}

void LettoreDXF::LeggiTabellaStiliDXF(bool sostituisci)
{
    leggiTabella(QStringLiteral("STYLE"), [this, sostituisci](QStringView valore) {
        InfoStile stile{Chiave(valore), -1, 10.0, 1.0};
        bool daAggiungere = true;
        leggiCoppie([&](int c, QStringView v) {
            if (c == 40)
                stile.HTesto = RealeDXF(v);
            else if (c == 41)
                stile.LTesto = RealeDXF(v);
            else if (c == 70)
                daAggiungere = InteroDXF(v) % 2 == 0;  // odd: a shape file
            else if (c == 3)
                stile.Fonte = fonteStile(Chiave(v), stile.Nome);
            return true;
        });
        if (!daAggiungere)
            return;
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
    const auto vettoriale = [&] {
        return CaricaFonteVettoriale(info.completeBaseName() + QStringLiteral(".FNT"), tipi, ctx_.ListaFonti,
                                     ctx_.Messaggi);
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
    } else if (estensione.isEmpty()) {
        const int posizione = vettoriale();
        if (posizione > 0)
            return posizione;
        if (const auto indice = CercaFonteWindows(file, windows))
            return -(*indice + 1);
    }

    RigaMessaggi &m = ctx_.Messaggi;
    m.ScriviMessaggio(AssegnaTesto(QStringLiteral("Fonte vettoriale %1 non trovata in stile %2!")).arg(file, stile));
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
            m.ScriviMessaggio(AssegnaTesto(QStringLiteral("Fonte vettoriale %1 non trovata!")).arg(file));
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
    bool dopoZero = CodiceDXF(righe_.leggi()) == 0;
    QString riga = Chiave(righe_.leggi());
    while (riga != QLatin1String("ENDSEC") && !righe_.fine()) {
        // A keyword counts only right after a code line "0": a text reading LINE is a value.
        if (const LettoreEntita lettore = lettorePer(riga, false)) {
            if (dopoZero)
                (this->*lettore)();
            dopoZero = true;
        } else {
            dopoZero = riga == QLatin1String("0");
        }
        riga = Chiave(righe_.leggi());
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
        LettoreDXF(ctx, modo, righe, destinazione, filtro, codiceComando, gruppoUndo).leggi();
        if (modo == LetturaApri) {
            AssegnaGestoriMancanti(ctx);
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

}  // namespace cad
