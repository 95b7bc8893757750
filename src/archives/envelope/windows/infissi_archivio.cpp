/*
 * Supplies the window archive with its tree rules, the defaults of a new type, the recalculation
 * of a stored type and the filter of the thermal bridges around it. The shared archive tables are
 * opened through one helper that answers null for a missing table, and ArchiviCalcoloCondivisi
 * gathers those pointers for the calculation. RicalcolaInfissoArchivio takes that set, runs the
 * window calculation on the current row, posts it and returns the messages collected on the way.
 */
#include "archives/envelope/windows/infissi_archivio.h"

#include "archives/envelope/common/tabella_lavoro.h"
#include "calc/routines/windows/elemento_infisso.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/filter.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"

namespace {

// The archive's table of that name on its own cursor, or null when the archives lack it.
db::Table *ApriSeEsiste(db::Table &t, const QString &cartella, const char *nome)
{
    // The caller owns t and the result points to it, so the pointer is good only as long as t
    // lives. On null t has not been touched.
    if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, QLatin1String(nome)))
        return nullptr;
    t.setDatabase(db::Database::openFolder(cartella));
    t.setTableName(QLatin1String(nome));
    t.open();
    return &t;
}

} // namespace

RegoleAlberoArchivio RegoleInfissi()
{
    RegoleAlberoArchivio r;
    r.prefisso = QStringLiteral("INF.");
    r.descrizioneNuovaVoce = QStringLiteral("Nuovo Infisso");
    r.categorieAllaRadice = true;
    r.confermaEliminaCategoria = QStringLiteral("Eliminare la categoria di infissi selezionata?");
    r.confermaEliminaVoce = QStringLiteral("Eliminare l'infisso selezionato?");
    return r;
}

int MaterialeTelaioNuovoInfisso()
{
    // These are values of MATERIALETELAIO, the same codes the frame table keeps in MATERIALE.
    constexpr int kLegnoDuro = 1, kPvcTreCamere = 7;
    const QString radice = os::programSettings().SystemPath2015;
    db::Table tabella;
    db::Table *telai = ApriSeEsiste(tabella, radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice), "TRASMITTANZATELAI");
    if (!telai)
        return kPvcTreCamere;
    // One row of material 1 is enough. No archive path, no table and a table without such a row
    // all end in the same fallback.
    for (telai->first(); !telai->eof(); telai->next())
        if (telai->field(QStringLiteral("MATERIALE")).asInteger() == kLegnoDuro)
            return kLegnoDuro;
    return kPvcTreCamere;
}

void ValoriNuovoInfisso(db::Table &t)
{
    // Writes one value to several fields of the row; posting is left to the caller.
    const auto imposta = [&t](std::initializer_list<const char *> campi, const QVariant &valore) {
        for (const char *c : campi)
            t.field(QLatin1String(c)).setValue(valore);
    };
    imposta({"INFISSOCALCOLATO"}, true);
    imposta({"INFISSODOPPIO", "CONSIDERATAPPARELLE", "CONSIDERAMURETTO", "CONSIDERACASSONETTO", "CONSIDERAPONTETERMICO"},
            false);
    imposta({"ALTEZZAINFISSO"}, 1400);
    imposta({"LARGHEZZAINFISSO"}, 1200);
    // The area is written, not computed: 1400 mm x 1200 mm = 1.4 x 1.2 = 1.68 m². Change it
    // together with the two sizes above.
    imposta({"SUPERFICIEINFISSO"}, 1.68);
    imposta({"NUMEROANTE", "NUMEROANTEEXT"}, 1);
    imposta({"DIMTELAIOLATERALE", "DIMTELAIOSUPERIORE", "DIMTELAIOLATERALEEXT", "DIMTELAIOSUPERIOREEXT"}, 100);
    imposta({"DIMTELAIOINFERIORE", "DIMTELAIOINFERIOREEXT"}, 200);
    imposta({"SPESSOREINTERCAPEDINE"}, 50);
    imposta({"EMISSIVITASUPERFICIE"}, 1);
    // Looked up once, since each call opens and scans the frame table, and given to both windows
    // so that they start alike.
    const int materiale = MaterialeTelaioNuovoInfisso();
    imposta({"MATERIALETELAIO", "MATERIALETELAIOEXT"}, materiale);
    imposta({"TIPOTELAIO", "TIPOTELAIOEXT"}, 1);
    imposta({"TIPOTELAIODIM1", "TIPOTELAIODIM2", "TIPOTELAIODIM1EXT", "TIPOTELAIODIM2EXT"}, 40);
    imposta({"TIPOVETRO", "TIPOVETROEXT"}, QStringLiteral("Doppio"));
    imposta({"TRASMISSIONESOLAREVETRO", "TRASMISSIONESOLAREVETROEXT"}, 0.7);
    imposta({"DIMVETROINTERNO", "DIMVETROMEDIANO", "DIMVETROINTERNOEXT", "DIMVETROMEDIANOEXT"}, 4);
    for (const char *suffisso : {"", "EXT"})
        for (const char *cavita : {"1", "2"}) {
            // The cavity number comes before the suffix, so the names are TIPOGASINTERCAPVETRO1
            // and 2, then TIPOGASINTERCAPVETRO1EXT and 2EXT.
            const QString c = QLatin1String(cavita) + QLatin1String(suffisso);
            t.field(QStringLiteral("TIPOGASINTERCAPVETRO") + c).setInteger(1);
            t.field(QStringLiteral("EMISSIVITAINTERCAPVETRO") + c).setInteger(1);
            t.field(QStringLiteral("DIMINTERCAPVETRO") + c).setInteger(6);
        }
    imposta({"PATTERNVETRO", "PATTERNVETROEXT"}, 14);
    imposta({"PATTERNTELAIO"}, 16);
    imposta({"PATTERNTELAIOEXT"}, 15);
    imposta({"PATTERNCASSONETTO", "PATTERNOPACO", "PATTERNOPACOEXT"}, 2);
    imposta({"PATTERNMURETTO"}, 19);
    imposta({"ADDUTTANZAESTERNA"}, 25);
    imposta({"ADDUTTANZAINTERNA"}, 7.7);
    imposta({"ORIENTAMENTO"}, QStringLiteral("Sud"));
    imposta({"COEFFICIENTEESPOSIZIONE"}, 1.0);
    // Text, not a number: GestoriInfisso compares this field with the string "1".
    imposta({"TIPONONCALCOLATO"}, QStringLiteral("0"));
    imposta({"FSHUT"}, 0.6);
    // Method 1 is the 10077-1 calculation of DatiAspettoInfisso, for the frame and for the
    // glazing.
    imposta({"TIPOCALCOLOTELAIO", "TIPOCALCOLOVETRO"}, 1);
    imposta({"EMISSIVITARADIAZIONIVETRI"}, 0.837);
    imposta({"KOBL01"}, 0.7);
    imposta({"KOBL02"}, 0.8);
    imposta({"KOBL03"}, 0.85);
    imposta({"TAUD65"}, 0.82);
}

// Every pointer in archivi_ leads to a cursor that is a member of this same object, which is why
// it cannot be copied and must outlive any calculation that uses archivi(). Without an archive
// path the folder is empty and all the pointers are null.
ArchiviCalcoloCondivisi::ArchiviCalcoloCondivisi()
{
    const QString radice = os::programSettings().SystemPath2015;
    const QString cartella = radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice);
    archivi_.intercapedini = ApriSeEsiste(intercapedini_, cartella, "TRASMITTANZAINTERCAPEDINI");
    archivi_.telai = ApriSeEsiste(telai_, cartella, "TRASMITTANZATELAI");
    archivi_.struttureVerticali = ApriSeEsiste(strutture_, cartella, "STRUTTUREV");
    archivi_.parametriRiferimento = ApriSeEsiste(parametri_, cartella, "PARAMETRIEDIFICIORIF");
    archivi_.esposizioneVetri = ApriSeEsiste(esposizione_, cartella, "11300-1-2013-PROSPETTO20");
    // The position in the list tells the tables apart, so a missing one keeps its place as null
    // and the others do not move up.
    archivi_.appendiceD = {ApriSeEsiste(d1_, cartella, "APPENDICED1"), ApriSeEsiste(d2_, cartella, "APPENDICED2"),
                           ApriSeEsiste(d3_, cartella, "APPENDICED3")};
}

QStringList RicalcolaInfissoArchivio(db::Table &infissi, const ArchiviCalcolo &archivi)
{
    // An empty list therefore has two meanings: the row was not computed (closed or empty table,
    // category), or the calculation reported nothing.
    if (!infissi.active() || infissi.isEmpty() || infissi.field(QStringLiteral("TIPO")).asInteger() <= 0)
        return {};
    // what the calculation misses is listed here rather than in a project's error list
    TabellaLavoro errori(QStringLiteral("ERRORI_ARCHIVIO_INFISSI"),
                         {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0, {}},
                          {QStringLiteral("DESCRIZIONE"), db::FieldType::String, 250, {}},
                          {QStringLiteral("IDRECORD"), db::FieldType::Integer, 0, {}},
                          {QStringLiteral("CODICERRORE"), db::FieldType::String, 2, {}}});
    // The context only holds addresses; the work table and the caller's archives both last beyond
    // the calculation below.
    ContestoElementi contesto;
    contesto.archivi = &archivi;
    contesto.errori = &errori.tabella();
    db::Table nessunEdificio;
    // The null pointers and the table that is never opened stand for the absent element and
    // building; 45 and 0 are the degrees and minutes of the latitude.
    CalcolaElementoInfisso(infissi, nullptr, nessunEdificio, 0.0, 0.0, 45, 0, nullptr, contesto, QString(), 1.0);
    // This post fires the table's afterPost. Run from GestoriInfisso::Ricalcola it starts no
    // second calculation, because the triggers are detached then.
    PostaSeInModifica(infissi);
    QStringList messaggi;
    db::Table &e = errori.tabella();
    for (e.first(); !e.eof(); e.next())
        messaggi << e.field(QStringLiteral("DESCRIZIONE")).asString();
    return messaggi;
}

void FiltraPontiSerramenti(db::Table &ponti)
{
    // First only the categories (TIPO=0) are shown, to find the one whose children are wanted; the
    // description is put in capitals so that "Serramenti" matches too.
    ponti.setFilter(QStringLiteral("TIPO=0 AND UPPER(DESCRIZIONEBREVE) LIKE ") + db::filterQuote(QStringLiteral("%SERRAMENTI%")));
    ponti.setFiltered(true);
    if (ponti.isEmpty()) {
        // Without such a category the filter stays on, now showing the bridges of all categories.
        ponti.setFilter(QStringLiteral("TIPO = 1"));
        return;
    }
    ponti.first();
    // The key is read while the category is still the current row, before the new filter hides it:
    // a category with IDUNICO 12 leaves "PADRE = 12". Only its direct children show, and the list
    // is empty if it has none.
    ponti.setFilter(QStringLiteral("PADRE = ") + QString::number(ponti.field(QStringLiteral("IDUNICO")).asInteger()));
}
