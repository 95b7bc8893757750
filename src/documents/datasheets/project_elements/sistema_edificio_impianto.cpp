/*
 * Gathers the content of the building-system summary from the project folder, leaving the layout
 * to the writers of the two media. The plant key decides the path: the whole building gets a fixed
 * title, the list of plants or generators and the table of figures, while a plant gets its own
 * name and its generators. The figures that need sums first select rows into an in-memory work
 * table, whose name depends on the medium, and then walk it. Quotients are formed only behind a
 * check that the divisor is above 0.
 */
#include "documents/datasheets/project_elements/sistema_edificio_impianto.h"

#include "documents/datasheets/common/tabelle_lavoro.h"
#include "platform/db/query.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

namespace {

const QString kChiaveNodo = QStringLiteral("IDUNICO");
const QString kNomeNodo = QStringLiteral("DESCRIZIONEBREVE");

// Replaces whatever filter the table had and leaves it unfiltered, so the caller cannot count on
// its own filter afterwards. No matching row gives an empty string.
QString NomiRighe(db::Table &edificio, const QString &filtro)
{
    edificio.setFilter(filtro);
    edificio.setFiltered(true);
    QStringList nomi;
    for (edificio.first(); !edificio.eof(); edificio.next())
        nomi << edificio.field(kNomeNodo).asString();
    edificio.setFiltered(false);
    return nomi.join(QStringLiteral(", "));
}

// Sum of CAPACITATERMICAZONA over the heated zones.
double CapacitaTermica(const db::DatabasePtr &cartella, const TabellaLavoroScheda &lavoro)
{
    // The selected rows go into a table of the in-memory database under the work table's name and
    // are read back by opening that same name. The TabellaLavoroScheda belongs to the caller and
    // outlives this read.
    db::Query q(cartella, QStringLiteral("SELECT CAPACITATERMICAZONA FROM EDIFICIO WHERE TIPO = :TIPO"));
    q.bind(QStringLiteral("TIPO"), 1);
    q.selectInto(lavoro.nome());
    db::Table zone(db::Database::memory(), lavoro.nome());
    zone.open();
    double capacita = 0;
    for (zone.first(); !zone.eof(); zone.next())
        capacita += zone.field(QStringLiteral("CAPACITATERMICAZONA")).asDouble();
    return capacita;
}

// The windows of the elements in square metres; an element whose window type is missing adds
// nothing.
double SuperficieVetrata(const db::DatabasePtr &cartella, const TabellaLavoroScheda &lavoro)
{
    db::Query q(cartella, QStringLiteral("SELECT CODICESTRUTTURA FROM ELEMENTI WHERE TIPO = :TIPO"));
    q.bind(QStringLiteral("TIPO"), 5);
    q.selectInto(lavoro.nome());
    db::Table finestre(db::Database::memory(), lavoro.nome());
    finestre.open();
    db::Table infissi(cartella, QStringLiteral("INFISSI"));
    // findKey searches the active index, so the index on the code must be chosen before the
    // lookups below.
    infissi.setIndexName(QStringLiteral("CodiceIndex"));
    infissi.open();
    double superficie = 0;
    // Goes by element, not by window type: a type used by three elements counts three times. Sizes
    // are divided by 1000 before multiplying, so 1200 by 1500 gives 1.2 × 1.5 = 1.8.
    for (finestre.first(); !finestre.eof(); finestre.next())
        if (infissi.findKey({finestre.field(QStringLiteral("CODICESTRUTTURA")).asString()}))
            superficie += infissi.field(QStringLiteral("LARGHEZZAINFISSO")).asDouble() / 1000
                          * (infissi.field(QStringLiteral("ALTEZZAINFISSO")).asDouble() / 1000);
    return superficie;
}

// The row order here is the order of the sheet. Heat capacity and season lengths are given even
// when volume and useful area are missing.
RigheScheda DatiEdificio(Pratica &pratica, const db::DatabasePtr &cartella, Supporto supporto)
{
    const bool stampa = supporto == Supporto::Stampa;
    db::Table &dati = pratica.DBISAMTableDATI;
    const db::Field volume = dati.field(QStringLiteral("VOLUMELORDO"));
    const db::Field involucro = dati.field(QStringLiteral("SUPERFICIEINVOLUCRO"));
    const double v = volume.asDouble();
    RigheScheda righe;
    // The volume is the divisor of S/V, and the three rows stand or fall together. An envelope of
    // 600 over a volume of 1000 gives 0.6.
    if (v > 0) {
        righe.push_back({QStringLiteral("Volume lordo riscaldato"), ValoreScheda::DiCampo(volume), QStringLiteral("m³")});
        righe.push_back({QStringLiteral("Superficie involucro edilizio"), ValoreScheda::DiCampo(involucro), QStringLiteral("m²")});
        righe.push_back({QStringLiteral("Rapporto S / V"), ValoreScheda::DiNumero(involucro.asDouble() / v, 4), QString()});
    }
    const double superficieUtile = LeggiSuperficieNetta(pratica.cArchivioPath, kEdificioIntero);
    // The windows are not even read when the useful area is 0, since their ratio would have no
    // divisor.
    if (superficieUtile > 0) {
        const TabellaLavoroScheda finestre(stampa ? QStringLiteral("QVNCGP2_") : QStringLiteral("QVNSGEN2_"), pratica);
        const double vetrata = SuperficieVetrata(cartella, finestre);
        // The two areas carry two decimals in print and four in the composed sheet; the ratio
        // below has four in both.
        const int decimali = stampa ? 2 : 4;
        righe.push_back({QStringLiteral("Superficie utile calpestabile"), ValoreScheda::DiNumero(superficieUtile, decimali),
                         QStringLiteral("m²")});
        righe.push_back({QStringLiteral("Superficie totale vetrate"), ValoreScheda::DiNumero(vetrata, decimali), QStringLiteral("m²")});
        righe.push_back({QStringLiteral("Rapporto Superficie vetrate / Superficie utile"),
                         ValoreScheda::DiNumero(vetrata / superficieUtile, 4), QString()});
    }
    // Has a name of its own, apart from the windows' work table, in either medium.
    const TabellaLavoroScheda zone(stampa ? QStringLiteral("QVNCGP_") : QStringLiteral("QVNSGEN_"), pratica);
    righe.push_back({QStringLiteral("Capacità Termica"), ValoreScheda::DiNumero(CapacitaTermica(cartella, zone), 2),
                     QStringLiteral("kJ/K")});
    righe.push_back({QStringLiteral("Durata stagione di riscaldamento"),
                     ValoreScheda::DiNumero(double(dati.field(QStringLiteral("GGRISCALDAMENTO")).asInteger()), 0),
                     QStringLiteral("gg")});
    righe.push_back({QStringLiteral("Durata stagione di raffrescamento"),
                     ValoreScheda::DiNumero(double(dati.field(QStringLiteral("GGRAFFRESCAMENTO")).asInteger()), 0),
                     QStringLiteral("gg")});
    return righe;
}

} // namespace

// The whole building's rows carry -1 and need no plant. Plant 12 gives "IDUNICOEDIFICIO=-2 AND
// IDIMPIANTO=12".
QString FiltroRisultatiImpianto(qint64 impianto)
{
    return impianto == kEdificioIntero ? QStringLiteral("IDUNICOEDIFICIO=-1")
                                       : QStringLiteral("IDUNICOEDIFICIO=-2 AND IDIMPIANTO=%1").arg(impianto);
}

ContenutoSistemaEdificioImpianto ContenutoSchedaImpianto(Pratica &pratica, qint64 impianto, Supporto supporto)
{
    const db::DatabasePtr cartella = db::Database::openFolder(pratica.cArchivioPath);
    // A cursor opened for this call, so the filters set below do not disturb a caller that is
    // walking EDIFICIO itself, as the loop over the plants does.
    db::Table edificio(cartella, QStringLiteral("EDIFICIO"));
    edificio.open();
    ContenutoSistemaEdificioImpianto c;
    if (impianto == kEdificioIntero) {
        c.titolo = QStringLiteral("CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO");
        edificio.setFilter(QStringLiteral("TIPO=10"));
        edificio.setFiltered(true);
        // Counted while the filter on the plants is active, because NomiRighe replaces it. Two or
        // more plants are listed by name; with one or none the generators (TIPO=11) are listed
        // instead.
        const bool piuImpianti = edificio.recordCount() >= 2;
        c.elenco = NomiRighe(edificio, piuImpianti ? QStringLiteral("TIPO=10") : QStringLiteral("TIPO=11"));
        c.datiEdificio = DatiEdificio(pratica, cartella, supporto);
    } else {
        // A key that is not in the table leaves the title empty; the list is still read.
        if (const auto nome = edificio.lookup(kChiaveNodo, impianto, kNomeNodo))
            c.titolo = nome->toString();
        c.elenco = NomiRighe(edificio, QStringLiteral("PADRE=%1 AND TIPO=11").arg(impianto));
    }
    return c;
}
