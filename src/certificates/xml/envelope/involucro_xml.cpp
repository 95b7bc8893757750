/*
 * Gives the envelope writers one shared access to the project's tables, the optional archive
 * tables and the derived climate values. The constructor opens the tables and reads the site data
 * once; the methods then look rows up or calculate on demand. Results that cost a search or a
 * calculation are kept in maps or optionals for the life of the object, so later changes to those
 * tables do not show in them. Missing archives become null pointers, and missing project data is
 * reported once through the writer.
 */
#include "certificates/xml/envelope/involucro_xml.h"

#include "calc/routines/climate/calcola_flusso_verso_cielo_mese.h"
#include "calc/routines/windows/componenti_infisso.h"
#include "calc/routines/climate/irradianza_superficie.h"
#include "calc/routines/cooling/raffrescamento.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"

#include <QDir>

// Reads the region from the row `dati` stands on, so the caller must have positioned it.
bool ProgettoEmiliaRomagna(const ScritturaXML &scrittura, db::Table &dati)
{
    return scrittura.datiEmiliaRomagna(dati.field(QStringLiteral("REGIONE")).asString());
}

// The result is null when no system path is set or the folder holds no database file. The file is
// checked before opening, so a missing archive is an ordinary case that archivioOpzionale handles.
db::DatabasePtr DatabaseArchiviXML()
{
    const QString radice = os::programSettings().SystemPath2015;
    if (radice.isEmpty())
        return {};
    const QString cartella = schema::PercorsoArchivi(radice);
    return QDir(cartella).exists(db::Database::kFileName) ? db::Database::openFolder(cartella) : db::DatabasePtr();
}

// Members are built in declaration order, so lavoro_ has to be declared before the tables that
// take it. EDIFICIO is opened twice because numeroVani restricts its cursor to a range, which
// would hide rows from the key searches of nodo.
InvolucroXML::InvolucroXML(Pratica &pratica)
    : pratica_(pratica),
      lavoro_(db::Database::openFolder(pratica.cArchivioPath)),
      archivi_(DatabaseArchiviXML()),
      dati_(lavoro_, QStringLiteral("DATI")),
      struttureV_(lavoro_, QStringLiteral("STRUTTUREV")),
      struttureH_(lavoro_, QStringLiteral("STRUTTUREH")),
      infissi_(lavoro_, QStringLiteral("INFISSI")),
      pontiTermici_(lavoro_, QStringLiteral("PONTITERMICI")),
      elementi_(lavoro_, QStringLiteral("ELEMENTI")),
      illuminazione_(lavoro_, QStringLiteral("ILLUMINAZIONE")),
      edificio_(lavoro_, QStringLiteral("EDIFICIO")),
      vani_(lavoro_, QStringLiteral("EDIFICIO"))
{
    // The index is chosen before opening; voceArchivio depends on it to search these tables by
    // code.
    for (db::Table *t : {&struttureV_, &struttureH_, &infissi_, &pontiTermici_}) {
        t->setIndexName(QStringLiteral("CodiceIndex"));
        t->open();
    }
    edificio_.setIndexName(QStringLiteral("CodIndex"));
    for (db::Table *t : {&dati_, &elementi_, &illuminazione_, &edificio_, &vani_})
        t->open();
    // dati_ stays on this first row, and the other methods read its fields without positioning it
    // again. The sky flows below also need the row to be current.
    dati_.first();
    emiliaRomagna_ = dati_.field(QStringLiteral("REGIONE")).asString() == QLatin1String("EMILIA ROMAGNA");
    latitudineGradi_ = int(dati_.field(QStringLiteral("LATITUDINEGRADI")).asInteger());
    latitudinePrimi_ = int(dati_.field(QStringLiteral("LATITUDINEPRIMI")).asInteger());
    for (size_t m = 0; m < 12; ++m)
        flussoCielo_[m] = CalcolaFlussoVersoCieloMese(dati_, QLatin1String(MesiAbbreviati[m]));

    // An appendix table that is absent leaves a null entry in its place, so the position of the
    // other two does not change.
    appendiceD_ = {archivioOpzionale(appendiceD1_, QStringLiteral("APPENDICED1"), QStringLiteral("MeseAngoloIndex")),
                   archivioOpzionale(appendiceD2_, QStringLiteral("APPENDICED2"), QStringLiteral("MeseAngoloIndex")),
                   archivioOpzionale(appendiceD3_, QStringLiteral("APPENDICED3"), QStringLiteral("MeseAngoloIndex"))};
    tabellaC1UG_ = archivioOpzionale(prospettoC1UG_, QStringLiteral("PROSPETTOC1UG"));
    tabellaEsposizione_ = archivioOpzionale(esposizione_, pratica.DBISAMTablePROSPETTO20_11300_1.tableName());
}

// Returns the address of the member passed in, opened, or null when the archive, the name or the
// table is missing. The pointer is not owned by whoever receives it and lasts as long as this
// object.
db::Table *InvolucroXML::archivioOpzionale(db::Table &t, const QString &nome, const QString &indice)
{
    if (!archivi_ || nome.isEmpty() || !archivi_->tableExists(nome))
        return nullptr;
    t.setDatabase(archivi_);
    t.setTableName(nome);
    if (!indice.isEmpty())
        t.setIndexName(indice);
    t.open();
    return &t;
}

// A name other than the first three selects pontiTermici_. The returned pointer is the shared
// cursor itself, so the next call for the same table moves it: read the fields before searching
// again.
db::Table *InvolucroXML::voceArchivio(const QString &tabella, const QString &codice)
{
    db::Table *t = tabella == QLatin1String("STRUTTUREV")   ? &struttureV_
                   : tabella == QLatin1String("STRUTTUREH") ? &struttureH_
                   : tabella == QLatin1String("INFISSI")    ? &infissi_
                                                            : &pontiTermici_;
    return t->findKey({codice}) ? t : nullptr;
}

NodoConfinante InvolucroXML::nodo(qint64 idunico)
{
    const auto noto = nodi_.constFind(idunico);
    if (noto != nodi_.constEnd())
        return *noto;
    NodoConfinante n;
    if (edificio_.findKey({idunico})) {
        n.trovato = true;
        n.tipo = edificio_.field(QStringLiteral("TIPO")).asInteger();
        n.nonRiscaldata = edificio_.field(QStringLiteral("ZONANONRISCALDATA")).asBool();
        // Text that is not a number converts to 0 and so does not count as ground contact; " 12 "
        // is trimmed and does.
        const int btr = edificio_.field(QStringLiteral("FATTOREBTRX")).asString().trimmed().toInt();
        n.versoTerreno = btr == 12 || btr == 13;
    }
    // An id that was not found is stored too, with trovato not set here, so it is not searched a
    // second time.
    nodi_.insert(idunico, n);
    return n;
}

int InvolucroXML::numeroVani(qint64 zona)
{
    const auto noto = vaniPerZona_.constFind(zona);
    if (noto != vaniPerZona_.constEnd())
        return *noto;
    // Each call replaces the range of the one before, and first() then moves to the start of the
    // new zone. A zone without rows counts 0, which is stored like any other result.
    vani_.setRange({zona}, {zona});
    int n = 0;
    for (vani_.first(); !vani_.eof(); vani_.next())
        n += vani_.field(QStringLiteral("TIPO")).asInteger() == 2 ? 1 : 0;
    vaniPerZona_.insert(zona, n);
    return n;
}

int InvolucroXML::tipoGenerazioneRaffrescamento()
{
    // Tests whether a value is present, not whether it differs from zero, so a kind of 0 is also
    // read just once. The plant number filled in by the call is not used.
    if (!tipoRaffrescamento_) {
        qint64 impianto = 0;
        tipoRaffrescamento_ = LeggiTipoGenerazioneRaffrescamento(impianto, pratica_);
    }
    return *tipoRaffrescamento_;
}

double InvolucroXML::fattoreOmbre(const QString &orientamento, const AngoliOmbreggiamento &angoli, int mese)
{
    // a row the tables lack counts 1, as in the calculation, which lists it there
    return FattoreOmbreElemento(appendiceD_, orientamento, latitudineGradi_, latitudinePrimi_, mese, angoli);
}

// The resistance is the reciprocal of the surface coefficient: 25 gives 0.04. Zero or a negative
// value gives no result on every call, but the message is issued only on the first, so callers
// must check the optional each time.
std::optional<double> InvolucroXML::resistenzaEsterna(ScritturaXML &scrittura)
{
    const double adduttanza = dati_.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).asDouble();
    if (adduttanza > 0)
        return 1.0 / adduttanza;
    if (!resistenzaSegnalata_) {
        resistenzaSegnalata_ = true;
        scrittura.segnalaMancante(QStringLiteral("Adduttanza esterna delle strutture nulla nei dati del progetto: "
                                                 "impossibile calcolare l'extraflusso verso la volta celeste"));
    }
    return std::nullopt;
}

std::optional<Mensili> InvolucroXML::irradiazione(ScritturaXML &scrittura, int azimut, int inclinazione)
{
    // Reflectance and site data are not part of the key because they come from the one row of
    // dati_, which stays put.
    const std::pair<int, int> chiave(azimut, inclinazione);
    const auto nota = irradiazioni_.find(chiave);
    if (nota != irradiazioni_.end())
        return nota->second;
    Piano piano;
    piano.inclinazione = inclinazione;
    piano.azimut = azimut;
    piano.riflettanza = dati_.field(QStringLiteral("RIFLETTANZACIRCOSTANTE")).asDouble();
    // An inactive station table is passed as null, leaving the project's own monthly data as the
    // possible source.
    db::Table &stazione = pratica_.DBISAMTableDATISTAZIONI;
    Mensili valori{};
    std::optional<Mensili> esito;
    if (IrradianzaSitoOProgetto(valori, MesiCalendario(), LunghezzeMesi, LunghezzeMesi, 1, piano, dati_,
                                stazione.active() ? &stazione : nullptr, false, true)
        != FonteIrradianza::Nessuna)
        esito = valori;
    else if (!irradiazioneSegnalata_) {
        irradiazioneSegnalata_ = true;
        scrittura.segnalaMancante(QStringLiteral("Né la stazione climatica del sito né l'irradiazione mensile dei dati "
                                                 "climatici del progetto sono disponibili: impossibile calcolare gli "
                                                 "apporti solari degli elementi (la pagina \"Dati climatici\" "
                                                 "elenca i valori mensili da indicare)"));
    }
    // A failure is stored as an empty optional, so the same plane is not calculated again. Another
    // plane is still tried, but adds no second message.
    irradiazioni_.emplace(chiave, esito);
    return esito;
}

QString InvolucroXML::tipoVetroEsposizione(db::Table &infisso) { return TipoVetroEsposizione(infisso, tabellaC1UG_); }

// tabellaEsposizione_ is null when the archive lacks the table; it is handed on as it is, so the
// called routine has to cope with that.
double InvolucroXML::fattoreEsposizioneVetro(int mese, const QString &tipoVetro, bool infissoDoppio,
                                             const QString &orientamento)
{
    return LeggiFattoreEsposizioneVetro(mese, tipoVetro, tabellaEsposizione_, infissoDoppio, orientamento);
}
