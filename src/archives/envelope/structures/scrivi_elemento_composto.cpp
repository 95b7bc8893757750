/*
 * Writes one composite wall or floor to the project in a single transaction.
 * ScriviElementoComposto removes the rows of a composite being changed, then fills a
 * RigaElementoComposto for the main structure and one per grid row, which AppendiElementoComposto
 * posts to ELEMENTI. Meanwhile it just notes, in ImportazioniComposto, the codes the project
 * lacks. The copying follows in a fixed order: window types, whose panels can add walls to the
 * list, then bridges, walls and floors, then duplicates made from the project's own rows. The
 * purge of unused items comes last, when the new rows already count as users.
 */
#include "archives/envelope/structures/scrivi_elemento_composto.h"

#include "archives/envelope/common/copia_in_progetto.h"
#include "calc/routines/climate/leggi_coefficiente_orientamento.h"
#include "common/table_routines.h"
#include "platform/db/query.h"
#include "project/items/eliminazioni.h"
#include "project/document/pratica.h"
#include "project/items/righe_collegate.h"

namespace {

const QString kCodiceScritto = QStringLiteral("CODICE");
const QString kIdUnicoScritto = QStringLiteral("IDUNICO");

// One ELEMENTI row of the composite, as AppendiElementoComposto receives it.
struct RigaElementoComposto {
    QString codice;
    double lunghezza = 0, altezza = 0, area = 0, assorbimento = 0;
    QString formula, descrizione, pontiTermiciPerc, terrenoAsset;
    double ombreggiatura = 0;
    std::array<QVariant, 9> ostruzioni;
    QVariant idTendaggi, fattoreTendaggi;
    bool principale = false;
    std::array<QVariant, 3> variabili;
    QVariant trasmittanzaLineica;
    bool ptValido = false, ptPersonale = false;
    QString tipoSolaio;
    int tilt = 0;
};

// What every row takes of the composite as a whole.
struct ContestoScrittura {
    // Borrowed from the caller of ScriviElementoComposto and dereferenced for each row, so it must
    // be set before the first append.
    const ElementoComposto *elemento = nullptr;
    qint64 vano = 0, idParete = 0;
    double coefficienteMain = 1;   // the exposure coefficient of the main row
    double coefficienteOrientamento = 0;
    db::DatabasePtr archivio;
    qint64 ordine = -1;            // the next ORDINE when changing; -1: each row its own key
};

// Writes the value when the table has the field and skips it silently otherwise, so a project
// table lacking one of the bridge columns does not stop the writing.
void ImpostaCampoScritto(db::Table &t, const char *campo, const QVariant &v)
{
    if (t.fieldIndex(QLatin1String(campo)) >= 0)
        t.field(QLatin1String(campo)).setValue(v);
}

// CONFINE is written for an adjacent element alone; for the others it keeps whatever the append
// gave it.
void AdiacenzaScritta(db::Table &t, const PaginaComposto &p)
{
    t.field(QStringLiteral("PARETEINTERNA")).setBool(p.confinante);
    if (p.confinante)
        t.field(QStringLiteral("CONFINE")).setInteger(p.zona);
}

// The formula of an abacus bridge from the shared archives, when the code is there.
void FormulaPonteArchivio(db::Table &elementi, const db::DatabasePtr &archivio, const QString &codice)
{
    // Without archives, without their table or without the code, the bridge row simply keeps no
    // formula from here; the caller is not told.
    if (!archivio || !archivio->tableExists(QStringLiteral("PONTITERMICI")))
        return;
    db::Table ponti(archivio, QStringLiteral("PONTITERMICI"));
    ponti.open();
    if (!ponti.locate(kCodiceScritto, codice))
        return;
    // The element row must be in append or edit when this runs: the values go into the pending
    // row, which AppendiElementoComposto posts later.
    for (const char *campo : {"FORMULAPT", "VALIDITAPT1", "VALIDITAPT2", "VALIDITAPT3", "TIPOBTNCLICKPTVAR1",
                              "TIPOBTNCLICKPTVAR2", "TIPOBTNCLICKPTVAR3", "VALIDITAPTDESC", "FORMULAPTDESC"})
        ImpostaCampoScritto(elementi, campo, ponti.field(QLatin1String(campo)).value());
    // Descriptions and units get a leading space and are then cut to the field: in a field of 20,
    // a text of 25 characters becomes the space and its first 19. A field that reports no size
    // gets a limit of 1000.
    for (const char *campo : {"DESCPTVAR1", "DESCPTVAR2", "DESCPTVAR3", "UMPTVAR1", "UMPTVAR2", "UMPTVAR3"})
        if (elementi.fieldIndex(QLatin1String(campo)) >= 0) {
            db::Field f = elementi.field(QLatin1String(campo));
            f.setString((u' ' + ponti.field(QLatin1String(campo)).asString()).left(f.size() > 0 ? f.size() : 1000));
        }
}

// Appends and posts one row, its kind derived from the code: 3 and 4 are the opaque walls and
// floors, 5 the windows, 6 the bridges. Fields common to all kinds come first, then those of the
// kind. ORDINE is not written here; the caller's `ordina` sets it on the row just posted.
void AppendiElementoComposto(db::Table &elementi, const ContestoScrittura &c, const RigaElementoComposto &r)
{
    const ElementoComposto &e = *c.elemento;
    const int tipo = TipoDaCodiceComposto(r.codice);
    elementi.append();
    elementi.field(QStringLiteral("IDVANO")).setInteger(c.vano);
    elementi.field(QStringLiteral("IDPARETE")).setInteger(c.idParete);
    elementi.field(QStringLiteral("TIPO")).setInteger(tipo);
    elementi.field(QStringLiteral("ISMAINSTRU")).setBool(r.principale);
    elementi.field(QStringLiteral("CODICESTRUTTURA")).setString(r.codice);
    // An empty description becomes a generic one, chosen by the composite and not by the row: a
    // window without a text inside a floor is called "Solaio" too. The cut keeps the text within
    // the field.
    const QString descrizione = r.descrizione.isEmpty() ? (e.orizzontale ? QStringLiteral("Solaio") : QStringLiteral("Parete"))
                                                        : r.descrizione;
    elementi.field(QStringLiteral("DESCRIZIONE")).setString(descrizione.left(elementi.field(QStringLiteral("DESCRIZIONE")).size()));
    elementi.field(QStringLiteral("LUNGHEZZAPARETECOMPLESSA")).setDouble(r.lunghezza);
    elementi.field(QStringLiteral("ALTEZZAPARETECOMPLESSA")).setDouble(r.altezza);
    elementi.field(QStringLiteral("TERRENOASSET")).setString(r.terrenoAsset.isEmpty() ? QStringLiteral("1") : r.terrenoAsset);
    elementi.field(QStringLiteral("FATTOREOMBREGGIATURA")).setDouble(r.ombreggiatura);
    for (size_t i = 0; i < r.ostruzioni.size(); ++i)
        elementi.field(QLatin1String(kCampiOstruzioni[i])).setValue(r.ostruzioni[i]);

    // Adjacency, ventilation and the exclusion from checks come from the page of the row's kind:
    // kind 4 reads the floor page, all other kinds the wall page.
    const PaginaComposto &pagina = tipo == 4 ? e.solaio : e.parete;
    // An opaque row stores its area as DIMENSIONE with ALTEZZA 1, so the product of the two is
    // still the area: 12.5 is kept as 12.5 by 1. The entered measures survive in the
    // LUNGHEZZAPARETECOMPLESSA and ALTEZZAPARETECOMPLESSA fields. A window, below, keeps its real
    // width and height instead.
    if (tipo == 3 || tipo == 4) {
        elementi.field(QStringLiteral("ALTEZZA")).setDouble(1);
        elementi.field(QStringLiteral("DIMENSIONE")).setDouble(r.area);
        elementi.field(QStringLiteral("DIMENSIONEFORMULA")).setString(r.formula);
        for (const char *campo : {"CENED_FT", "CENED_FPT", "CENED_TIPO_ELEMENTO"})
            elementi.field(QLatin1String(campo)).setString(QStringLiteral("1"));
        elementi.field(QStringLiteral("PONTITERMICIPERC"))
            .setString(r.pontiTermiciPerc.isEmpty() ? QStringLiteral("1") : r.pontiTermiciPerc);
        elementi.field(QStringLiteral("ELEMENTOVENTILATO")).setBool(pagina.ventilato);
        // Zero or a negative absorption counts as not given and is stored as 0.3.
        elementi.field(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE")).setDouble(r.assorbimento > 0 ? r.assorbimento : 0.3);
    }
    if (tipo == 5) {
        elementi.field(QStringLiteral("ALTEZZA")).setDouble(r.altezza);
        elementi.field(QStringLiteral("DIMENSIONE")).setDouble(r.lunghezza);
        elementi.field(QStringLiteral("IDFATTORETENDAGGI")).setValue(r.idTendaggi);
        elementi.field(QStringLiteral("FATTORETENDAGGI")).setValue(r.fattoreTendaggi);
    }
    AdiacenzaScritta(elementi, pagina);
    // The exposure coefficient is 1 for an adjacent element and for any floor; ORIENTAMENTO is
    // left unwritten when the page is adjacent.
    if (tipo == 3 || tipo == 5) {
        if (!pagina.confinante)
            elementi.field(QStringLiteral("ORIENTAMENTO")).setString(e.orientamento);
        // a row without an orientation of its own (a window in a floor) is exposed as the main one
        elementi.field(QStringLiteral("COEFFICIENTEESPOSIZIONE"))
            .setDouble(pagina.confinante ? 1.0 : e.orientamento.isEmpty() ? c.coefficienteMain : c.coefficienteOrientamento);
        elementi.field(QStringLiteral("ESCLUDIDAVERIFICHE")).setBool(pagina.escludiDaVerifiche);
    } else if (tipo == 4) {
        elementi.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setDouble(1);
        elementi.field(QStringLiteral("ESCLUDIDAVERIFICHE")).setBool(pagina.escludiDaVerifiche);
        elementi.field(QStringLiteral("TIPOSOLAIO")).setString(r.tipoSolaio.left(1));
    } else if (tipo == 6) {
        // a bridge has no orientation: it is exposed as the main row
        elementi.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setDouble(pagina.confinante ? 1.0 : c.coefficienteMain);
        elementi.field(QStringLiteral("LUNGHEZZAPONTE")).setDouble(r.lunghezza);
        elementi.field(QStringLiteral("TRASMITTANZALINEICA")).setValue(r.trasmittanzaLineica);
        for (int n = 0; n < 3; ++n)
            elementi.field(QStringLiteral("FORMULAPTVAR") + QString::number(n + 1)).setValue(r.variabili[size_t(n)]);
        elementi.field(QStringLiteral("PTPERSONALE")).setBool(r.ptPersonale);
        // A personal bridge is valid whatever the grid says, and its formula is not looked up in
        // the archives.
        elementi.field(QStringLiteral("PTVALIDO")).setBool(r.ptPersonale || r.ptValido);
        if (!r.ptPersonale)
            FormulaPonteArchivio(elementi, c.archivio, r.codice);
    }
    // Walls are vertical by definition, and so are windows unless the composite is a floor, where
    // they follow its tilt: with a tilt of 30 the window gets 30. A bridge gets no TILT at all.
    if (tipo == 3)
        elementi.field(QStringLiteral("TILT")).setInteger(90);
    else if (tipo == 4)
        elementi.field(QStringLiteral("TILT")).setInteger(r.tilt);
    else if (tipo == 5)
        elementi.field(QStringLiteral("TILT")).setInteger(e.orizzontale ? r.tilt : 90);
    elementi.post();
}

// A list of codes, each once.
void AggiungiCodice(QStringList &lista, const QString &codice)
{
    if (!codice.isEmpty() && !lista.contains(codice))
        lista << codice;
}

// The project's four tables of structures, windows and bridges, opened once and addressed by
// element kind, so that presence tests and copies during one writing share the same cursors. A
// reference from Di is valid as long as this object lives, and moving its cursor moves it for
// every other user of that table.
class TabelleComposto {
public:
    explicit TabelleComposto(const db::DatabasePtr &progetto)
    {
        for (const char *nome : {"STRUTTUREV", "STRUTTUREH", "INFISSI", "PONTITERMICI"}) {
            auto t = std::make_unique<db::Table>(progetto, QLatin1String(nome));
            t->open();
            tabelle_.push_back(std::move(t));
        }
    }
    // Positions follow the order of names in the constructor: 3 gives STRUTTUREV, 4 STRUTTUREH, 6
    // PONTITERMICI, and any other kind falls to INFISSI. Reordering the names means changing these
    // indexes.
    db::Table &Di(int tipo) { return *tabelle_[size_t(tipo == 3 ? 0 : tipo == 4 ? 1 : tipo == 6 ? 3 : 2)]; }
    bool Ha(int tipo, const QString &codice) { return Di(tipo).lookup(kCodiceScritto, codice, kCodiceScritto).has_value(); }

private:
    std::vector<std::unique_ptr<db::Table>> tabelle_;
};

// What the rows name and the project lacks, gathered while they are written and worked off
// afterwards. The lists hold codes to fetch from the archives; `duplicati` holds pairs to build
// from rows already in the project, and has no place for bridges, which are not duplicated here.
struct ImportazioniComposto {
    QStringList verticali, orizzontali, infissi, ponti;
    std::vector<std::pair<QString, QString>> duplicati[3];  // vertical, horizontal, windows: new code, original

    QStringList &Lista(int tipo) { return tipo == 3 ? verticali : tipo == 4 ? orizzontali : tipo == 6 ? ponti : infissi; }
};

// The archive's rows of those codes appended to the project's table: every same-named field but
// the key, at the root, ORDINE its new key; `dopo` on each archive row copied.
void CopiaDaArchivioComposto(const db::DatabasePtr &archivio, const QString &tabella, const QStringList &codici,
                     const std::function<void(db::Table &origine)> &copia)
{
    // A code the archive does not have is passed over without an error, and its element row stays
    // with the code as written.
    if (codici.isEmpty() || !archivio || !archivio->tableExists(tabella))
        return;
    db::Table origine(archivio, tabella);
    origine.open();
    // The callback may add to another list, as the window copy does with the walls, but must not
    // grow the list walked here: that would invalidate the loop's iterators.
    for (const QString &codice : codici)
        if (origine.locate(kCodiceScritto, codice))
            copia(origine);
}

// First column of the first row, or `mancante` when there is no row or the value is null. The key
// is bound just when the statement has a parameter, so it is ignored for statements without one.
double ValoreProgettoComposto(const db::DatabasePtr &progetto, const QString &sql, qint64 chiave, double mancante)
{
    db::Query q(progetto, sql);
    if (sql.contains(u'?'))
        q.bind(1, chiave);
    db::Table &r = q.open();
    if (r.eof() || r.field(0).isNull())
        return mancante;
    return r.field(0).asDouble();
}

} // namespace

EsitoElementoComposto ScriviElementoComposto(Pratica &pratica, const ElementoComposto &e, db::Table &altre,
                                             const ModificaComposto &m, qint64 vano, const db::DatabasePtr &archivio)
{
    // The grid is read below through a second cursor, which does not see an edit still pending in
    // `altre`; posting first brings the last typed values in. The second cursor also leaves the
    // editor's current row where it is.
    PostaSeInModifica(altre);
    const db::DatabasePtr progetto = db::Database::openFolder(pratica.cArchivioPath);
    db::Table griglia(altre.database(), altre.tableName());
    griglia.open();
    EsitoElementoComposto esito;
    InTransazione(pratica, [&] {
        ContestoScrittura c;
        c.elemento = &e;
        c.vano = vano;
        c.archivio = archivio;
        // A positive idParete means an existing composite is being changed: its rows are deleted
        // and written anew under the same IDPARETE. The deletion uses the room they were read
        // from, m.idVano, while the new rows go to `vano`.
        if (m.idParete > 0) {
            db::Query elimina(progetto, QStringLiteral("DELETE FROM ELEMENTI WHERE IDPARETE = ? AND IDVANO = ?"));
            elimina.bind(1, m.idParete);
            elimina.bind(2, m.idVano);
            elimina.exec();
            // The 1 is the main row, which is not in the grid. With 3 rows read and 4 others now
            // in the grid, 4 + 1 - 3 = 2 rows are gained.
            esito.struttureInPiu = griglia.recordCount() + 1 - m.righeLette;
            if (esito.struttureInPiu > 0) {
                // Room is made before the rows are written. With the main row at 10, two rows
                // gained and the following element at 13, that element moves to 15 and the five
                // new rows take 10 to 14. When rows are lost nothing moves and the numbering keeps
                // a gap, which does not disturb the order.
                db::Query sposta(progetto, QStringLiteral("UPDATE ELEMENTI SET ORDINE = ORDINE + ? WHERE ORDINE > ?"));
                sposta.bind(1, esito.struttureInPiu);
                sposta.bind(2, m.ordineMain);
                sposta.exec();
            }
            c.idParete = m.idParete;
            c.ordine = m.ordineMain;
        } else {
            // A new composite takes the highest IDPARETE plus one; an empty ELEMENTI yields 0 and
            // therefore 1.
            c.idParete = qint64(ValoreProgettoComposto(progetto, QStringLiteral("SELECT MAX(IDPARETE) FROM ELEMENTI"), 0, 0)) + 1;
            esito.struttureInPiu = griglia.recordCount() + 1;
        }
        esito.idParete = c.idParete;
        // The orientation is looked up for an outer wall alone; floors and adjacent walls have a
        // main coefficient of 1, which bridges inherit.
        if (!e.orizzontale && !e.parete.confinante)
            c.coefficienteOrientamento = LeggiCoefficienteOrientamento(e.orientamento, pratica);
        c.coefficienteMain = e.orizzontale || e.parete.confinante ? 1.0 : c.coefficienteOrientamento;

        db::Table elementi(progetto, QStringLiteral("ELEMENTI"));
        elementi.open();
        // A second edit is needed because a new composite's ORDINE is the row's own IDUNICO, read
        // back once the row is posted. In a change the rows take consecutive numbers from the main
        // row's place. It must be called right after each append, while `elementi` is still on
        // that row.
        const auto ordina = [&] {
            const qint64 id = elementi.field(kIdUnicoScritto).asInteger();
            elementi.edit();
            elementi.field(QStringLiteral("ORDINE")).setInteger(c.ordine < 0 ? id : c.ordine++);
            elementi.post();
        };
        TabelleComposto tabelle(progetto);
        ImportazioniComposto importa;

        RigaElementoComposto main;
        main.codice = e.codice.trimmed();
        main.principale = true;
        // A floor has a surface and no sides, so the surface travels as the length and the height
        // is 0.
        main.lunghezza = e.orizzontale ? e.superficie : e.lunghezza;
        main.altezza = e.orizzontale ? 0 : e.altezza;
        // The net area and its formula depend on the grid's other elements, so the grid must
        // already hold its final values here.
        main.area = AreaNettaComposto(e, griglia);
        main.formula = FormulaAreaComposto(e, griglia);
        main.descrizione = e.descrizione;
        main.pontiTermiciPerc = e.pontiTermiciPerc;
        main.terrenoAsset = e.terrenoAsset;
        main.assorbimento = e.assorbimento;
        main.ombreggiatura = e.ombreggiatura;
        for (size_t i = 0; i < e.ostruzioni.size(); ++i)
            main.ostruzioni[i] = e.ostruzioni[i];
        main.idTendaggi = 0;
        main.fattoreTendaggi = 0;
        for (QVariant &v : main.variabili)
            v = 0;
        main.trasmittanzaLineica = 0;
        main.tipoSolaio = e.orizzontale ? e.tipoSolaio : QStringLiteral("0");
        main.tilt = e.orizzontale ? e.tilt : 90;
        // Written before the grid rows, so that in a change it keeps the composite's old place,
        // ordineMain.
        AppendiElementoComposto(elementi, c, main);
        ordina();
        const int tipoMain = e.orizzontale ? 4 : 3;
        // Missing codes are just queued; nothing is copied until all rows are known, which lets a
        // code named by several rows be fetched once.
        if (!tabelle.Ha(tipoMain, main.codice))
            AggiungiCodice(importa.Lista(tipoMain), main.codice);

        for (griglia.first(); !griglia.eof(); griglia.next()) {
            RigaElementoComposto r;
            r.codice = griglia.field(kCodiceScritto).asString().trimmed();
            r.lunghezza = griglia.field(QStringLiteral("LUNGHEZZA")).asDouble();
            r.altezza = griglia.field(QStringLiteral("ALTEZZA")).asDouble();
            // A grid row is a plain rectangle: 2 by 1.5 gives an area of 3, and the formula joins
            // the two measures with an asterisk.
            r.area = r.lunghezza * r.altezza;
            r.formula = TestoMisuraComposto(r.lunghezza) + u'*' + TestoMisuraComposto(r.altezza);
            r.descrizione = griglia.field(QStringLiteral("TIPOLOGIA")).asString();
            r.assorbimento = griglia.field(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE")).asDouble();
            r.pontiTermiciPerc = griglia.field(QStringLiteral("PONTITERMICIPERC")).asString();
            r.terrenoAsset = griglia.field(QStringLiteral("TERRENOASSET")).asString();
            r.ombreggiatura = griglia.field(QStringLiteral("FATTOREOMBREGGIATURA")).asDouble();
            for (size_t i = 0; i < r.ostruzioni.size(); ++i)
                r.ostruzioni[i] = griglia.field(QLatin1String(kCampiOstruzioni[i])).value();
            r.idTendaggi = griglia.field(QStringLiteral("IDFATTORETENDAGGI")).value();
            r.fattoreTendaggi = griglia.field(QStringLiteral("FATTORETENDAGGI")).value();
            for (int n = 0; n < 3; ++n)
                r.variabili[size_t(n)] = griglia.field(QStringLiteral("FORMULAPTVAR") + QString::number(n + 1)).value();
            r.trasmittanzaLineica = griglia.field(QStringLiteral("TRASMITTANZALINEICA")).value();
            r.ptValido = griglia.field(QStringLiteral("PTVALIDO")).asBool();
            r.ptPersonale = griglia.field(QStringLiteral("PTPERSONALE")).asBool();
            r.tipoSolaio = QStringLiteral("0");
            r.tilt = e.tilt;
            AppendiElementoComposto(elementi, c, r);
            ordina();

            const int tipo = TipoDaCodiceComposto(r.codice);
            if (tabelle.Ha(tipo, r.codice))
                continue;
            const QString originale = griglia.field(QStringLiteral("CODICEORIGINALE")).asString().trimmed();
            // A row with a CODICEORIGINALE is a duplicate made in the editor: its own code is not
            // sought in the archives, it is built later from the original. Two rows can record the
            // same pair, which the presence test before the copying takes care of.
            if (tipo != 6 && !originale.isEmpty()) {
                importa.duplicati[tipo == 3 ? 0 : tipo == 4 ? 1 : 2].emplace_back(r.codice, originale);
                // the copy needs its original: from the archives when the project lacks it
                if (!tabelle.Ha(tipo, originale))
                    AggiungiCodice(importa.Lista(tipo), originale);
            } else {
                AggiungiCodice(importa.Lista(tipo), r.codice);
            }
        }

        // Window types, with the opaque panels they name.
        CopiaDaArchivioComposto(archivio, QStringLiteral("INFISSI"), importa.infissi, [&](db::Table &origine) {
            CopiaRecordArchivioInProgetto(origine, tabelle.Di(5));
            // Panels are walls, so they join the list of vertical structures; this works because
            // that list is processed after the windows. The outer panel counts for a double window
            // only.
            QStringList pannelli{origine.field(QStringLiteral("CODICEPANNELLOOPACO")).asString()};
            if (origine.field(QStringLiteral("INFISSODOPPIO")).asBool())
                pannelli << origine.field(QStringLiteral("CODICEPANNELLOOPACOEXT")).asString();
            for (const QString &p : pannelli)
                if (!p.trimmed().isEmpty() && !tabelle.Ha(3, p.trimmed()))
                    AggiungiCodice(importa.verticali, p.trimmed());
        });

        // Structures are copied for the conditions of this project: the inner temperature is that
        // of the zone above the room, found through PADRE, or 20 when it is missing; the outer one
        // comes from DATI, or 0.
        CondizioniStrutturaProgetto condizioni;
        condizioni.adduttanzaEsterna = pratica.nAdduttanzaExtStrutture;
        condizioni.temperaturaInterna = ValoreProgettoComposto(
            progetto,
            QStringLiteral("SELECT Z.TEMPERATURAINTERNA FROM EDIFICIO V JOIN EDIFICIO Z ON Z.IDUNICO = V.PADRE WHERE V.IDUNICO = ?"),
            vano, 20.0);
        condizioni.temperaturaEsterna = ValoreProgettoComposto(progetto, QStringLiteral("SELECT TEMPERATURA FROM DATI"), 0, 0);

        CopiaDaArchivioComposto(archivio, QStringLiteral("PONTITERMICI"), importa.ponti,
                        [&](db::Table &origine) { CopiaRecordArchivioInProgetto(origine, tabelle.Di(6)); });
        CopiaDaArchivioComposto(archivio, QStringLiteral("STRUTTUREV"), importa.verticali,
                        [&](db::Table &origine) { CopiaStrutturaInProgetto(origine, progetto, condizioni); });
        CopiaDaArchivioComposto(archivio, QStringLiteral("STRUTTUREH"), importa.orizzontali,
                        [&](db::Table &origine) { CopiaStrutturaInProgetto(origine, progetto, condizioni); });

        // The duplicates, copies of the project's rows under their new codes.
        for (const auto &[indice, tipo] : {std::pair{2, 5}, std::pair{0, 3}, std::pair{1, 4}}) {
            db::Table &tabella = tabelle.Di(tipo);
            // The structures were copied through the database and not through this cursor, which
            // is therefore refreshed before it looks for the originals.
            tabella.refresh();
            for (const auto &[nuovo, originale] : importa.duplicati[indice]) {
                // Skips a code already made, and one whose original neither the project nor the
                // archives could supply.
                if (tabelle.Ha(tipo, nuovo) || !tabella.locate(kCodiceScritto, originale))
                    continue;
                // A second cursor receives the copy, so `tabella` stays on the original, whose key
                // is needed again for the layers.
                db::Table copie(progetto, tabella.tableName());
                copie.open();
                CopiaCampiRecord(tabella, copie, true);
                copie.edit();
                copie.field(kCodiceScritto).setString(nuovo);
                copie.post();
                // Walls and floors own layer rows in a table named after theirs, such as
                // STRATISTRUTTUREV, linked by IDUNICOSTRUTTURA; they are copied from the
                // original's key to the new one. Window types have none to copy.
                if (tipo != 5)
                    CopiaRigheCollegate(*progetto, QStringLiteral("STRATI") + tabella.tableName(), QStringLiteral("IDUNICOSTRUTTURA"),
                                        tabella.field(kIdUnicoScritto).asInteger(), copie.field(kIdUnicoScritto).asInteger());
            }
        }

        // What no element uses any more goes, but the opaque panels of the window types.
        QStringList pannelli;
        // A panel is named by a window type and need not appear in any element, so judging by the
        // elements alone would remove it. These codes are handed to the purge of walls as ones to
        // keep.
        db::Query q(progetto, QStringLiteral("SELECT CODICEPANNELLOOPACO, CODICEPANNELLOOPACOEXT, INFISSODOPPIO FROM INFISSI"));
        for (db::Table &r = q.open(); !r.eof(); r.next()) {
            AggiungiCodice(pannelli, r.field(QStringLiteral("CODICEPANNELLOOPACO")).asString());
            if (r.field(QStringLiteral("INFISSODOPPIO")).asBool())
                AggiungiCodice(pannelli, r.field(QStringLiteral("CODICEPANNELLOOPACOEXT")).asString());
        }
        q.close();
        EliminaStruttureNonUsate(pratica, 3, pannelli);
        EliminaInfissiNonUsati(pratica);
        EliminaStruttureNonUsate(pratica, 4);
    });
    return esito;
}
