// The complete verification document: the building system with its plants and generators,
// every zone and room in tree order, the transmittance-limit check, one sheet per structure and
// use, every window, one sheet per thermal bridge and the ground exchange.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "common/physics/elementi_progetto.h"
#include "common/tree_walks.h"
#include "documents/datasheets/project_elements/sistema_edificio_impianto.h"
#include "documents/templates/cursore_attesa.h"
#include "platform/db/database.h"
#include "project/document/avanzamento.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString kChiaveVoce = QStringLiteral("IDUNICO");
const QString kTipoVoce = QStringLiteral("TIPO");
const QString kCodiceVoce = QStringLiteral("CODICESTRUTTURA");

// The project window keeps still while the document walks the project: its element controls
// disabled, its scroll and zone handlers detached, the tree's row kept; all back on every way out.
class FinestraFerma {
public:
    // Without a project there is nothing to hold still; without a window only its zone handlers
    // are left out.
    FinestraFerma(Pratica *pratica, FinestraProgetto *finestra) : pratica_(pratica), finestra_(finestra)
    {
        if (!pratica_)
            return;
        db::Table &elementi = pratica_->DBISAMTableELEMENTI, &edificio = pratica_->DBISAMTableEDIFICIO;
        elementi.disableControls();
        // The exchange keeps the handler and leaves an empty one in its place, so moving through
        // the table calls nothing until the destructor puts the old one back.
        scorriElementi_ = std::exchange(elementi.afterScroll, {});
        scorriEdificio_ = std::exchange(edificio.afterScroll, {});
        if (finestra_)
            finestra_->AgganciaEventiZona(false);
        if (edificio.active())
            riga_ = edificio.bookmark();
    }
    ~FinestraFerma()
    {
        if (!pratica_)
            return;
        db::Table &elementi = pratica_->DBISAMTableELEMENTI, &edificio = pratica_->DBISAMTableEDIFICIO;
        elementi.afterScroll = scorriElementi_;
        edificio.afterScroll = scorriEdificio_;
        // The steps that can fail are kept inside the try, since an exception out of a destructor
        // would end the program. The scroll handlers are restored before it and the controls
        // enabled after it, so both happen even if the row cannot be found again.
        try {
            if (finestra_)
                finestra_->AgganciaEventiZona(true);
            if (riga_ && edificio.active())
                edificio.gotoBookmark(riga_);
        } catch (...) {
            // the error that ended the composition, if any, is the one the user sees
        }
        elementi.enableControls();
    }
    FinestraFerma(const FinestraFerma &) = delete;
    FinestraFerma &operator=(const FinestraFerma &) = delete;

private:
    Pratica *pratica_;
    FinestraProgetto *finestra_;
    db::Table::Event scorriElementi_, scorriEdificio_;
    db::Bookmark riga_;
};

// The main window's progress bar over the steps of one part of the document.
class Avanzamento {
public:
    Avanzamento() { statusProgressBar().showBar(); }
    ~Avanzamento() { statusProgressBar().hideBar(); }
    Avanzamento(const Avanzamento &) = delete;
    Avanzamento &operator=(const Avanzamento &) = delete;

    // Starts a new part of the document with the bar at zero. At least one step is assumed, which
    // keeps the division in Passo from dividing by zero when a part is empty.
    void Massimo(int passi)
    {
        passi_ = std::max(passi, 1);
        fatti_ = 0;
        statusProgressBar().setPosition(0);
    }
    // Whole percents, rounded down: the third of 7 steps gives 300 / 7 = 42. The cap at 100 covers
    // parts that take more steps than announced.
    void Passo() { statusProgressBar().setPosition(std::min(100, ++fatti_ * 100 / passi_)); }

private:
    int passi_ = 1, fatti_ = 0;
};

// The structure sheets are one per structure and kind of use; uses without a sheet have none.
QString GruppoStruttura(int categoria)
{
    switch (categoria) {
    case 1: return QStringLiteral("1");
    case 3: return QStringLiteral("2");
    case 10: return QStringLiteral("10");
    case 11: return QStringLiteral("11");
    case 13: return QStringLiteral("12");
    case 14: return QStringLiteral("14");
    case 15: return QStringLiteral("15");
    default: return {};
    }
}

} // namespace

// Composes the parts in document order, each appended after the last. It reads through tables of
// its own, opened on the project's folder, while FinestraFerma keeps the window's tables quiet.
// The guards are released in reverse order at the end or on an exception: progress bar, window,
// then wait cursor.
void TStSchedePennaloForm::ComponiVerificheComplete()
{
    const CursoreAttesa clessidra;
    const FinestraFerma ferma(fPraticaForm, fFinestra);
    Avanzamento avanzamento;
    const db::DatabasePtr cartella = db::Database::openFolder(cDatabaseName);

    db::Table edificio(cartella, QStringLiteral("EDIFICIO"));
    edificio.setIndexName(QStringLiteral("CodIndex"));
    edificio.open();
    edificio.first();
    QStringList chiavi;
    // An empty building table leaves the list empty; Massimo then receives -1 and falls back to
    // one step.
    if (!edificio.eof())
        ElencaDiscendenti(edificio, edificio.field(kChiaveVoce).asInteger(), chiavi);
    // One less than the number of keys, while every key makes a step: with 5 keys the last step
    // would come to 500 / 4 = 125 and is held at 100.
    avanzamento.Massimo(int(chiavi.size()) - 1);
    for (const QString &chiave : chiavi) {
        avanzamento.Passo();
        const qint64 k = chiave.toLongLong();
        // The keys were listed beforehand; one that no longer finds its row is passed over and
        // only moves the bar.
        if (!edificio.findKey({k}))
            continue;
        switch (edificio.field(kTipoVoce).asInteger()) {
        case 0:
            // The building comes without a page break before it, unlike zones and rooms. The
            // generator sheets follow at once, so they stand ahead of the first zone.
            ComponiCaratteristicheImpianto(kEdificioIntero);
            ComponiSchedeGeneratori();
            break;
        case 1:
            InserisciInterruzionePagina();
            ComponiCaratteristicheZona(k);
            break;
        case 2:
            InserisciInterruzionePagina();
            ComponiCaratteristicheVano(k);
            break;
        default: break;  // unserved zones, plants and generators have sheets of their own or none
        }
    }
    InserisciInterruzionePagina();
    ComponiVerificaTrasmittanzaLimite();

    db::Table elementi(cartella, QStringLiteral("ELEMENTI"));
    elementi.open();
    // Counted before the filter is set, so the total takes in all elements. Structures, windows
    // and bridges share this one run of the bar, which may end below 100 because repeated
    // structures and bridges make no step.
    avanzamento.Massimo(elementi.recordCount());
    elementi.setFilter(QStringLiteral("TIPO = 3 or TIPO = 4"));
    elementi.setFiltered(true);
    QStringList coppie;
    std::vector<std::pair<qint64, int>> strutture;
    for (elementi.first(); !elementi.eof(); elementi.next()) {
        const QString gruppo = GruppoStruttura(CategoriaElemento(elementi, &edificio));
        // The separator keeps code and group apart: without it, code "A1" in group 1 and code "A"
        // in group 11 would both read "A11". The same structure in two groups gives two pairs and
        // two sheets.
        const QString coppia = elementi.field(kCodiceVoce).asString() + QLatin1Char('|') + gruppo;
        if (gruppo.isEmpty() || coppie.contains(coppia))
            continue;
        coppie << coppia;
        // The first element met with a pair stands for all the others, and its key and type are
        // what the sheet is composed from.
        strutture.emplace_back(elementi.field(kChiaveVoce).asInteger(), int(elementi.field(kTipoVoce).asInteger()));
    }
    for (const auto &[chiave, tipo] : strutture) {
        avanzamento.Passo();
        elementi.locate(kChiaveVoce, chiave);
        CursoreAllaFine();
        ComponiCaratteristicheTermiche(chiave, tipo, false);
    }

    // The filter is still switched on, so only its condition is replaced.
    elementi.setFilter(QStringLiteral("TIPO = 5 or TIPO = 6"));
    QStringList ponti;
    for (elementi.first(); !elementi.eof(); elementi.next()) {
        // Windows are composed during the walk, one sheet for every record. Bridges are only noted
        // here, once per code, and composed after the loop, so they follow the last window.
        if (elementi.field(kTipoVoce).asInteger() == 5) {
            avanzamento.Passo();
            const qint64 chiave = elementi.field(kChiaveVoce).asInteger();
            InserisciInterruzionePagina();
            ComponiCaratteristicheInfisso(chiave);
        } else if (const QString codice = elementi.field(kCodiceVoce).asString(); !ponti.contains(codice)) {
            ponti << codice;
        }
    }
    for (const QString &codice : ponti) {
        avanzamento.Passo();
        if (!elementi.locate(kCodiceVoce, codice))
            continue;
        const qint64 chiave = elementi.field(kChiaveVoce).asInteger();
        InserisciInterruzionePagina();
        ComponiCaratteristichePonteTermico(chiave);
    }
    elementi.setFiltered(false);
    ComponiScambioTerreno();
}

// Below two plants there is a single generator sheet and no plant sheet, since
// ComponiVerificheComplete has just composed the one for the whole building. From two plants on,
// each plant sheet is followed by its generator: plants 12 and 15 give plant 12, generator 12,
// plant 15, generator 15.
void TStSchedePennaloForm::ComponiSchedeGeneratori()
{
    db::Table impianti(db::Database::openFolder(cDatabaseName), QStringLiteral("EDIFICIO"));
    impianti.setFilter(QStringLiteral("TIPO=10"));
    impianti.setFiltered(true);
    impianti.open();
    std::vector<qint64> chiavi;
    for (impianti.first(); !impianti.eof(); impianti.next())
        chiavi.push_back(impianti.field(kChiaveVoce).asInteger());
    if (chiavi.size() < 2) {
        InserisciInterruzionePagina();
        // With no plant at all the generator sheet is still composed, with key 0.
        ComponiCaratteristicheGeneratore(chiavi.empty() ? 0 : chiavi.front());
        return;
    }
    for (const qint64 impianto : chiavi) {
        ComponiCaratteristicheImpianto(impianto);  // which starts its own page
        InserisciInterruzionePagina();
        ComponiCaratteristicheGeneratore(impianto);
    }
}
