/*
 * Keeps three things in step: the current row of the measure table, the one project copy open
 * beside the main project, and the detail table inside that copy. Apri has to come first, since it
 * opens the measure table and reads the area, volume and flags the rest relies on. Adding or
 * deleting a measure changes both its row and its folder, then ends in ApriDettaglioCorrente,
 * which opens whatever the cursor now stands on. Code that moves that cursor must therefore
 * refresh the detail too. Chiudi posts pending edits, closes the tables and restores real-time
 * calculation.
 */
#include "analysis/measures/interventi_campi.h"
#include "analysis/measures/interventi_migliorativi.h"

#include "analysis/measures/interventi_cartelle.h"
#include "analysis/measures/interventi_economia.h"
#include "analysis/measures/interventi_modifiche.h"
#include "calc/engine/plants/servizi_impianto.h"
#include "calc/routines/results/classi_energetiche.h"
#include "calc/verification/acs_locale_zone.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

#include <QDir>
#include <stdexcept>

using namespace campi_interventi;

namespace {


// The copy's table that the detail of a kind shows; empty for the kinds whose values are in the
// measure row itself.
QString TabellaDettaglio(int tipo, bool acsLocale)
{
    if (tipo == 1 || tipo == 2)
        return QStringLiteral("STRUTTUREV");
    if (tipo >= 3 && tipo <= 5)
        return QStringLiteral("STRUTTUREH");
    if (tipo == 6)
        return QStringLiteral("INFISSI");
    // Kind 8 with local hot water drops through to the empty name, as do kinds 14 and 15 and the 0
    // of a group row.
    if (tipo >= 7 && tipo <= 13 && !(tipo == 8 && acsLocale))
        return QStringLiteral("GENERATORE");
    return {};
}

} // namespace

InterventiMigliorativi::InterventiMigliorativi(Pratica &pratica, qint64 zona, bool residenziale, bool apeNazionale)
    : fPraticaForm(pratica), fPFRaccomandazioniForm(pratica), lResidenziale(residenziale), lAPENazionale(apeNazionale),
      nIDUnicoZona(zona)
{
}

InterventiMigliorativi::~InterventiMigliorativi()
{
    // An exception that left the destructor would end the program, so it stops here. After an
    // explicit Chiudi the call returns at once.
    try {
        Chiudi();
    } catch (...) {
        // the first error is the one the user was told
    }
}

// --- opening and closing ---

void InterventiMigliorativi::Apri()
{
    // Suspended before the first copy is touched; Chiudi restores the switch through this same
    // optional.
    tempoReale_.emplace(fPraticaForm);
    const QString lavoro = fPraticaForm.cArchivioPath;
    const QString totale = CartellaCopiaTotale(lavoro);
    if (CopiaDaRifare(totale)) {
        EliminaCopia(totale);
        CopiaFilePratica(lavoro, totale);
    }
    ApriCopia(totale, false);
    ApriRaccomandazioni();
    // Area and volume must be read before AggiornaStatoDiFatto below, which shows a dash for the
    // class when their sum is 0.
    nSuperficie = LeggiSuperficieNetta(lavoro, nIDUnicoZona);
    db::Table &dati = fPraticaForm.DBISAMTableDATI;
    if (nIDUnicoZona < 0) {
        nVolume = dati.field(QStringLiteral("VOLUMELORDO")).asDouble();
    } else {
        db::Table edificio(db::Database::openFolder(lavoro), QStringLiteral("EDIFICIO"));
        edificio.open();
        if (const auto v = edificio.lookup(kIdUnico, nIDUnicoZona, QStringLiteral("VOLUMELORDO")))
            nVolume = v->toDouble();
    }
    AggiornaStatoDiFatto();
    lACSLocale = NormalizzaAcsLocalePerZona(lavoro);
    lMultiImpianto = NumeroImpianti() >= 2;
}

void InterventiMigliorativi::ApriRaccomandazioni()
{
    db::Table &t = DBISAMTableRACCOMANDAZIONI;
    t.setDatabase(db::Database::openFolder(fPraticaForm.cArchivioPath));
    t.setTableName(QStringLiteral("RACCOMANDAZIONI"));
    t.open();
    RiallineaPercorsiInterventi(t, fPraticaForm.cArchivioPath);
    ImpostaTestoNumeroCampi(t, [](const db::FieldDef &c) { return c.name.toUpper() == QLatin1String("TEMPORITORNO"); });
    t.first();
}

int InterventiMigliorativi::AggiungiSelezionati(const QString &selezione)
{
    int aggiunte = 0;
    // A code that is not a number becomes 0. Only kinds really appended are counted; those
    // refused, or left without a plant, are passed over and the loop goes on.
    for (const QString &codice : CodiciIntervento(selezione))
        if (AggiungiInterventoMigliorativo(codice.toInt()) == Aggiunta::Aggiunta)
            ++aggiunte;
    db::Table &t = DBISAMTableRACCOMANDAZIONI;
    // Group rows have PADRE 0 and are skipped; if the table holds nothing else, the cursor returns
    // to the first row.
    for (t.first(); !t.eof() && t.field(kPadre).asInteger() == 0;)
        t.next();
    if (t.eof())
        t.first();
    ApriDettaglioCorrente();
    return aggiunte;
}

void InterventiMigliorativi::Chiudi()
{
    if (chiuso_)
        return;
    // Set before the work, so that when a step below throws, the destructor's call does not run
    // the closing a second time.
    chiuso_ = true;
    // the switch comes back whatever fails before
    struct TempoReale {
        std::optional<SospendiCalcoloRealTime> &t;
        ~TempoReale()
        {
            db::restoreOnExit([&] {
                if (t)
                    t->Ripristina();
            });
        }
    } tempoReale{tempoReale_};
    // Pending edits are posted while their tables are still open; the closes come after.
    PostaSeInModifica(DBISAMTableRACCOMANDAZIONI);
    PostaSeInModifica(fPraticaForm.DBISAMTableDATI);
    ChiudiDettaglio();
    fPFRaccomandazioniForm.ChiudiTabelleCopia();
    DBISAMTableRACCOMANDAZIONI.close();
}

// --- reading ---

bool InterventiMigliorativi::RigaIntervento()
{
    db::Table &t = DBISAMTableRACCOMANDAZIONI;
    // The order of the tests matters: PADRE is read only once the table is known to be open and to
    // have a row.
    return t.active() && !t.isEmpty() && t.field(kPadre).asInteger() > 0;
}

int InterventiMigliorativi::TipoCorrente()
{
    return RigaIntervento() ? DBISAMTableRACCOMANDAZIONI.field(kTipo).asString().toInt() : 0;
}

qint64 InterventiMigliorativi::IdCorrente()
{
    db::Table &t = DBISAMTableRACCOMANDAZIONI;
    // On a group row this is the group's own key, so callers that want a measure's folder check
    // RigaIntervento first.
    return t.active() && !t.isEmpty() ? t.field(kIdUnico).asInteger() : 0;
}

QString InterventiMigliorativi::TipiPresenti()
{
    QStringList tipi;
    // A second table object walks the rows, so the current measure and its detail stay where they
    // are.
    db::Table righe(DBISAMTableRACCOMANDAZIONI.database(), QStringLiteral("RACCOMANDAZIONI"));
    righe.open();
    for (righe.first(); !righe.eof(); righe.next())
        tipi << righe.field(kTipo).asString();
    return tipi.join(QLatin1Char(';'));
}

int InterventiMigliorativi::NumeroInterventi()
{
    db::Table righe(DBISAMTableRACCOMANDAZIONI.database(), QStringLiteral("RACCOMANDAZIONI"));
    // The filter is on this local table only; set on the shared one it would hide the group rows
    // there.
    righe.setFilter(QStringLiteral("PADRE > 0"));
    righe.setFiltered(true);
    righe.open();
    return righe.recordCount();
}

QString InterventiMigliorativi::CartellaIntervento(qint64 idUnico) const
{
    return CartellaCopiaIntervento(fPraticaForm.cArchivioPath, idUnico);
}

bool InterventiMigliorativi::Attivo(db::Table &riga)
{
    if (riga.field(kPadre).asInteger() < 1)
        return false;
    const int tipo = riga.field(kTipo).asString().toInt();
    // Most kinds need a code that names what they introduce in the copy. The exceptions keep their
    // values in the row itself: kind 6 without a code is inactive, kind 14 without one is active.
    return !riga.field(kCodice).asString().isEmpty() || tipo == 14 || tipo == 15 || (tipo == 8 && lACSLocale);
}

int InterventiMigliorativi::NumeroImpianti()
{
    db::Table impianti(db::Database::openFolder(fPraticaForm.cArchivioPath), QStringLiteral("EDIFICIO"));
    impianti.setFilter(QStringLiteral("TIPO=10"));
    impianti.setFiltered(true);
    impianti.open();
    return impianti.recordCount();
}

// --- the verbs ---

qint64 InterventiMigliorativi::Gruppo(bool impianto)
{
    db::Table &t = DBISAMTableRACCOMANDAZIONI;
    const QString nome = impianto ? kGruppoImpianto : kGruppoEdificio;
    // A group is recognised by PADRE 0 together with its name. When it is found the lookup
    // supplies the key; when it is not, the append below leaves the cursor on the new group row.
    if (const auto id = t.lookup(QStringLiteral("PADRE;DESCRIZIONEBREVE"), {0, nome}, kIdUnico))
        return id->toLongLong();
    // a table that lost its group row gets it back
    t.append();
    t.field(kPadre).setInteger(0);
    t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(nome);
    t.field(QStringLiteral("ICONA")).setInteger(impianto ? kIconaGruppoImpianto : kIconaGruppoEdificio);
    t.field(QStringLiteral("ORDINE")).setInteger(impianto ? 1 : 2);
    t.post();
    return t.field(kIdUnico).asInteger();
}

// All the checks and the choice of plant come before the first write, so a refusal leaves no
// trace. The row is then posted before its folder exists, because the folder's name is made from
// the row's key. The copy is filled, its path stored in the row, and the copy opened and changed
// for the kind. A failure along that stretch undoes both row and folder and passes the exception
// on.
InterventiMigliorativi::Aggiunta InterventiMigliorativi::AggiungiInterventoMigliorativo(int tipo)
{
    lMultiImpianto = NumeroImpianti() >= 2;
    const TipoInterventoMigliorativo *genere = TipoInterventoMigliorativoDi(tipo);
    if (!genere) {
        ApriDettaglioCorrente();
        return Aggiunta::Nessuna;
    }
    db::Table &t = DBISAMTableRACCOMANDAZIONI;
    // The kind is stored as text, hence the conversion; the search covers the whole table,
    // whatever the group.
    if (t.lookup(kTipo, QString::number(tipo), kIdUnico)) {
        MostraMessaggio(QStringLiteral("Impossibile proseguire. Tipologia di intervento migliorativo già presente"));
        return Aggiunta::GiaPresente;
    }
    qint64 impianto = 0;
    {
        db::Table impianti(db::Database::openFolder(fPraticaForm.cArchivioPath), QStringLiteral("EDIFICIO"));
        impianti.setFilter(QStringLiteral("TIPO=10"));
        impianti.setFiltered(true);
        impianti.open();
        // The first plant row is the default, and 0 stands for a project without plants. Kinds 1
        // to 6 keep this default even when there are several plants.
        if (!impianti.isEmpty())
            impianto = impianti.field(kIdUnico).asInteger();
    }
    if (lMultiImpianto && tipo >= 7) {
        // With no ScegliImpianto set, the result is the same as a user who chooses nothing: the
        // measure is not added.
        const std::optional<qint64> scelto = ScegliImpianto ? ScegliImpianto(DescrizioneTipoIntervento(tipo)) : std::nullopt;
        if (!scelto)
            return Aggiunta::ImpiantoNonScelto;
        impianto = *scelto;
    }
    // Must run before the append: Gruppo may itself append and post a missing group row on this
    // same table.
    const qint64 gruppo = Gruppo(genere->impianto);
    t.append();
    t.field(QStringLiteral("IDIMPIANTO")).setInteger(impianto);
    t.field(kTipo).setString(QString::number(tipo));
    t.field(kPadre).setInteger(gruppo);
    t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(DescrizioneTipoIntervento(tipo));
    t.field(QStringLiteral("ICONA")).setInteger(genere->icona);
    t.field(QStringLiteral("RFC_ETAMM_ETA2TO7")).setDouble(1);
    t.field(QStringLiteral("SISTEMAREGOLAZIONE")).setString(QStringLiteral("Solo ambiente con regolatore"));
    t.field(QStringLiteral("TIPOPRODOTTO")).setString(QStringLiteral("Regolatore modulante (banda passante 0,5 °C)"));
    // The same index 9 is passed further down to compute ACSETAGN for local hot water; change the
    // two together.
    t.field(QStringLiteral("ACSPROSPETTO31INDEX")).setInteger(9);
    t.post();
    const qint64 id = t.field(kIdUnico).asInteger();
    const QString cartella = CartellaIntervento(id);
    try {
        // a folder of that name left by an older table is not this measure's
        EliminaCopia(cartella);
        CopiaFilePratica(fPraticaForm.cArchivioPath, cartella);
        t.edit();
        t.field(QStringLiteral("FILENAME")).setString(cartella);
        if (tipo == 8 && lACSLocale)
            t.field(QStringLiteral("ACSETAGN")).setDouble(LeggiRendimentoGenerazioneACSProspetto31(9, fPraticaForm));
        t.post();
        ApriCopia(cartella, false);
        // Needs the copy already open and the row posted with its kind and plant, since it is
        // handed both the copy and the table.
        ModificheAggiuntaIntervento(fPFRaccomandazioniForm.Copia(), t, lACSLocale);
    } catch (...) {
        // no measure without its copy, nor a copy without its measure
        if (t.editing())
            t.cancel();
        // The detail and the copy's tables are closed before the folder is deleted, because they
        // have files open in it.
        ChiudiDettaglio();
        fPFRaccomandazioniForm.ChiudiTabelleCopia();
        EliminaCopia(cartella);
        // The row is found again by its key rather than trusting the cursor, which the failed
        // steps may have moved.
        if (t.locate(kIdUnico, id))
            t.remove();
        throw;
    }
    ApriDettaglioCorrente();
    return Aggiunta::Aggiunta;
}

bool InterventiMigliorativi::EliminaInterventoMigliorativo()
{
    if (!RigaIntervento())
        return false;
    db::Table &t = DBISAMTableRACCOMANDAZIONI;
    const QString cartella = CartellaIntervento(IdCorrente());
    ChiudiDettaglio();
    fPFRaccomandazioniForm.ChiudiTabelleCopia();
    // The folder goes first and the row last: if the folder cannot be deleted, the exception
    // leaves the measure in the table and the deletion can be tried again.
    if (!EliminaCopia(cartella))
        throw std::runtime_error(QStringLiteral("Impossibile eliminare la cartella \"%1\" dell'intervento migliorativo")
                                     .arg(QDir::toNativeSeparators(cartella))
                                     .toStdString());
    t.remove();
    db::Bookmark ultimo;
    // The bookmark is overwritten at each measure row, so after the loop it marks the last one; it
    // stays empty when only group rows are left.
    for (t.first(); !t.eof(); t.next())
        if (t.field(kPadre).asInteger() > 0)
            ultimo = t.bookmark();
    if (ultimo)
        t.gotoBookmark(ultimo);
    else
        t.first();
    ApriDettaglioCorrente();
    return true;
}

void InterventiMigliorativi::ApriCopia(const QString &cartella, bool climatici)
{
    // A copy already open is kept, so moving between rows of the same folder costs nothing; asking
    // for the climate data always opens it again.
    if (!climatici && fPFRaccomandazioniForm.Aperta() && fPFRaccomandazioniForm.Cartella() == cartella)
        return;
    fPFRaccomandazioniForm.ApriCopiaIntervento(cartella, climatici);
}

void InterventiMigliorativi::ChiudiDettaglio()
{
    db::Table &d = DBISAMTableDATIIM;
    // Closes and detaches the table even when the post below throws, so the detail is never left
    // tied to a folder about to be deleted or changed.
    struct Chiusura {
        db::Table &d;
        ~Chiusura()
        {
            db::restoreOnExit([&] {
                d.close();
                d.setDatabase(nullptr);
            });
        }
    } chiusura{d};
    PostaSeInModifica(d);
}

void InterventiMigliorativi::ApriDettaglioCorrente()
{
    // The previous detail is posted and closed first, so on every early return below the detail
    // table is closed instead of showing another measure's data.
    ChiudiDettaglio();
    if (!RigaIntervento())
        return;
    db::Table &riga = DBISAMTableRACCOMANDAZIONI;
    const QString cartella = CartellaIntervento(IdCorrente());
    if (CopiaDaRifare(cartella)) {
        // a measure whose copy is gone can only be deleted
        fPFRaccomandazioniForm.ChiudiTabelleCopia();
        return;
    }
    ApriCopia(cartella, false);
    const int tipo = TipoCorrente();
    const QString tabella = TabellaDettaglio(tipo, lACSLocale);
    if (tabella.isEmpty())
        return;
    db::Table &d = DBISAMTableDATIIM;
    d.setDatabase(db::Database::openFolder(cartella));
    d.setTableName(tabella);
    d.open();
    ImpostaTestoNumeroCampi(d);
    const QString codice = riga.field(kCodice).asString();
    if (tabella == QLatin1String("GENERATORE")) {
        if (codice.isEmpty())
            return;
        // Two tables are positioned, this one for the detail and the copy's own generator table,
        // because each has its own cursor. Without the second, code that works on the copy's
        // current generator could act on a different one.
        d.locate(QStringLiteral("IDUNICO;IDIMPIANTO"), {codice.toLongLong(), riga.field(QStringLiteral("IDIMPIANTO")).asInteger()});
        fPFRaccomandazioniForm.Copia().DBISAMTableGENERATORE.locate(kIdUnico, codice.toLongLong());
    } else if (tipo != 6 || !codice.isEmpty()) {
        d.locate(QStringLiteral("CODICE"), codice);
    }
}

bool InterventiMigliorativi::RicalcolaPerStampa()
{
    // A negative total means the user answered No to the question about missing costs; a total of
    // 0 still goes on to the calculation.
    if (CostoTotaleInterventi(DBISAMTableRACCOMANDAZIONI, false) < 0)
        return false;
    CalcolaInterventiMigliorativi();
    return true;
}

// --- the state of fact ---

void InterventiMigliorativi::AggiornaStatoDiFatto()
{
    nCostoCombustibileAttuale = CostoCombustibiliPratica(fPraticaForm, nIDUnicoZona);
    // Either figure is enough: area 0 with volume 300 still shows cost and class. The numeric cost
    // above is stored in both cases; only the texts depend on this test.
    if (nSuperficie + nVolume > 0) {
        db::Table &dati = fPraticaForm.DBISAMTableDATI;
        cCostoStatoDiFatto = QStringLiteral("€ ") + FormattaNumero(nCostoCombustibileAttuale, 2);
        cClasseStatoDiFatto = CalcolaClasseEnergetica2015(dati.field(QStringLiteral("EPGLPREC")).asDouble(),
                                                          dati.field(QStringLiteral("EPGLPRECEDRIF")).asDouble());
    } else {
        cCostoStatoDiFatto = QStringLiteral("€ 0,00");
        cClasseStatoDiFatto = QStringLiteral("-");
    }
}

void InterventiMigliorativi::AggiornaCostiCombustibili()
{
    FinestraBilancioSenzaVideo bilancio;
    // The summary has to be rebuilt first, because AggiornaStatoDiFatto does no calculation of
    // energy use and only reads the stored results.
    RiepilogaIndiciPrestazioneEnergetica(fPraticaForm, bilancio, -1);
    AggiornaStatoDiFatto();
}
