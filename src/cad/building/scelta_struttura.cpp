/*
 * Ties each picker kind to its table and filter, and writes and parses the tab- and mark-delimited
 * text that carries a choice. TestoSceltaStruttura builds that text from the current row of an
 * item table, and for a window appends parapet, box and thermal-bridge sections;
 * LeggiSceltaInfisso takes the sections apart with the three Testo readers, so the marks of the
 * two must change together. The remaining functions work on the databases: they reset the
 * SELEZIONATO marks, test whether a page has items and list the zones of a project.
 */
#include "cad/building/scelta_struttura.h"

#include "platform/db/error.h"
#include "platform/db/query.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace cad {

namespace {

// Indexed by the tipo_scelta constants, so the rows must stay in the order 0 to 6. A filter that
// lets folders through (TIPO = 0) is narrowed to items by VociSceltaPresenti.
const std::array<PaginaScelta, kTipiScelta> kPagineScelta = {{
    {"TabSheetSTRUTTUREVERTICALI", "Muri", "STRUTTUREV", "(TIPOLOGIA = 'Parete') OR (TIPOLOGIA = '') OR (TIPOLOGIA IS NULL)"},
    {"TabSheetCOMPONENTIFINESTRATI", "Infissi", "INFISSI", ""},
    {"TabSheetSTRUTTUREORIZZONTALI", "Solai", "STRUTTUREH", ""},
    {"TabSheetPORTE", "Porte", "STRUTTUREV", "(TIPO = 0) OR (TIPOLOGIA = 'Porta')"},
    {"TabSheetPARAPETTI", "Parapetti", "STRUTTUREV", "(TIPO = 0) OR (TIPOLOGIA = 'Parapetto')"},
    {"TabSheetCASSONETTI", "Cassonetti", "STRUTTUREV", "(TIPO = 0) OR (TIPOLOGIA = 'Cassonetto')"},
    {"TabSheetPONTITERMICI", "Ponti Termici", "PONTITERMICI", ""},
}};

const char *const kTabelleSelezione[] = {"STRUTTUREV", "STRUTTUREH", "INFISSI", "PONTITERMICI"};

// The description of a structure of the shared archives; nothing when they lack the code.
std::optional<QString> descrizioneArchivio(const db::DatabasePtr &archivi, const QString &codice)
{
    if (!archivi || !archivi->tableExists(QStringLiteral("STRUTTUREV")))
        return std::nullopt;
    db::Query q(archivi, QStringLiteral("SELECT DESCRIZIONEBREVE FROM STRUTTUREV WHERE CODICE = ?"));
    q.bind(1, codice);
    q.open();
    // No row and an empty description are different answers: only the first gives nullopt, which
    // makes the caller leave the whole section out of the choice text.
    if (q.eof())
        return std::nullopt;
    return q.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
}

// The archive fields hold whole millimetres and the choice text metres with two decimals: 900
// becomes "0.90".
QString altezzaMetri(qint64 millimetri) { return QString::number(double(millimetri) / 1000.0, 'f', 2); }

}  // namespace

// A kind outside 0 to 6 answers the page of kind 0, so the reference is valid for any argument.
const PaginaScelta &PaginaTipoScelta(int tipo)
{
    return kPagineScelta[std::size_t(tipo >= 0 && tipo < kTipiScelta ? tipo : 0)];
}

QString TestoPrimaDi(const QString &testo, const QString &segno)
{
    const int i = testo.indexOf(segno);
    return i < 0 ? testo : testo.left(i);
}

QString TestoDopo(const QString &testo, const QString &segno)
{
    const int i = testo.indexOf(segno);
    return i < 0 ? QString() : testo.mid(i + segno.size());
}

QString TestoTra(const QString &testo, const QString &primo, const QString &secondo)
{
    const int i = testo.indexOf(primo);
    if (i < 0)
        return {};
    const int inizio = i + primo.size();
    // The search starts after the first mark, so an earlier `secondo` does not count: in "a>b<c>d"
    // the text between "<" and ">" is "c".
    const int j = testo.indexOf(secondo, inizio);
    return j < 0 ? QString() : testo.mid(inizio, j - inizio);
}

// The section marks are "<" "@" ">" for the parapet, "[" "°" "]" for the box and "^" "§" for the
// thermal bridge. From "<ARC.STR.2@Muretto>" come the code "ARC.STR.2", its prefix kept, and the
// description "Muretto".
SceltaInfisso LeggiSceltaInfisso(const QString &scelta)
{
    const QString tab = QStringLiteral("\t");
    SceltaInfisso s;
    s.Codice = TestoPrimaDi(scelta, tab);
    s.Descrizione = TestoDopo(TestoPrimaDi(scelta, QStringLiteral("<")), tab);
    // The guard keeps the default height "0" when there is no parapet: without its marks the
    // height reader below would answer an empty text instead.
    if (!TestoTra(scelta, QStringLiteral("<"), QStringLiteral(">")).isEmpty()) {
        s.CodiceParapetto = TestoTra(scelta, QStringLiteral("<"), QStringLiteral("@"));
        s.DescrizioneParapetto = TestoTra(scelta, QStringLiteral("@"), QStringLiteral(">"));
        // Cutting at the end word first and then after the start word leaves just the number,
        // "0.90" for a parapet of 900 mm.
        s.AltezzaParapetto = TestoDopo(TestoPrimaDi(scelta, QStringLiteral("ALTEZZA_PARAPETTO_FINE")),
                                       QStringLiteral("ALTEZZA_PARAPETTO_INIZIO"));
    }
    if (!TestoTra(scelta, QStringLiteral("["), QStringLiteral("]")).isEmpty()) {
        s.CodiceCassonetto = TestoTra(scelta, QStringLiteral("["), QStringLiteral("°"));
        s.DescrizioneCassonetto = TestoTra(scelta, QStringLiteral("°"), QStringLiteral("]"));
        s.AltezzaCassonetto = TestoDopo(TestoPrimaDi(scelta, QStringLiteral("ALTEZZA_CASSONETTO_FINE")),
                                        QStringLiteral("ALTEZZA_CASSONETTO_INIZIO"));
    }
    // This needs no guard, because a missing mark gives an empty text, which is already the value
    // for no thermal bridge.
    s.CodicePonteTermico = TestoTra(scelta, QStringLiteral("^"), QStringLiteral("§"));
    return s;
}

void AzzeraSelezionati(db::Database &database)
{
    for (const char *nome : kTabelleSelezione) {
        const QString tabella = QLatin1String(nome);
        if (!database.tableExists(tabella))
            continue;
        const QString t = database.sqlName(tabella);
        // NULL is tested on its own because in SQL NULL <> -1 is not true, and such rows would be
        // passed over. Rows that already hold the right mark are not written again.
        database.exec(QStringLiteral("UPDATE %1 SET SELEZIONATO = -1 WHERE TIPO = 0 AND (SELEZIONATO IS NULL OR SELEZIONATO <> -1)").arg(t));
        database.exec(QStringLiteral("UPDATE %1 SET SELEZIONATO = 0 WHERE TIPO = 1 AND (SELEZIONATO IS NULL OR SELEZIONATO <> 0)").arg(t));
    }
    db::Database::touchAll();
}

void AzzeraSelezionatiArchivi(const db::DatabasePtr &archivi)
{
    if (!archivi)
        return;
    // A shared archive folder the user may not write (a reader's installation) keeps its marks.
    // The mode bits count too: a folder made read-only stays so even for an administrator.
    const QFileInfo cartella(archivi->folder()), file(archivi->filePath());
    const auto scrivibile = [](const QFileInfo &f) {
        return f.isWritable() && (f.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    };
    if (!scrivibile(cartella) || !scrivibile(file))
        return;
    AzzeraSelezionati(*archivi);
}

// Answers for example "PRA.INF.1", a tab and "Finestra". Kinds other than windows end there; a
// window goes on with its sections, each written only when its code is set and its CONSIDERA flag
// is on. The row is read at its current position and not moved.
QString TestoSceltaStruttura(db::Table &riga, int tipo, const QString &prefisso, const db::DatabasePtr &archivi)
{
    QString testo = prefisso + riga.field(QStringLiteral("CODICE")).asString() + QLatin1Char('\t') +
                    riga.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    if (tipo != tipo_scelta::Infissi)
        return testo;
    const QString muretto = riga.field(QStringLiteral("CODICEMURETTO")).asString();
    if (!muretto.isEmpty() && riga.field(QStringLiteral("CONSIDERAMURETTO")).asBool())
        if (const auto d = descrizioneArchivio(archivi, muretto))
            testo += QLatin1Char('<') + prefisso + muretto + QLatin1Char('@') + *d + QLatin1Char('>') +
                     QStringLiteral("ALTEZZA_PARAPETTO_INIZIO") +
                     altezzaMetri(riga.field(QStringLiteral("MURETTOALTEZZA")).asInteger()) +
                     QStringLiteral("ALTEZZA_PARAPETTO_FINE");
    const QString cassonetto = riga.field(QStringLiteral("CODICECASSONETTO")).asString();
    if (!cassonetto.isEmpty() && riga.field(QStringLiteral("CONSIDERACASSONETTO")).asBool())
        if (const auto d = descrizioneArchivio(archivi, cassonetto))
            testo += QLatin1Char('[') + prefisso + cassonetto + QStringLiteral("°") + *d + QLatin1Char(']') +
                     QStringLiteral("ALTEZZA_CASSONETTO_INIZIO") +
                     altezzaMetri(riga.field(QStringLiteral("CASSONETTOALTEZZA")).asInteger()) +
                     QStringLiteral("ALTEZZA_CASSONETTO_FINE");
    // The thermal bridge goes by code alone, so it is written even when the shared archives are
    // missing.
    const QString ponte = riga.field(QStringLiteral("CODICEPONTETERMICO")).asString();
    if (!ponte.isEmpty() && riga.field(QStringLiteral("CONSIDERAPONTETERMICO")).asBool())
        testo += QLatin1Char('^') + prefisso + ponte + QStringLiteral("§");
    return testo;
}

// A null database or a missing table counts as having no items.
bool VociSceltaPresenti(const db::DatabasePtr &database, int tipo)
{
    const PaginaScelta &pagina = PaginaTipoScelta(tipo);
    const QString tabella = QLatin1String(pagina.Tabella);
    if (!database || !database->tableExists(tabella))
        return false;
    db::Table t(database, tabella);
    // The page's filter is wrapped in parentheses because it contains OR. For doors the result is
    // (TIPO = 1) AND ((TIPO = 0) OR (TIPOLOGIA = 'Porta')), which leaves just the door items.
    t.setFilter(*pagina.Filtro ? QStringLiteral("(TIPO = 1) AND (%1)").arg(QLatin1String(pagina.Filtro))
                               : QStringLiteral("TIPO = 1"));
    t.setFiltered(true);
    t.open();
    return !t.isEmpty();
}

QString CartellaArchiviStrutture(const QString &radiceArchivi)
{
    return QDir(radiceArchivi).filePath(QStringLiteral("ARCHIVI2015"));
}

std::vector<ZonaConfinante> ZoneConfinanti(const QString &cartellaProgetto, QString *errore)
{
    std::vector<ZonaConfinante> zone;
    // A project without the table is an ordinary case: the list is empty and `errore` stays
    // untouched, so a caller can tell it from a failed read.
    if (cartellaProgetto.isEmpty() || !db::Database::folderHasTable(cartellaProgetto, QStringLiteral("EDIFICIO")))
        return zone;
    try {
        // In the table's own order (its primary index).
        db::Table t(db::Database::openFolder(cartellaProgetto), QStringLiteral("EDIFICIO"));
        t.setFilter(QStringLiteral("(TIPO = 1) OR (TIPO = 9)"));
        t.setFiltered(true);
        t.open();
        for (t.first(); !t.eof(); t.next())
            zone.push_back({int(t.field(QStringLiteral("IDUNICO")).asInteger()), t.field(QStringLiteral("DESCRIZIONEBREVE")).asString()});
    } catch (const db::Error &e) {
        // Zones read before the failure are dropped, so the caller gets the complete list or none.
        zone.clear();
        if (errore)
            *errore = QString::fromUtf8(e.what());
    }
    return zone;
}

}  // namespace cad
