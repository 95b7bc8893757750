#include "cad/files/scrittore_dxf_interno.h"

#include "cad/base/file_supporto.h"
#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/estensioni.h"
#include "cad/files/colori_dxf.h"
#include "cad/files/gruppi_estensione.h"
#include "cad/files/perdite_formato.h"
#include "cad/files/righe_dxf.h"
#include "cad/files/unita_disegno.h"
#include "platform/os/output_file.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace cad {

namespace {

constexpr double kPi = std::numbers::pi;

void variabile(UscitaDXF &u, const char *nome) { u.coppia(9, nome); }

// The extents the header declares: the entities' own. The extents the file opened declared go
// back when they hold those to within a few units of the last decimal written: the curves of a
// file read back rounded measure a hair otherwise, and the unchanged drawing must save to the
// same file again. Extents a file declared that are not its entities' own (a view's) are never
// taken, nor those of a drawing changed beyond that.
Estensione estensioneDichiarata(const ContestoDisegno &ctx, int decimali)
{
    const Estensione propria = EstensioneNelFile(ctx);
    if (!ctx.Conservati.EstensioneDichiarata)
        return propria;
    const Estensione &d = *ctx.Conservati.EstensioneDichiarata;
    const double tolleranza = 5 * std::pow(10.0, -decimali);
    const double scarti[] = {d.MinEst - propria.MinEst, d.MinNord - propria.MinNord, d.MinQuota - propria.MinQuota,
                             d.MaxEst - propria.MaxEst, d.MaxNord - propria.MaxNord, d.MaxQuota - propria.MaxQuota};
    const bool vicina = std::all_of(std::begin(scarti), std::end(scarti), [tolleranza](double s) { return std::abs(s) <= tolleranza; });
    return vicina ? d : propria;
}

// The handle a kept record holds (a pair 5), 0 when none.
std::int64_t gestoreLetto(const std::vector<CoppiaDXF> &coppie)
{
    for (const CoppiaDXF &c : coppie)
        if (c.Codice == 5)
            return ConvertiGestoreDXF(c.Valore.toLatin1());
    return 0;
}

}  // namespace

ScrittoreDXF::ScrittoreDXF(const ContestoDisegno &ctx, const FormatoDXF &formato, int decimali, UscitaDXF &uscita)
    : ctx_(ctx), formato_(formato), decimali_(decimali), u_(uscita), contatore_(ctx.ContatoreGestori),
      libero_(ctx.Conservati.GestoriLiberiDa)
{
}

void ScrittoreDXF::ScriviSezioneHeaderDXF()
{
    const ImpostazioniCAD &imp = ctx_.Impostazioni;
    u_.coppia(0, "SECTION");
    u_.coppia(2, "HEADER");
    if (const char *versione = NomeVersioneDXF(formato_.AcadVer)) {
        variabile(u_, "$ACADVER");
        u_.coppia(1, versione);
    }
    // The code page of the texts: the one the file read named, when its texts go so (from R2007
    // on they go in UTF-8 whatever it says), else Windows-1252, the one they are written in.
    const QString &letta = ctx_.Conservati.PaginaCodice;
    variabile(u_, "$DWGCODEPAGE");
    u_.testo(3, formato_.AcadVer >= 7 && !letta.isEmpty() ? letta : QStringLiteral("ANSI_1252"));
    variabile(u_, "$ANGBASE");
    const char *basi[] = {"0", "90", "180", "270"};
    const int zero = imp.Angoli.DirezioneZero;
    u_.coppia(50, basi[zero >= 0 && zero <= 3 ? zero : 0]);
    variabile(u_, "$ANGDIR");
    u_.intero(70, imp.Angoli.Senso);
    variabile(u_, "$AUNITS");
    const double unita = ArrotondaVariante(imp.Angoli.Fattore, 7);
    u_.coppia(70, unita == ArrotondaVariante(kPi / 200, 7) ? "2" : unita == ArrotondaVariante(kPi / 180, 7) ? "0" : "3");
    variabile(u_, "$AUPREC");
    u_.intero(70, imp.DecimaliAngoli);
    // The drawing's own extents, not the view's.
    const Estensione e = estensioneDichiarata(ctx_, decimali_);
    variabile(u_, "$EXTMAX");
    punto(10, e.MaxEst, e.MaxNord, e.MaxQuota);
    variabile(u_, "$EXTMIN");
    punto(10, e.MinEst, e.MinNord, e.MinQuota);
    // The drawing is in metres: a file read in another unit was converted. A file that gave no
    // unit is said to have none until the user chooses one; one that said "none" (0), or a unit
    // the program does not convert, says it again.
    if (MetriPerUnitaDXF(ctx_.Conservati.UnitaLetta) > 0) {
        variabile(u_, "$INSUNITS");
        u_.intero(70, kUnitaMetri);
    } else if (ctx_.Conservati.UnitaDichiarata) {
        variabile(u_, "$INSUNITS");
        u_.intero(70, ctx_.Conservati.UnitaLetta);
    }
    variabile(u_, "$LTSCALE");
    u_.reale(40, imp.ScalaTipoLinea, decimali_);
    variabile(u_, "$PDMODE");
    u_.intero(70, imp.TipoPunto);
    variabile(u_, "$PDSIZE");
    // An absolute size is held negative; a size in pixels goes as a share of the screen height.
    const double p = imp.ScalaPunto;
    u_.reale(40, p < 0 ? -p : -DividiSicuro(p * 100, ctx_.AltezzaSchermo * 1.86, 0), decimali_);
    variabile(u_, "$THICKNESS");
    u_.reale(40, imp.QuotaDefault, decimali_);
    if (formato_.Gestori != 0) {
        variabile(u_, "$HANDSEED");
        u_.coppia(5, "");
        posizioneSeme_ = u_.dimensione() - 2;
    }
    ScriviVariabiliConservate();
    u_.coppia(0, "ENDSEC");
}

bool ScrittoreDXF::conStili() const
{
    // Records kept as read may name a style, a shape file's style is kept as read: the table
    // goes with them whatever the font format.
    const auto conservato = [](const auto &r) { return r->Conservato && !r->Conservato->Coppie.empty(); };
    return formato_.Fonti == 1 || !ctx_.Conservati.StiliForme.empty()
           || std::any_of(ctx_.ListaEntita.begin(), ctx_.ListaEntita.end(), conservato)
           || std::any_of(ctx_.ListaBlocchi.begin(), ctx_.ListaBlocchi.end(), conservato);
}

bool ScrittoreDXF::stileScritto(std::int64_t gestore) const
{
    if (gestore <= 0 || !conStili())
        return false;
    for (const InfoStile &s : ctx_.ListaStiliTesto)
        if (ctx_.Conservati.GestoriTabelle.value(ChiaveGestoreTabella(QStringLiteral("STYLE"), s.Nome)) == gestore)
            return true;
    const auto &forme = ctx_.Conservati.StiliForme;
    return std::any_of(forme.begin(), forme.end(), [gestore](const auto &c) { return gestoreLetto(c) == gestore; });
}

std::int64_t ScrittoreDXF::gestoreTabella(const QString &chiave)
{
    // The handle the file read gave, else a new one, which no entity holds.
    const auto letto = ctx_.Conservati.GestoriTabelle.constFind(chiave);
    return letto != ctx_.Conservati.GestoriTabelle.constEnd() ? letto.value() : gestoreInventato();
}

void ScrittoreDXF::scriviTabellaComeLetta(const char *nome, const char *sottoclasse,
                                          const std::vector<std::vector<CoppiaDXF>> &record)
{
    if (record.empty())
        return;
    inizioTabella(nome, record.size());
    for (const std::vector<CoppiaDXF> &coppie : record)
        scriviRecordConservato(coppie, sottoclasse, QString(), gestoreLetto(coppie), true);
    u_.coppia(0, "ENDTAB");
}

std::int64_t ScrittoreDXF::inizioTabella(const char *nome, std::size_t voci)
{
    u_.coppia(0, "TABLE");
    u_.coppia(2, nome);
    // From R13 on a table has a handle of its own and its subclass.
    tabella_ = QString::fromLatin1(nome);
    std::int64_t gestore = 0;
    if (conSottoclassi()) {
        gestore = gestoreTabella(tabella_);
        u_.esadecimale(5, gestore);
        u_.coppia(330, "0");
        u_.coppia(100, "AcDbSymbolTable");
    }
    u_.intero(70, std::int64_t(voci));
    testaTabella_ = gestore;
    return gestore;
}

std::int64_t ScrittoreDXF::recordTabella(const char *parola, const char *sottoclasse, const QString &nome,
                                         std::int64_t gestore, const std::vector<CoppiaDXF> &gruppi)
{
    u_.coppia(0, parola);
    if (!conSottoclassi())
        return 0;
    const bool stileQuota = tabella_ == QLatin1String("DIMSTYLE");
    if (gestore <= 0)
        gestore = gestoreTabella(ChiaveGestoreTabella(tabella_, nome));
    u_.esadecimale(stileQuota ? 105 : 5, gestore);
    if (conOggetti())
        for (const CoppiaDXF &c : gruppi)
            u_.testo(c.Codice, c.Valore);
    u_.esadecimale(330, testaTabella_);
    if (sottoclasse) {
        u_.coppia(100, "AcDbSymbolTableRecord");
        u_.coppia(100, sottoclasse);
    }
    return gestore;
}

void ScrittoreDXF::ScriviTabelleDXF()
{
    u_.coppia(0, "SECTION");
    u_.coppia(2, "TABLES");
    scriviTabellaComeLetta("VPORT", "AcDbViewportTableRecord", ctx_.Conservati.FinestreVista);
    // The application table: "ACAD", then those of the file the drawing came from. Handles and
    // subclass markers belong to the versions from R13 on: a file of the older form with them
    // does not load in other readers.
    const std::vector<std::vector<CoppiaDXF>> &applicazioni = ctx_.Conservati.Applicazioni;
    inizioTabella("APPID", applicazioni.size() + 1);
    recordTabella("APPID", "AcDbRegAppTableRecord", QStringLiteral("ACAD"));
    u_.coppia(2, "ACAD");
    u_.coppia(70, "0");
    ScriviRecordConservati(applicazioni);
    u_.coppia(0, "ENDTAB");

    if (conTipiLinea()) {
        inizioTabella("LTYPE", ctx_.ListaTipiLinea.size());
        for (const DefinizioneTipoLinea &t : ctx_.ListaTipiLinea) {
            // A line type of the file as it was read goes back as the file gave it.
            if (const auto *letto = ctx_.Conservati.TipoLineaComeLetto(t)) {
                scriviRecordConservato(letto->Coppie, "AcDbLinetypeTableRecord", t.Nome);
                continue;
            }
            recordTabella("LTYPE", "AcDbLinetypeTableRecord", t.Nome);
            u_.testo(2, t.Nome);
            u_.coppia(70, "0");
            u_.testo(3, t.Descrizione);
            u_.coppia(72, "65");
            // An unbroken line has no elements: readers take its one endless dash for a length.
            const bool continua = t.NumElementi() == 1 && t.Elementi[0].Tipo == ElementoTratto
                                  && !(t.Elementi[0].Lunghezza < std::numeric_limits<double>::max());
            if (continua) {
                u_.coppia(73, "0");
                u_.reale(40, 0, decimali_);
                continue;
            }
            u_.intero(73, t.NumElementi());
            // Every element a number, as every reader takes it. In the native form a long dash goes
            // as the dash it draws, twice its length; the plain form keeps its length.
            const auto lunghezza = [this](const ElementoTipoLinea &el) {
                return el.Tipo == ElementoTrattoLungo && formato_.Tipolinea == 0 ? 2 * el.Lunghezza : el.Lunghezza;
            };
            double somma = 0;
            for (const ElementoTipoLinea &el : t.Elementi)
                somma += lunghezza(el);
            u_.reale(40, std::isfinite(somma) ? somma : std::numeric_limits<double>::max(), decimali_);
            for (const ElementoTipoLinea &el : t.Elementi) {
                const QByteArray testo = TestoReale(lunghezza(el), decimali_);
                switch (el.Tipo) {
                case ElementoPunto: u_.coppia(49, "0"); break;
                case ElementoSpazio: u_.coppia(49, ("-" + testo).constData()); break;
                default: u_.coppia(49, testo.constData()); break;
                }
            }
        }
        u_.coppia(0, "ENDTAB");
    }

    inizioTabella("LAYER", ctx_.ListaLayer.size());
    for (int i = 0; i < int(ctx_.ListaLayer.size()); ++i) {
        const DatiLayer &l = ctx_.ListaLayer[i];
        recordTabella("LAYER", "AcDbLayerTableRecord", l.Nome);
        layer(2, i);
        if (formato_.Colori == 0 || formato_.Colori == 4) {
            coloreNativo(l.Colore < 0 || formato_.Colori == 4 ? kColoreBianco : l.Colore);
        } else {
            const std::int64_t numero = ColorePerDXF(l.Colore, formato_.Colori);
            if (numero != kNessunColoreDXF)
                u_.intero(62, numero);
        }
        if (conTipiLinea())
            u_.testo(6, nomeTipoLinea(l.TipoLinea));
        u_.intero(70, l.Congelato);
    }
    u_.coppia(0, "ENDTAB");

    if (conStili()) {
        const std::vector<std::vector<CoppiaDXF>> &forme = ctx_.Conservati.StiliForme;
        inizioTabella("STYLE", ctx_.ListaStiliTesto.size() + forme.size());
        for (const InfoStile &s : ctx_.ListaStiliTesto) {
            recordTabella("STYLE", "AcDbTextStyleTableRecord", s.Nome);
            u_.testo(2, s.Nome);
            u_.coppia(70, "0");
            u_.reale(40, s.HTesto, decimali_);
            u_.reale(41, s.LTesto, decimali_);
            u_.coppia(50, "0");
            u_.coppia(71, "0");
            u_.coppia(42, "0");
            // A font that is not loaded has no name to give.
            QString fonte;
            if (s.Fonte >= 1 && s.Fonte <= int(ctx_.ListaFonti.size()))
                fonte = QFileInfo(ctx_.ListaFonti[s.Fonte - 1].Nome).completeBaseName() + QStringLiteral(".SHX");
            else if (s.Fonte < 1 && -s.Fonte - 1 < ctx_.FontiWindows.FontiWindows.size())
                fonte = ctx_.FontiWindows.FontiWindows[-s.Fonte - 1];
            u_.testo(3, fonte);
        }
        for (const std::vector<CoppiaDXF> &coppie : forme)
            scriviRecordConservato(coppie, "AcDbTextStyleTableRecord", QString(), gestoreLetto(coppie));
        u_.coppia(0, "ENDTAB");
    }
    scriviTabellaComeLetta("VIEW", "AcDbViewTableRecord", ctx_.Conservati.VisteNominate);
    scriviTabellaComeLetta("UCS", "AcDbUCSTableRecord", ctx_.Conservati.SistemiUtente);
    // The dimension styles of the file, which its kept dimensions name.
    if (!ctx_.Conservati.StiliQuota.empty()) {
        inizioTabella("DIMSTYLE", ctx_.Conservati.StiliQuota.size());
        if (conSottoclassi())
            u_.coppia(100, "AcDbDimStyleTable");
        ScriviRecordConservati(ctx_.Conservati.StiliQuota);
        u_.coppia(0, "ENDTAB");
    }
    ScriviTabellaBlocchiDXF();
    u_.coppia(0, "ENDSEC");
}

namespace {

QString chiaveBlocco(const QString &nome) { return nome.trimmed().toUpper(); }

}  // namespace

void ScrittoreDXF::ScriviTabellaBlocchiDXF()
{
    // A version with owners names every entity's owner, and the owner of a polyline's vertices and
    // of its SEQEND is the polyline: the block records are what the entities of the model space
    // and of each block belong to. The file's own handles go back where it gave them.
    if (!conSottoclassi() || formato_.Gestori != 1)
        return;
    const QString modello = QStringLiteral("*MODEL_SPACE"), carta = QStringLiteral("*PAPER_SPACE");
    QStringList nomi{QStringLiteral("*Model_Space"), QStringLiteral("*Paper_Space")};
    QSet<QString> chiavi{modello, carta};
    const auto aggiungi = [&](const QString &nome) {
        const QString chiave = chiaveBlocco(nome);
        if (chiave == modello || chiave == carta)
            nomi[chiave == modello ? 0 : 1] = nome.trimmed();  // the space's name as the file gave it
        else if (!chiavi.contains(chiave))
            chiavi.insert(chiave), nomi << nome.trimmed();
    };
    if (formato_.Blocchi == 1) {
        for (const auto &r : ctx_.ListaBlocchi)
            if (r->testata() && r->Entita == QChar(entita::Blocco))
                aggiungi(r->Testo);
        for (const QString &nome : blocchiMancanti())
            aggiungi(nome);
    }
    inizioTabella("BLOCK_RECORD", std::size_t(nomi.size()));
    for (const QString &nome : nomi) {
        // What the file's record held besides: its extension dictionary (where a draw-order
        // table hangs), the layout of a space (340), the units and flags, extended data.
        const auto letto = ctx_.Conservati.RecordBlocchi.constFind(chiaveBlocco(nome));
        const bool conLetto = letto != ctx_.Conservati.RecordBlocchi.constEnd();
        const std::vector<CoppiaDXF> gruppi = conLetto ? GruppiDiEstensione(*letto) : std::vector<CoppiaDXF>();
        recordBlocchi_.insert(chiaveBlocco(nome), recordTabella("BLOCK_RECORD", "AcDbBlockTableRecord", nome, 0, gruppi));
        u_.testo(2, nome);
        if (conLetto)
            for (std::size_t i = gruppi.size(); i < letto->size(); ++i)
                u_.testo((*letto)[i].Codice, (*letto)[i].Valore);
    }
    u_.coppia(0, "ENDTAB");
}

std::int64_t ScrittoreDXF::recordBlocco(const QString &nome) const
{
    return recordBlocchi_.value(chiaveBlocco(nome), 0);
}

void ScrittoreDXF::ScriviEntitaDXF(const ListaRecord &lista, bool passaggioBlocchi, int sceltaEntita)
{
    if (!passaggioBlocchi) {
        u_.coppia(0, "SECTION");
        u_.coppia(2, "ENTITIES");
        proprietario_ = recordBlocco(QStringLiteral("*Model_Space"));
    }
    const InfoEntita *definizione = nullptr;  // the block definition being written
    for (int i = 0; i < int(lista.size()); ++i) {
        const InfoEntita &r = *lista[i];
        if (!r.testata())
            continue;
        const int ultimo = UltimoRecordEntita(lista, i);
        // The entity choice picks the drawing's entities; block definitions are written whole.
        const bool lasciata = !passaggioBlocchi && ((sceltaEntita == EntitaScongelate && r.Congelato != 0)
                                                    || (sceltaEntita == EntitaSelezionate && r.Selezionato < 1)
                                                    || (ctx_.RecordTemporaneo && ctx_.RecordTemporaneo(ctx_, r)));
        if (!lasciata) {
            if (passaggioBlocchi && r.Entita == QChar(entita::Blocco)) {
                if (definizione)
                    fineBlocco(definizione->Testo, definizione->Layer);
                definizione = nullptr;
                // The spaces' blocks are the layouts', which the R12 form does not have.
                if (formaR12() && BloccoDiSpazio(r.Testo)) {
                    i = FineDefinizioneBlocco(lista, i) - 1;
                    continue;
                }
                proprietario_ = recordBlocco(r.Testo);
                ScriviBloccoDXF(r);
                definizione = &r;
            } else {
                scriviRecord(lista, i, passaggioBlocchi);
            }
        }
        i = ultimo;
    }
    if (passaggioBlocchi && definizione)
        fineBlocco(definizione->Testo, definizione->Layer);
    if (!passaggioBlocchi)
        u_.coppia(0, "ENDSEC");
}

QStringList ScrittoreDXF::blocchiMancanti() const
{
    QSet<QString> definiti;
    for (const auto &r : ctx_.ListaBlocchi)
        if (r->testata() && r->Entita == QChar(entita::Blocco))
            definiti.insert(r->Testo.trimmed().toUpper());
    // The block a kept reference or dimension names: its first group 2.
    const auto nomeConservato = [](const InfoEntita &r) {
        if (r.Testo.compare(QLatin1String("INSERT"), Qt::CaseInsensitive) != 0
            && r.Testo.compare(QLatin1String("DIMENSION"), Qt::CaseInsensitive) != 0)
            return QString();
        for (std::size_t i = 1; i < r.Conservato->Coppie.size() && r.Conservato->Coppie[i].Codice != 0; ++i)
            if (r.Conservato->Coppie[i].Codice == 2)
                return r.Conservato->Coppie[i].Valore;
        return QString();
    };
    QStringList mancanti;
    for (const ListaRecord *lista : {&ctx_.ListaEntita, &ctx_.ListaBlocchi})
        for (const auto &r : *lista) {
            QString nome;
            if (lista == &ctx_.ListaEntita && r->testata() && r->Entita == QChar(entita::Blocco))
                nome = r->Testo;
            else if (r->Entita == QChar(entita::Conservata) && r->Conservato)
                nome = nomeConservato(*r);
            const QString chiave = nome.trimmed().toUpper();
            if (!chiave.isEmpty() && !definiti.contains(chiave)) {
                definiti.insert(chiave);
                mancanti << nome.trimmed();
            }
        }
    return mancanti;
}

void ScrittoreDXF::ScriviBlocchiMancantiDXF()
{
    // A reference to a block the drawing has no definition of goes with an empty one: other
    // readers drop a reference to nothing.
    for (const QString &nome : blocchiMancanti()) {
        inizioBlocco(nome, -1);
        u_.testo(2, nome);
        u_.coppia(70, "0");
        punto(10, 0, 0, 0);
        u_.testo(3, nome);
        u_.coppia(1, "");
        u_.coppia(999, "");
        fineBlocco(nome, -1);
    }
}

void ScrittoreDXF::scriviRecord(const ListaRecord &lista, int i, bool passaggioBlocchi)
{
    const InfoEntita &r = *lista[i];
    inScrittura_ = &r;
    const FormatoDXF &f = formato_;
    switch (r.Entita.unicode()) {
    case entita::Linea:
        ScriviLineaDXF(r.Layer, r.Colore, gestore(r), r.TipoLinea, r.Est1, r.Nord1, r.Quota1, r.Est2, r.Nord2, r.Quota2);
        ScriviAttributiDXF(r);
        break;
    case entita::Arco: ScriviArcoDXF(r, gestore(r)); break;
    case entita::Cerchio: ScriviCerchioDXF(r, gestore(r)); break;
    case entita::Ellisse:
        if (formaR12())
            scriviEllisseComePolilinea(r);
        else
            ScriviEllisseDXF(r, gestore(r));
        break;
    case entita::Punto:
        if (f.Punti == 0)
            ScriviPuntoDXF(r, gestore(r));
        else if (f.Punti == 1 || f.Punti == 2)
            scriviCroce(r);
        break;
    case entita::Testo: ScriviTestoDXF(r, gestore(r)); break;
    case entita::Muro: ScriviLineareDXF("MURO", r, gestore(r), 1); break;
    case entita::MuroFittizio: ScriviLineareDXF("MUROFITTIZIO", r, gestore(r), 1); break;
    case entita::Finestra: ScriviLineareDXF("FINESTRA", r, gestore(r), 2); break;
    case entita::Porta: ScriviLineareDXF("PORTA", r, gestore(r), 2); break;
    case entita::Pilastro: ScriviLineareDXF("PILASTRO", r, gestore(r), 1); break;
    case entita::Polilinea:
        if (f.PolilineaTipo <= 2)
            ScriviPolilineaDXF(lista, i);
        else
            scriviPolilineaComeLinee(lista, i);
        break;
    case entita::Tratteggio:
        if (f.Tratteggi == 0)
            ScriviTratteggioDXF(lista, i);
        else if (f.Tratteggi == 2)
            scriviLineeMotivo(lista, i);
        break;
    case entita::Area:
        if (f.Area == 0)
            ScriviAreaDXF(lista, i);
        else if (f.Area == 2)
            ScriviPolilineaDXF(lista, i);
        else if (f.Area == 3)
            scriviLatiComeLinee(lista, i);
        // An area written as lines of its own carries its pattern the same way.
        if ((f.Area == 2 || f.Area == 3) && f.Tratteggi == 2)
            scriviLineeMotivo(lista, i);
        break;
    case entita::Faccia3D:
        if (f.Faccia3D <= 1)
            ScriviFaccia3DDXF(lista, i, gestore(r));
        else if (f.Faccia3D == 2)
            ScriviPolilineaDXF(lista, i);
        else
            scriviLatiComeLinee(lista, i);
        break;
    case entita::Blocco:
        if (f.Blocchi == 1 && !passaggioBlocchi)
            ScriviInserimentoDXF(r, gestore(r));
        break;
    case entita::Conservata:
        // A dimension draws through its block: without blocks it goes as block references do.
        // A version before R13 has no room for the kinds that came with R13: a layout's light
        // polyline, text and ellipse go in the forms it has, a layout's window only in its own.
        // A reference kept as read (one of a layout) goes only with the blocks, as the drawing's do.
        if (f.Blocchi != 1 && (r.Testo.compare(QLatin1String("DIMENSION"), Qt::CaseInsensitive) == 0
                               || r.Testo.compare(QLatin1String("INSERT"), Qt::CaseInsensitive) == 0))
            break;
        if (formaR12() && r.Conservato && r.Conservato->SpazioCarta && InFormaR12DaLayout(r.Testo))
            scriviCartaInFormaR12(r);
        else if (!formaR12() || (TipoPrimaDiR13(r.Testo) && !FinestraDiLayoutR13(r)))
            ScriviConservataDXF(r, gestore(r));
        break;
    default: break;
    }
}

QByteArray TestoFileDXF(const ContestoDisegno &ctx, int sceltaEntita, int decimali, bool soloEntita,
                        const FormatoDXF &formato)
{
    // Without the header there is no version to give, and readers take the file for R12: its
    // entities go in the R12 form (a text of many lines as one TEXT a line, no subclass markers,
    // none of the kinds that came with R13).
    FormatoDXF forma = formato;
    forma.AcadVer = soloEntita ? 2 : VersioneScritta(ctx, formato);
    UscitaDXF u;
    u.usaUtf8(forma.AcadVer >= 7);
    u.dati().reserve(qsizetype(ctx.ListaEntita.size()) * 120 + 4096);
    ScrittoreDXF s(ctx, forma, decimali, u);
    if (!soloEntita) {
        s.ScriviSezioneHeaderDXF();
        s.ScriviClassiDXF();
        s.ScriviTabelleDXF();
    }
    // Handles made up in the blocks and in the entities run on from one counter.
    if (formato.Blocchi == 1) {
        u.coppia(0, "SECTION");
        u.coppia(2, "BLOCKS");
        s.ScriviEntitaDXF(ctx.ListaBlocchi, true, sceltaEntita);
        s.ScriviBlocchiMancantiDXF();
        u.coppia(0, "ENDSEC");
    }
    s.ScriviEntitaDXF(ctx.ListaEntita, false, sceltaEntita);
    if (!soloEntita)
        s.ScriviOggettiDXF();
    u.coppia(0, "EOF");
    if (s.posizioneSeme_ >= 0)
        u.dati().insert(s.posizioneSeme_, QByteArray::number(qulonglong(s.seme()), 16).toUpper());
    return std::move(u.dati());
}

bool ScriviFileDXF(const ContestoDisegno &ctx, const QString &file, int sceltaEntita, int decimali, bool soloEntita,
                   const FormatoDXF &formato, QString &errore)
{
    errore.clear();
    // A file of entities alone names no line type and no text style: it defines none.
    FormatoDXF forma = formato;
    if (soloEntita) {
        forma.Tipolinea = 2;
        forma.Fonti = 0;
    }
    QByteArray testo;
    try {
        testo = TestoFileDXF(ctx, sceltaEntita, decimali, soloEntita, forma);
    } catch (const ErroreFileSupporto &e) {
        errore = e.testo();
        return false;
    } catch (const std::bad_alloc &) {
        errore = AssegnaTesto(QStringLiteral("Memoria insufficiente per scrivere il file \"%1\"")).arg(file);
        return false;
    }
    // The old file gives way only to a complete new one.
    std::optional<os::OutputFile> uscita;
    try {
        uscita.emplace(file);
    } catch (const os::WriteError &e) {
        errore = AssegnaTesto(QStringLiteral("Impossibile creare il file \"%1\": %2")).arg(file, e.reason());
        return false;
    }
    try {
        uscita->write(testo);
        uscita->commit();
    } catch (const os::WriteError &e) {
        errore = AssegnaTesto(QStringLiteral("Impossibile scrivere il file \"%1\": %2")).arg(file, e.reason());
        return false;
    }
    return true;
}

}  // namespace cad
