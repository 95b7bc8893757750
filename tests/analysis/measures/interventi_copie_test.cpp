// The improvement measures of the sample house without a window: appending and deleting measures
// with their copies, the plant choice, the real-time switch, the copy of all measures and what
// each kind brings into it, the recalculation with its progress, and a document saved with
// measures and opened again.

#include "analysis/measures/interventi_cartelle.h"
#include "analysis/measures/interventi_migliorativi.h"
#include "analysis/measures/interventi_modifiche.h"
#include "analysis/measures/interventi_strutture.h"
#include "common/recorded_messages.h"
#include "common/recorded_progress.h"
#include "common/table_routines.h"
#include "../interventi_prova.h"
#include "project/items/generatori.h"

#include <QDir>
#include <QFile>

namespace {

// The two group rows of the measures table, found by this name and a PADRE of 0. Measures of a
// kind above 6 go under the plant, the others under the building.
const QString kImpianto = QStringLiteral("Impianto");
const QString kEdificio = QStringLiteral("Edificio");

// A plain copy of the fields the tests compare, so that it stays valid after the table is closed
// or the row deleted.
struct Riga {
    qint64 id = 0, padre = 0, impianto = 0;
    // The kind is stored as text in TIPOINTERVENTO and turned into a number here; searches on the
    // table itself must pass a string.
    int tipo = 0;
    // The folder comes from FILENAME. The code depends on the kind: a structure's code for walls
    // and windows, the key of a generator for the plant measures that bring one.
    QString cartella, codice;
};

// The measure rows of the work folder, in table order.
std::vector<Riga> Misure(const QString &lavoro)
{
    std::vector<Riga> righe;
    db::Table t(db::Database::openFolder(lavoro), QStringLiteral("RACCOMANDAZIONI"));
    t.open();
    // Group rows have a PADRE of 0 and are passed over. The order is kept as the table gives it,
    // because the tests rely on it to tell which measure comes first.
    for (t.first(); !t.eof(); t.next())
        if (t.field(QStringLiteral("PADRE")).asInteger() > 0)
            righe.push_back({t.field(QStringLiteral("IDUNICO")).asInteger(), t.field(QStringLiteral("PADRE")).asInteger(),
                             t.field(QStringLiteral("IDIMPIANTO")).asInteger(),
                             t.field(QStringLiteral("TIPOINTERVENTO")).asString().toInt(),
                             t.field(QStringLiteral("FILENAME")).asString(), t.field(QStringLiteral("CODICESTRUTTURA")).asString()});
    return righe;
}

qint64 Gruppo(const QString &lavoro, const QString &nome)
{
    db::Table t(db::Database::openFolder(lavoro), QStringLiteral("RACCOMANDAZIONI"));
    t.open();
    // Searches on parent and name together, as a measure could carry the same short description.
    // The group row must already exist, so this is for use after the measures have been opened.
    return t.lookup(QStringLiteral("PADRE;DESCRIZIONEBREVE"), {0, nome}, QStringLiteral("IDUNICO"))->toLongLong();
}

QStringList Sottocartelle(const QString &lavoro)
{
    // Sorted by name, so the result can be compared with a fixed list.
    return QDir(lavoro).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// A value of the row that the filter shows first.
QVariant Valore(const QString &cartella, const QString &tabella, const QString &filtro, const QString &campo)
{
    db::Table t(db::Database::openFolder(cartella), tabella);
    t.setFilter(filtro);
    t.setFiltered(true);
    t.open();
    // An invalid QVariant when no row passes the filter, which lets a caller tell a missing row
    // from an empty field.
    return t.isEmpty() ? QVariant() : t.field(campo).value();
}

// The measure row of the kind current, and its CODICESTRUTTURA set.
void ImpostaCodice(InterventiMigliorativi &m, int tipo, const QString &codice)
{
    // Works on the table of the measures object and not on one of its own, so the move also
    // changes which measure is current there. Callers that need another current row must move
    // back.
    db::Table &t = m.DBISAMTableRACCOMANDAZIONI;
    ASSERT_TRUE(t.locate(QStringLiteral("TIPOINTERVENTO"), QString::number(tipo)));
    t.edit();
    t.field(QStringLiteral("CODICESTRUTTURA")).setString(codice);
    t.post();
}

// A generator of the plant appended to a copy as the generator page does, copied from the
// sample's boiler in the work folder with the services of the kind; its key.
qint64 NuovoGeneratore(const QString &lavoro, const QString &copia, bool riscaldamento, bool acs, const QString &tipo = {})
{
    db::Table origine(db::Database::openFolder(lavoro), QStringLiteral("GENERATORE")),
        nuovo(db::Database::openFolder(copia), QStringLiteral("GENERATORE"));
    origine.open();
    nuovo.open();
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(origine.locate(QStringLiteral("IDUNICO"), 1));
    CopiaCampiRecord(origine, nuovo, true);
    // The copied row is current in the new table after the copy, so the edits change it and leave
    // the boiler in the work folder as it was.
    nuovo.edit();
    nuovo.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Generatore interventi migliorativi"));
    nuovo.field(QStringLiteral("SERVIZIO_RSC")).setBool(riscaldamento);
    nuovo.field(QStringLiteral("SERVIZIO_ACS")).setBool(acs);
    // Left empty, the generator keeps the type of the boiler it was copied from.
    if (!tipo.isEmpty())
        nuovo.field(QStringLiteral("TIPOGENERATORE")).setString(tipo);
    nuovo.post();
    return nuovo.field(QStringLiteral("IDUNICO")).asInteger();
}

TEST(InterventiMigliorativi, AppendingMeasuresGivesEachItsCopyAndTheSwitchComesBack)
{
    EsempioInterventi e;
    Pratica &p = *e.pratica;
    db::Table &dati = p.DBISAMTableDATI;
    dati.edit();
    // Switched on before the measures are opened, so that there is a true value to be remembered,
    // turned off and given back.
    dati.field(QStringLiteral("CALCOLIREALTIME")).setBool(true);
    dati.post();
    int cambi = 0;
    // Counts changes that reach the handler. The handler is taken off while the measures are open
    // and put back at the end, so the program's own switching must leave the count at 0.
    dati.setOnChange(QStringLiteral("CALCOLIREALTIME"), [&cambi](db::Field) { ++cambi; });
    p.lPraticaModificata = false;
    {
        InterventiMigliorativi m(p, -1, true, true);
        m.Apri();
        // The remembered value stays true while the field in the table, checked next, is off.
        EXPECT_TRUE(m.lCalcolaRealTime());
        EXPECT_FALSE(dati.field(QStringLiteral("CALCOLIREALTIME")).asBool());
        EXPECT_FALSE(dati.hasOnChange(QStringLiteral("CALCOLIREALTIME")));
        EXPECT_TRUE(ContienePratica(CartellaCopiaTotale(e.Lavoro())));
        EXPECT_FALSE(m.StampaAbilitata());

        // The kinds are given as a list with semicolons, and the result is the number of measures
        // added.
        EXPECT_EQ(m.AggiungiSelezionati(QStringLiteral("1;7;13")), 3);
        const std::vector<Riga> righe = Misure(e.Lavoro());
        ASSERT_EQ(righe.size(), 3u);
        // "Impianto" comes first: the first measure is the generator
        EXPECT_EQ(righe[0].tipo, 7);
        EXPECT_EQ(righe[1].tipo, 13);
        EXPECT_EQ(righe[2].tipo, 1);
        // After a batch the current measure is the first row, not the last one added.
        EXPECT_EQ(m.TipoCorrente(), 7);
        for (const Riga &r : righe) {
            EXPECT_EQ(r.padre, Gruppo(e.Lavoro(), r.tipo > 6 ? kImpianto : kEdificio));
            // The folder is named after the row's key, not after its kind, so two measures cannot
            // share one.
            EXPECT_EQ(r.cartella, QDir(e.Lavoro()).filePath(QStringLiteral("INT%1").arg(r.id)));
            EXPECT_TRUE(ContienePratica(r.cartella));
            EXPECT_EQ(r.impianto, 2);
        }
        EXPECT_TRUE(m.StampaAbilitata());
        // the photovoltaic plant is in its own copy only, named by the row
        EXPECT_EQ(RigheTabella(e.Lavoro(), QStringLiteral("GENERATORE")), 1);
        EXPECT_EQ(RigheTabella(righe[1].cartella, QStringLiteral("GENERATORE")), 2);
        // The code of the photovoltaic measure is the key of its generator in the copy. It has no
        // match in the work folder, which still holds one generator.
        EXPECT_EQ(Valore(righe[1].cartella, QStringLiteral("GENERATORE"), QStringLiteral("IDUNICO=") + righe[1].codice,
                         QStringLiteral("TIPOGENERATORE")),
                  QStringLiteral("FOTOVOLTAICO"));
        EXPECT_TRUE(Valore(righe[1].cartella, QStringLiteral("GENERATORE"), QStringLiteral("IDUNICO=") + righe[1].codice,
                           QStringLiteral("QUOTE_FV_AUTOMATICHE")).toBool());
        // the sample's boiler heats and makes hot water: a heating generator replaces none of it
        EXPECT_EQ(RigheTabella(righe[0].cartella, QStringLiteral("GENERATORE")), 1);
        // No generator has been chosen for this measure yet, so there is no key to name.
        EXPECT_TRUE(righe[0].codice.isEmpty());

        // Must be alive before the refused call, since it collects the messages shown from then
        // on.
        RecordedMessages messaggi;
        EXPECT_EQ(m.AggiungiInterventoMigliorativo(13), InterventiMigliorativi::Aggiunta::GiaPresente);
        EXPECT_EQ(messaggi.texts(),
                  QStringList{QStringLiteral("Impossibile proseguire. Tipologia di intervento migliorativo già presente.")});
        EXPECT_EQ(Misure(e.Lavoro()).size(), 3u);
        // A kind of -1 stands for no choice: the answer is Nessuna and no row is added.
        EXPECT_EQ(m.AggiungiInterventoMigliorativo(-1), InterventiMigliorativi::Aggiunta::Nessuna);
        EXPECT_EQ(Misure(e.Lavoro()).size(), 3u);
        // The switch and its handler come back on closing; the checks after the block depend on
        // it.
        m.Chiudi();
    }
    EXPECT_TRUE(dati.field(QStringLiteral("CALCOLIREALTIME")).asBool());
    EXPECT_TRUE(dati.hasOnChange(QStringLiteral("CALCOLIREALTIME")));
    EXPECT_EQ(cambi, 0);
}

TEST(InterventiMigliorativi, WithTwoPlantsOnlyPlantMeasuresAskForOne)
{
    // Without the calculation, which the choice of a plant does not need.
    EsempioInterventi e(false);
    // Added before the measures are opened, as lMultiImpianto is checked right after Apri.
    const qint64 secondo = e.AggiungiSecondoImpianto();

    InterventiMigliorativi m(*e.pratica, -1, true, true);
    QStringList richieste;
    // Captured by reference below, so the test can change the answer between calls. Once reset, it
    // stands for a user who closes the choice without picking a plant.
    std::optional<qint64> risposta = secondo;
    m.ScegliImpianto = [&](const QString &didascalia) {
        richieste << didascalia;
        return risposta;
    };
    m.Apri();
    EXPECT_TRUE(m.lMultiImpianto);
    // A building measure of kind 5 is added without a question and gets plant 2, the sample's own,
    // as the rows show later.
    EXPECT_EQ(m.AggiungiInterventoMigliorativo(5), InterventiMigliorativi::Aggiunta::Aggiunta);
    EXPECT_TRUE(richieste.isEmpty());
    EXPECT_EQ(m.AggiungiInterventoMigliorativo(7), InterventiMigliorativi::Aggiunta::Aggiunta);
    EXPECT_EQ(richieste, QStringList{QStringLiteral("Sostituzione generatore per riscaldamento")});
    risposta.reset();
    // The refusal comes before anything is stored: two rows and two copies are left, with no trace
    // of kind 13.
    EXPECT_EQ(m.AggiungiInterventoMigliorativo(13), InterventiMigliorativi::Aggiunta::ImpiantoNonScelto);
    const std::vector<Riga> righe = Misure(e.Lavoro());
    ASSERT_EQ(righe.size(), 2u);
    // The plant measure was added second but comes first in the table, because its group does.
    EXPECT_EQ(righe[0].tipo, 7);
    EXPECT_EQ(righe[0].impianto, secondo);
    EXPECT_EQ(righe[1].tipo, 5);
    EXPECT_EQ(righe[1].impianto, 2);
    // By name, the building measure's folder comes first, since it was added earlier and has the
    // lower key. The copy of all measures follows the numbers.
    EXPECT_EQ(Sottocartelle(e.Lavoro()),
              (QStringList{QStringLiteral("INT%1").arg(righe[1].id), QStringLiteral("INT%1").arg(righe[0].id),
                           QStringLiteral("INT_TOT")}));
}

TEST(InterventiMigliorativi, AMeasureAddedAndRemovedLeavesNoFolder)
{
    EsempioInterventi e(false);
    InterventiMigliorativi m(*e.pratica, -1, true, true);
    m.Apri();
    ASSERT_EQ(m.AggiungiInterventoMigliorativo(10), InterventiMigliorativi::Aggiunta::Aggiunta);
    // Read before the deletion, because the current measure is gone afterwards and the path could
    // not be asked for.
    const QString cartella = m.CartellaIntervento(m.IdCorrente());
    EXPECT_TRUE(QFileInfo(cartella).isDir());
    EXPECT_TRUE(m.EliminaInterventoMigliorativo());
    EXPECT_FALSE(QFileInfo::exists(cartella));
    EXPECT_TRUE(Misure(e.Lavoro()).empty());
    EXPECT_EQ(Sottocartelle(e.Lavoro()), QStringList{QStringLiteral("INT_TOT")});
    EXPECT_FALSE(m.RigaIntervento());
    // With no measure current there is nothing to delete, and the answer is false instead of an
    // error.
    EXPECT_FALSE(m.EliminaInterventoMigliorativo());
}

TEST(InterventiMigliorativi, ACopyHoldsTheLastWriteAndTheFolderFilesButNoSubFolder)
{
    EsempioInterventi e(false);
    db::Table &dati = e.pratica->DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("TITOLOEDILIZIO")).setString(QStringLiteral("scritto un attimo prima"));
    // Posted just before the copy and with the table still open, so the copy passes only if the
    // last write is already in the files it reads.
    dati.post();
    QFile pianta(QDir(e.Lavoro()).filePath(QStringLiteral("pianta.dxf")));
    ASSERT_TRUE(pianta.open(QIODevice::WriteOnly));
    pianta.write("0\nEOF\n");
    // Closed first, so that the bytes are on disk when the folder is copied.
    pianta.close();
    // A folder inside another, standing for the copies of other measures. Copying these along
    // would nest each copy in the next.
    QDir(e.Lavoro()).mkpath(QStringLiteral("INT9/sotto"));
    const QString copia = QDir(e.Lavoro()).filePath(QStringLiteral("INT3"));
    CopiaFilePratica(e.Lavoro(), copia);
    // The filter TRUE lets every row through, so this reads the first row of the table.
    EXPECT_EQ(Valore(copia, QStringLiteral("DATI"), QStringLiteral("TRUE"), QStringLiteral("TITOLOEDILIZIO")),
              QStringLiteral("scritto un attimo prima"));
    EXPECT_TRUE(QFileInfo::exists(QDir(copia).filePath(QStringLiteral("pianta.dxf"))));
    EXPECT_TRUE(QDir(copia).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    // The target now holds a copy, and a second one into it is refused by an exception rather than
    // written over the first.
    EXPECT_THROW(CopiaFilePratica(e.Lavoro(), copia), std::exception);

    // the copy of all measures: made when it has no database, kept when it has one
    const QString totale = CartellaCopiaTotale(e.Lavoro());
    QDir().mkpath(totale);
    // A lock file alone does not make a database. The folder exists and is not empty, and opening
    // the measures must still fill it.
    QFile blocco(QDir(totale).filePath(QStringLiteral("DBISAM.LCK")));
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    {
        InterventiMigliorativi m(*e.pratica, -1, true, true);
        m.Apri();
        EXPECT_TRUE(ContienePratica(totale));
        m.Chiudi();
    }
    {
        db::Table t(db::Database::openFolder(totale), QStringLiteral("DATI"));
        t.open();
        t.edit();
        // A mark that is not in the work folder. If the next opening made the copy again, the mark
        // would be lost.
        t.field(QStringLiteral("TITOLOEDILIZIO")).setString(QStringLiteral("copia del totale"));
        t.post();
    }
    InterventiMigliorativi m(*e.pratica, -1, true, true);
    m.Apri();
    EXPECT_EQ(Valore(totale, QStringLiteral("DATI"), QStringLiteral("TRUE"), QStringLiteral("TITOLOEDILIZIO")),
              QStringLiteral("copia del totale"));
}

TEST(InterventiMigliorativi, TheCopyOfAllMeasuresHoldsEachChangeAndEachCopyOnlyItsOwn)
{
    EsempioInterventi e(false);
    InterventiMigliorativi m(*e.pratica, -1, true, true);
    m.Apri();
    ASSERT_EQ(m.AggiungiSelezionati(QStringLiteral("1;6;7;9")), 4);
    // Reads the table at each call, so the folder is the one stored at that moment. An empty
    // string comes back for a kind without a row.
    const auto cartella = [&](int tipo) {
        for (const Riga &r : Misure(e.Lavoro()))
            if (r.tipo == tipo)
                return r.cartella;
        return QString();
    };
    // kind 1: an insulated sister of the outer wall, with its layers, given to the outer walls
    {
        const db::DatabasePtr d = db::Database::openFolder(cartella(1));
        // The sister's code is the original's with a suffix, .A for the first one. It is made in
        // the copy of kind 1 only, and the measure's row must then name it to be carried into the
        // total.
        ASSERT_EQ(CreaStrutturaSorella(d, kTabellaStruttureV, QStringLiteral("STR.001")), QStringLiteral("STR.001.A"));
        ASSERT_TRUE(ApplicaStrutturaElementi(d, 1, -1, QStringLiteral("STR.001.A")));
        ImpostaCodice(m, 1, QStringLiteral("STR.001.A"));
    }
    // kind 6: a window code its copy does not have
    ImpostaCodice(m, 6, QStringLiteral("INF.999"));
    // kind 7: a heating-only generator; kind 9 took the combined boiler away and waits for its own
    const qint64 riscaldamento = NuovoGeneratore(e.Lavoro(), cartella(7), true, false);
    ImpostaCodice(m, 7, QString::number(riscaldamento));
    // The sample's boiler gives both services, which is what kind 9 replaces, so its copy is left
    // with no generator. Kind 7 replaces heating-only ones and found none.
    EXPECT_EQ(RigheTabella(cartella(9), QStringLiteral("GENERATORE")), 0);

    m.CostruisciCopiaTotale();
    const QString totale = CartellaCopiaTotale(e.Lavoro());
    EXPECT_EQ(RigheTabella(totale, QStringLiteral("STRUTTUREV"), QStringLiteral("CODICE='STR.001.A'")), 1);
    // Looked up by code in the total, because the key the structure gets there need not be the one
    // it had in the copy. The layers are tied to the structure by that key.
    const QString nuovaTotale =
        Valore(totale, QStringLiteral("STRUTTUREV"), QStringLiteral("CODICE='STR.001.A'"), QStringLiteral("IDUNICO")).toString();
    const QString vecchia =
        Valore(e.Lavoro(), QStringLiteral("STRUTTUREV"), QStringLiteral("CODICE='STR.001'"), QStringLiteral("IDUNICO")).toString();
    // Compares the number of layers with the original's, which shows that the structure did not
    // arrive without them.
    EXPECT_EQ(RigheTabella(totale, QStringLiteral("STRATISTRUTTUREV"), QStringLiteral("IDUNICOSTRUTTURA=") + nuovaTotale),
              RigheTabella(e.Lavoro(), QStringLiteral("STRATISTRUTTUREV"), QStringLiteral("IDUNICOSTRUTTURA=") + vecchia));
    // the seven outer walls take it, the partitions keep theirs
    EXPECT_EQ(RigheTabella(totale, QStringLiteral("ELEMENTI"), QStringLiteral("CODICESTRUTTURA='STR.001.A'")), 7);
    EXPECT_EQ(RigheTabella(totale, QStringLiteral("ELEMENTI"), QStringLiteral("CODICESTRUTTURA='STR.002'")), 2);
    // no window code came from the kind 6 measure
    EXPECT_EQ(RigheTabella(totale, QStringLiteral("INFISSI")), RigheTabella(e.Lavoro(), QStringLiteral("INFISSI")));
    EXPECT_EQ(RigheTabella(totale, QStringLiteral("ELEMENTI"), QStringLiteral("CODICESTRUTTURA='INF.999'")), 0);
    // kind 7 found no heating-only generator to replace: the boiler stays and its generator joins it
    EXPECT_EQ(RigheTabella(totale, QStringLiteral("GENERATORE")), 2);
    // The one heating-only generator is the kind 7 measure's; the boiler, which does both, is the
    // other of the two.
    EXPECT_EQ(RigheTabella(totale, QStringLiteral("GENERATORE"), QStringLiteral("SERVIZIO_RSC AND NOT SERVIZIO_ACS")), 1);

    // kind 9: a heat pump with its rows; later in the table, it takes away every heating or
    // hot-water generator of the plant, kind 7's too
    const qint64 pompa = NuovoGeneratore(e.Lavoro(), cartella(9), true, true, QStringLiteral("POMPA DI CALORE"));
    {
        const db::DatabasePtr d = db::Database::openFolder(cartella(9));
        // Two tables that hold rows by generator. The rows are made with the pump's key in the
        // copy, so the build has to carry them over along with the pump.
        for (const char *tabella : {"PDCPOTENZETERMICHE", "PDCCOP"}) {
            db::Table t(d, QLatin1String(tabella));
            t.open();
            for (int i = 0; i < 3; ++i) {
                t.append();
                t.field(QStringLiteral("IDGENERATORE")).setInteger(pompa);
                t.post();
            }
        }
    }
    ImpostaCodice(m, 9, QString::number(pompa));
    // A second build over the first. The outer walls must be 7 again and not more, and the
    // generators must reflect the measures as they stand now.
    m.CostruisciCopiaTotale();
    EXPECT_EQ(RigheTabella(totale, QStringLiteral("ELEMENTI"), QStringLiteral("CODICESTRUTTURA='STR.001.A'")), 7);
    // the heat pump is left alone
    EXPECT_EQ(RigheTabella(totale, QStringLiteral("GENERATORE")), 1);
    EXPECT_EQ(RigheTabella(totale, QStringLiteral("GENERATORE"), QStringLiteral("IDUNICO=1")), 0);
    // Found by type, since its key in the total may differ from the one in the copy.
    const QVariant nuovaPompa = Valore(totale, QStringLiteral("GENERATORE"), QStringLiteral("TIPOGENERATORE='POMPA DI CALORE'"),
                                       QStringLiteral("IDUNICO"));
    // Stops the test here if the pump is missing, because its key is put into the filters below.
    ASSERT_TRUE(nuovaPompa.isValid());
    for (const char *tabella : {"PDCPOTENZETERMICHE", "PDCCOP"}) {
        EXPECT_EQ(RigheTabella(totale, QLatin1String(tabella)), 3) << tabella;
        // All three rows must carry the pump's new key. With the old key the count without the
        // filter would still be 3, which is why both are checked.
        EXPECT_EQ(RigheTabella(totale, QLatin1String(tabella), QStringLiteral("IDGENERATORE=") + nuovaPompa.toString()), 3)
            << tabella;
    }
    // each copy holds only its own change
    EXPECT_EQ(RigheTabella(cartella(7), QStringLiteral("STRUTTUREV"), QStringLiteral("CODICE='STR.001.A'")), 0);
    EXPECT_EQ(RigheTabella(cartella(7), QStringLiteral("ELEMENTI"), QStringLiteral("CODICESTRUTTURA='STR.001'")), 7);
    EXPECT_EQ(RigheTabella(cartella(1), QStringLiteral("GENERATORE")), 1);
    EXPECT_EQ(RigheTabella(cartella(7), QStringLiteral("GENERATORE")), 2);
    // The work folder is only read by the build: it still has its one boiler and no heat pump
    // rows.
    EXPECT_EQ(RigheTabella(e.Lavoro(), QStringLiteral("GENERATORE")), 1);
    EXPECT_EQ(RigheTabella(e.Lavoro(), QStringLiteral("PDCCOP")), 0);
}

TEST(InterventiMigliorativi, RecalculationStoresEachResultAndTheTotalWithItsProgress)
{
    // With the calculation, unlike most tests here: the measures are compared with the EPGLPREC it
    // stores.
    EsempioInterventi e;
    InterventiMigliorativi m(*e.pratica, -1, true, true);
    m.Apri();
    // five measures that need nothing chosen: solar thermal (three kinds), photovoltaic, regulation
    ASSERT_EQ(m.AggiungiSelezionati(QStringLiteral("10;11;12;13;15")), 5);
    db::Table &t = m.DBISAMTableRACCOMANDAZIONI;
    // Moves to a measure in the middle of the five. The recalculation walks through the rows, and
    // coming back to this one shows that it restores the place and does not just stop at an end.
    ASSERT_TRUE(t.locate(QStringLiteral("TIPOINTERVENTO"), QStringLiteral("13")));
    t.edit();
    t.field(QStringLiteral("COSTOINTERVENTO")).setDouble(6000);
    t.post();
    const qint64 corrente = m.IdCorrente();
    // Both recorders must exist before the calculation starts, so that its progress and messages
    // go to them.
    RecordedCalculationProgress progresso;
    RecordedMessages messaggi;
    m.CalcolaInterventiMigliorativi();
    // The count runs over the measures alone, five of five, and the total follows as a line of its
    // own without a number.
    EXPECT_EQ(progresso.righe(),
              (QStringList{QStringLiteral("Intervento migliorativo n. 1 di 5"), QStringLiteral("Intervento migliorativo n. 2 di 5"),
                           QStringLiteral("Intervento migliorativo n. 3 di 5"), QStringLiteral("Intervento migliorativo n. 4 di 5"),
                           QStringLiteral("Intervento migliorativo n. 5 di 5"),
                           QStringLiteral("Calcolo TOTALE interventi migliorativi")}));
    // As many progress displays closed as opened, so none is left on screen after the run.
    EXPECT_EQ(progresso.distrutte(), progresso.create());
    EXPECT_EQ(m.IdCorrente(), corrente);
    const double prima = e.pratica->DBISAMTableDATI.field(QStringLiteral("EPGLPREC")).asDouble();
    // A baseline of 0 would make the comparisons below meaningless.
    ASSERT_GT(prima, 0);
    for (t.first(); !t.eof(); t.next()) {
        // Group rows get no result of their own.
        if (t.field(QStringLiteral("PADRE")).asInteger() == 0)
            continue;
        const QString tipo = t.field(QStringLiteral("TIPOINTERVENTO")).asString();
        // The messages of the calculation are added to the failure text, as they tell why a
        // measure was left without a result.
        EXPECT_FALSE(t.field(QStringLiteral("EPGLRAGG")).isNull()) << tipo.toStdString() << messaggi.texts().join('\n').toStdString();
        EXPECT_GT(t.field(QStringLiteral("EPGLRAGG")).asDouble(), 0) << tipo.toStdString();
        EXPECT_FALSE(t.field(QStringLiteral("CLASSERAGG")).asString().isEmpty()) << tipo.toStdString();
        // a modulating regulator lowers the index
        if (tipo == QLatin1String("15"))
            EXPECT_LT(t.field(QStringLiteral("EPGLRAGG")).asDouble(), prima);
    }
    db::Table &dati = e.pratica->DBISAMTableDATI;
    // The result for all measures together is stored with the project's data, under the same field
    // name that each measure uses in its own row.
    EXPECT_GT(dati.field(QStringLiteral("EPGLRAGG")).asDouble(), 0);
    EXPECT_LT(dati.field(QStringLiteral("EPGLRAGG")).asDouble(), prima);
    EXPECT_FALSE(dati.field(QStringLiteral("CLASSERAGG")).asString().isEmpty());
}

TEST(InterventiMigliorativi, ASavedDocumentFindsItsCopiesInItsNewWorkFolder)
{
    QTemporaryDir dir;
    const QString documento = dir.filePath(QStringLiteral("Con interventi.QVN"));
    // the first work folder stays while the document is opened again
    EsempioInterventi e(false);
    const QString primaCartella = e.Lavoro();
    {
        {
            InterventiMigliorativi m(*e.pratica, -1, true, true);
            m.Apri();
            ASSERT_EQ(m.AggiungiSelezionati(QStringLiteral("10;13;15")), 3);
            m.Chiudi();
        }
        // paths of another program's folder and of no copy at all
        db::Table t(e.Database(), QStringLiteral("RACCOMANDAZIONI"));
        t.open();
        // One path for each of the three measures: a relative one that climbs out, an absolute
        // one, and one with a drive letter. None of them names a copy of this project.
        const QStringList estranei{QStringLiteral("../../fuori/INT3"), QStringLiteral("/tmp"), QStringLiteral("C:\\Dati")};
        int i = 0;
        for (t.first(); !t.eof(); t.next())
            if (t.field(QStringLiteral("PADRE")).asInteger() > 0) {
                t.edit();
                t.field(QStringLiteral("FILENAME")).setString(estranei[i++]);
                t.post();
            }
        // The tables are closed before saving, so the document is made from files that are no
        // longer in use.
        e.pratica->ChiudiTutto();
        ASSERT_TRUE(SalvaPratica(e.Lavoro(), documento).riuscito);
    }
    // A real folder that ends like the first foreign path. It must still be there after the
    // deletion further down.
    QDir(dir.path()).mkpath(QStringLiteral("fuori/INT3"));
    EsempioInterventi r(false, documento);
    ASSERT_NE(r.Lavoro(), primaCartella);
    InterventiMigliorativi m(*r.pratica, -1, true, true);
    m.Apri();
    std::vector<Riga> righe = Misure(r.Lavoro());
    ASSERT_EQ(righe.size(), 3u);
    for (const Riga &riga : righe) {
        // On opening, the stored paths are replaced by the work folder and the row's key; what the
        // document said is not followed.
        EXPECT_EQ(riga.cartella, QDir(r.Lavoro()).filePath(QStringLiteral("INT%1").arg(riga.id)));
        EXPECT_TRUE(ContienePratica(riga.cartella));
    }
    // a measure whose copy is gone is deleted all the same, and nothing outside goes with it
    ASSERT_TRUE(QDir(righe[0].cartella).removeRecursively());
    ASSERT_TRUE(m.DBISAMTableRACCOMANDAZIONI.locate(QStringLiteral("IDUNICO"), righe[0].id));
    // Moving in the table does not open the copy by itself, so the detail is asked for here, with
    // its folder already gone.
    m.ApriDettaglioCorrente();
    EXPECT_TRUE(m.EliminaInterventoMigliorativo());
    righe = Misure(r.Lavoro());
    // The list is read again after the deletion, because the checks below go by the rows that
    // remain.
    EXPECT_EQ(righe.size(), 2u);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("fuori/INT3"))).isDir());
    for (const Riga &riga : righe)
        EXPECT_TRUE(ContienePratica(riga.cartella));
    // the last measure left is current, its copy open
    EXPECT_EQ(m.IdCorrente(), righe.back().id);
    // The detail form must have followed the current row; otherwise it would go on showing the
    // deleted measure's folder.
    EXPECT_EQ(m.fPFRaccomandazioniForm.Cartella(), righe.back().cartella);
}

} // namespace
