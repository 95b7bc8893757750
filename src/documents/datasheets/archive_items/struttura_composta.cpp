// The composed thermal sheet of a wall or floor: the title box, the description table holding
// the values box and the section, the layer table and the legend; then, where it applies, the
// structure's condensation sheet on a page of its own.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "common/physics/elementi_progetto.h"
#include "documents/datasheets/common/disegno_scheda.h"
#include "documents/datasheets/common/stampa_scheda_form.h"
#include "documents/datasheets/archive_items/struttura_scheda.h"
#include "documents/datasheets/common/titolo_elemento_composto.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"

#include <QColor>

#include <cmath>

namespace {

// Composes the thermal sheet into the text document in two phases. The first opens the tables,
// finds the structure, settles its category and the flags that depend on it, and may return before
// a single line is written. The second asks ContenutoSchedaStruttura for finished texts and lays
// them out in tables, moving the cursor back to the end of the document between one block and the
// next. Tables and flags are members shared with the condensation sheet, so a guard object puts
// them back when the method ends.
const QColor kArgentoStruttura(192, 192, 192);
constexpr int kBordiStruttura = 15, kSopraLatiStruttura = 11, kLatiSottoStruttura = 14;
constexpr int kPrimaRigaValori = 6;  // of the 15 rows of the values box
constexpr int kLarghezzaSezioneComposta = 3500 - 200;  // twips: the section's cell less its padding

// Asked only for a project sheet with its DATI table. A negative category, meaning that none is
// known, is not in the list and leaves the condensation sheet as requested.
bool CategoriaSenzaCondensa(int categoria)
{
    return categoria == 3 || categoria == 13 || categoria == 14 || categoria == 15;
}

} // namespace

void TStSchedePennaloForm::ComponiCaratteristicheTermiche(qint64 elemento, int tipo, bool archivio)
{
    // what the sheet changes comes back on every way out
    struct Ripristino {
        // The two flags return to the values they had on entry, captured when the guard is built
        // and therefore before the changes below. The element's application instead goes back to
        // -1, so a value set by the caller holds for one sheet and the next one derives its
        // category again.
        TStSchedePennaloForm &f;
        bool superiore, igrometrica;
        ~Ripristino()
        {
            db::restoreOnExit([&] {
                f.lStrutturaHSuperiore = superiore;
                f.lStampaIgrometrica = igrometrica;
                f.nApplicazioneElemento = -1;
                for (db::Table *t : {&f.DBISAMTableSTRUTTURE, &f.DBISAMTableSTRATISTRUTTURE, &f.DBISAMTableELEMENTI,
                                     &f.DBISAMTableEDIFICIO})
                    t->close();
            });
        }
    } ripristino{*this, lStrutturaHSuperiore, lStampaIgrometrica};
    // Closing comes first because the same table objects serve sheet after sheet with other
    // folders and names. The index name is cleared too, so no index from an earlier use is carried
    // over.
    const auto apri = [](db::Table &t, const QString &cartella, const QString &nome) {
        t.close();
        t.setDatabase(db::Database::openFolder(cartella));
        t.setTableName(nome);
        t.setIndexName(QString());
        t.open();
    };
    const bool verticale = tipo == SchedaStrutturaVerticale;

    // the element, the structure and its layers
    const bool conElementi = !archivio && db::Database::folderHasTable(cDatabaseName, QStringLiteral("ELEMENTI"));
    bool conElemento = false;
    // Here the argument is an element's identifier. Without an ELEMENTI table, or for the archive,
    // it is the identifier of the structure itself, as the search below shows.
    if (conElementi) {
        apri(DBISAMTableELEMENTI, cDatabaseName, QStringLiteral("ELEMENTI"));
        DBISAMTableELEMENTI.setFiltered(false);
        DBISAMTableELEMENTI.cancelRange();
        conElemento = DBISAMTableELEMENTI.locate(QStringLiteral("IDUNICO"), elemento);
    }
    const QString cartellaStruttura = archivio ? CartellaDatiScheda(nullptr) : cDatabaseName;
    const QString nomeStrutture = verticale ? QStringLiteral("STRUTTUREV") : QStringLiteral("STRUTTUREH");
    if (!db::Database::folderHasTable(cartellaStruttura, nomeStrutture))
        return;
    apri(DBISAMTableSTRUTTURE, cartellaStruttura, nomeStrutture);
    const QString codiceElemento =
        conElemento ? DBISAMTableELEMENTI.field(QStringLiteral("CODICESTRUTTURA")).asString() : QString();
    // With elements the path is element, then its CODICESTRUTTURA, then the structure with that
    // CODICE; an element that is not found makes the search fail instead of falling back on the
    // structure's identifier.
    const bool trovata = conElementi ? conElemento && DBISAMTableSTRUTTURE.locate(QStringLiteral("CODICE"), codiceElemento)
                                     : DBISAMTableSTRUTTURE.locate(QStringLiteral("IDUNICO"), elemento);
    if (!trovata)
        return;
    if (archivio)
        lStampaIgrometrica = false;
    // A door gets no condensation sheet, whatever the caller asked.
    if (lStampaIgrometrica
        && DBISAMTableSTRUTTURE.field(QStringLiteral("TIPOLOGIA")).asString().toUpper() == QLatin1String("PORTA"))
        lStampaIgrometrica = false;
    apri(DBISAMTableSTRATISTRUTTURE, cartellaStruttura,
         verticale ? QStringLiteral("STRATISTRUTTUREV") : QStringLiteral("STRATISTRUTTUREH"));
    const QVariant idStruttura = DBISAMTableSTRUTTURE.field(QStringLiteral("IDUNICO")).value();
    // Restricts the layers to those of this structure. The content routine walks the table from
    // first to last without a filter of its own, so it relies on this range being set before it is
    // called.
    DBISAMTableSTRATISTRUTTURE.setRange({idStruttura}, {idStruttura});

    // the element's category, with the project's data
    int categoria = archivio ? -1 : nApplicazioneElemento;
    // A category counts only beside the project's DATI table; without it the value falls back to
    // -1 and the sheet shows the figures stored with the structure. A category given by the caller
    // goes before the one derived from the element.
    if (db::Database::folderHasTable(cartellaStruttura, QStringLiteral("DATI"))) {
        if (categoria < 0 && conElemento)
            categoria = CategoriaElemento(DBISAMTableELEMENTI);
        // Category 14 meets both conditions: the structure is taken as an upper one and its
        // condensation sheet is dropped. Category 10 changes the first flag alone.
        if (fPraticaForm) {
            if (!lStrutturaHSuperiore && (categoria == 10 || categoria == 14))
                lStrutturaHSuperiore = true;
            if (CategoriaSenzaCondensa(categoria))
                lStampaIgrometrica = false;
        }
    } else {
        categoria = -1;
    }
    if (conElementi) {
        // Opened step by step because this table needs its index CodIndex, while apri would clear
        // the index name.
        DBISAMTableEDIFICIO.close();
        DBISAMTableEDIFICIO.setDatabase(db::Database::openFolder(cDatabaseName));
        DBISAMTableEDIFICIO.setTableName(QStringLiteral("EDIFICIO"));
        DBISAMTableEDIFICIO.setIndexName(QStringLiteral("CodIndex"));
        DBISAMTableEDIFICIO.open();
    }
    if (!DBISAMTableSTRUTTURE.field(QStringLiteral("STRUTTURACALCOLATA")).asBool())
        return;  // a structure not calculated composes nothing, nor its condensation sheet

    CondizioniStruttura condizioni;
    condizioni.categoria = categoria;
    condizioni.superiore = lStrutturaHSuperiore;
    // The content is complete before the document is touched, so the layout below only places
    // texts and does no calculation on the tables.
    const ContenutoStruttura c = ContenutoSchedaStruttura(DBISAMTableSTRUTTURE, DBISAMTableSTRATISTRUTTURE, DBISAMTableELEMENTI,
                                                          DBISAMTableEDIFICIO, cDatabaseName, condizioni,
                                                          Supporto::Composizione);
    const QString codice = conElemento ? codiceElemento : c.codice;
    // Title and description are written for codes beginning with STR. or SOL.; with another prefix
    // the tables are still composed but those two texts stay blank.
    const QString prefisso = codice.left(4).toUpper();
    const bool struttura = prefisso == QLatin1String("STR.") || prefisso == QLatin1String("SOL.");
    const double a = nAreaStampa, w = a - 3500;

    CursoreAllaFine();
    if (TX.length() > 0)  // a sheet that opens the document needs no empty page before it
        InserisciInterruzionePagina();
    ComponiTitoloElemento(*this, struttura ? c.titolo : QString(), QStringLiteral("Caratteristiche termiche della struttura"),
                          codice);
    TX.setColor(Qt::black);

    const auto cella = [this](int r, int col, int allineamento, const QString &testo, int bordo, bool grassetto = false) {
        CursoreInCella(r, col);
        TX.setBold(grassetto);
        ScriviCellaSimboli(r, col, allineamento, testo, bordo);
        TX.setBold(false);
    };

    // the description table
    TX.setPointSize(7);
    // The table's identifier is kept because another table is inserted inside it further down and
    // the current one has to be set back afterwards.
    const int descrizione = InserisciTabella(3, 2);
    LarghezzaColonna(1, w);
    LarghezzaColonna(2, 3500);
    SfondoIntestazione();
    cella(1, 1, CellaCentrata, QStringLiteral("DESCRIZIONE ESTESA DELLA STRUTTURA"), kBordiStruttura);
    cella(1, 2, CellaCentrata, QStringLiteral("STRATIGRAFIA DELLA STRUTTURA"), kBordiStruttura);
    cella(2, 1, CellaGiustificata, struttura ? c.descrizione : QString(), kSopraLatiStruttura);
    cella(2, 2, CellaCentrata, QString(), kSopraLatiStruttura);
    cella(3, 1, CellaGiustificata, QString(), kLatiSottoStruttura);
    cella(3, 2, CellaCentrata, QString(), kLatiSottoStruttura);
    // A scale of zero or less means there is no drawing to place, and the cell stays empty.
    if (const int scala = ScalaDisegnoComposto(c.sezione, 27500, 30000); scala > 0) {
        CursoreInCella(3, 2);
        // at that scale, narrowed to its cell when wider, its proportions kept
        QSize twips = TwipsDisegnoComposto(c.sezione, scala);
        // For example 6600 by 4000 twips becomes 3300 by 2000: the width takes the limit and the
        // height is multiplied by 3300 / 6600.
        if (twips.width() > kLarghezzaSezioneComposta)
            twips = QSize(kLarghezzaSezioneComposta, int(std::lround(double(twips.height()) * kLarghezzaSezioneComposta / twips.width())));
        TX.insertPicture(c.sezione, twips.width(), twips.height());
    }

    // the values box inside cell (3, 1)
    CursoreInCella(3, 1);
    TX.setPointSize(7);
    const int valori = InserisciTabella(15, 5);
    // Divisors of the width, not widths: 1/10, 1/5, 2/5, 1/5 and 1/10 add up to the whole cell.
    // With w at 7000 the columns are 700, 1400, 2800, 1400 and 700.
    const double quote[] = {10, 5, 2.5, 5, 10};
    for (int col = 1; col <= 5; ++col)
        LarghezzaColonna(col, std::round(w / quote[col - 1]));
    for (int r = 1; r <= 15; ++r) {
        // Row 6 takes value 0 and, with the eight values the content supplies, row 13 takes value
        // 7. The rows before and after have a null v and are written blank and unshaded.
        const int i = r - kPrimaRigaValori;
        const ValoreStruttura *v = i >= 0 && size_t(i) < c.valori.size() ? &c.valori[size_t(i)] : nullptr;
        if (v)
            TX.setCellBackground(valori, r, 0, kArgentoStruttura);
        cella(r, 1, CellaCentrata, v ? v->simbolo : QString(), kBordiStruttura);
        cella(r, 2, CellaCentrata, v ? v->simbolo2 : QString(), kBordiStruttura);
        cella(r, 3, CellaGiustificata, v ? v->etichetta : QString(), kBordiStruttura, true);
        cella(r, 4, CellaADestra, v ? v->valore : QString(), kBordiStruttura);
        cella(r, 5, CellaCentrata, v ? v->unita : QString(), kBordiStruttura);
    }
    // Makes the outer description table the current one again, after the cells of the values box,
    // before the cursor leaves it.
    nIDTabella = qint16(descrizione);
    CursoreAllaFine();

    // the layer table
    InserisciRigheVuote(2, 10);
    TX.setPointSize(7);
    InserisciTabella(int(c.righe.size()) + 1, 9);
    // The first three columns take about half of the width, 1/40 + 1/2.36 + 1/20, and the other
    // six take 1/12 each, which is the other half.
    const double larghezze[] = {a / 40, a / 2.36, a / 20};
    for (int col = 1; col <= 9; ++col)
        LarghezzaColonna(col, std::round(col <= 3 ? larghezze[col - 1] : a / 12));
    SfondoIntestazione();
    const std::vector<QStringList> &intestazioni = IntestazioniStrati(Supporto::Composizione);
    for (int col = 1; col <= 9; ++col)
        cella(1, col, CellaCentrata, intestazioni[size_t(col - 1)].join(QStringLiteral("\r\n")), kBordiStruttura);
    int r = 2;
    for (const RigaStrato &s : c.righe) {
        // The totals are recognised by their missing number, so a layer or surface row has to
        // carry one.
        const bool totali = s.numero.isEmpty();
        // This order must match the headings of columns 3 to 9: s, λ, C, ρ, c, δ and R.
        const QString valoriRiga[] = {s.spessore, s.conduttivita, s.conduttanza, s.densita, s.calore, s.permeabilita, s.resistenza};
        cella(r, 1, CellaCentrata, s.numero, kBordiStruttura);
        cella(r, 2, totali ? CellaADestra : CellaGiustificata, s.descrizione, kBordiStruttura);
        for (int col = 3; col <= 9; ++col)
            cella(r, col, CellaADestra, valoriRiga[col - 3], kBordiStruttura);
        ++r;
    }
    CursoreAllaFine();

    // the legend
    InserisciRigheVuote(1, 8);
    TX.setPointSize(7);
    // One heading row and the five rows of LegendaStruttura; a row added there needs a larger
    // count here.
    InserisciTabella(6, 4);
    for (int col = 1; col <= 4; ++col)
        LarghezzaColonna(col, std::round(col % 2 == 1 ? a / 10 : a / 2.5));
    SfondoIntestazione();
    cella(1, 1, CellaGiustificata, QStringLiteral("LEGENDA"), 13);
    cella(1, 2, CellaGiustificata, QString(), 5);
    cella(1, 3, CellaGiustificata, QString(), 5);
    cella(1, 4, CellaGiustificata, QString(), 7);
    r = 2;
    for (const QStringList &voci : LegendaStruttura(Supporto::Composizione)) {
        for (int col = 1; col <= 4; ++col)
            cella(r, col, col % 2 == 1 ? CellaCentrata : CellaGiustificata, voci.value(col - 1), kBordiStruttura);
        ++r;
    }
    CursoreAllaFine();
    InserisciRigheVuote(1, 8);

    // Composed while the guard is still alive, so the condensation sheet finds the flags as
    // adjusted above and the tables still open. An internal element has none.
    if (lStampaIgrometrica && !lElementoInterno) {
        CursoreAllaFine();
        InserisciInterruzionePagina();
        ComponiCaratteristicheIgrometriche();
        CursoreAllaFine();
    }
}
