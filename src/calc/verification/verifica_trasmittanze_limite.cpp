/*
 * Runs one mode of the limit check at a time, with VerificaTrasmittanzeLimite as the entry point.
 * It posts pending edits, opens the project's archives by folder and empties the result tables of
 * the chosen mode. Modes 1 and 2 are handed on to VerificaElementiInvolucro, while modes 3 and 4
 * build their rows here. A row gets its limit and computed value first, then ApplicaRegolaVerifica
 * writes the verdict into it, and then it is posted. Failures collect in the one EsitoTrasmittanze
 * that is returned. Guard objects enable the grids again and drop the work tables on the way out.
 */
#include "calc/verification/verifica_trasmittanze_limite.h"

#include "calc/routines/envelope/adduttanze_struttura.h"
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/envelope/leggi_parametro_edificio_riferimento.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/limiti_trasmittanza.h"
#include "calc/verification/verifica_elementi_involucro.h"
#include "common/field_display.h"
#include "common/table_routines.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"

namespace {

constexpr double kLimiteDivisori = 0.8;

// The component name is part of the table name because the in-memory database is shared: projects
// with different component names do not overwrite each other's work tables.
QString TabellaLavoro(const Pratica &p, int n)
{
    return QStringLiteral("QVNTRX_%1_%2").arg(n).arg(p.NomeComponente());
}

// Empties a result table of the window (made again in MEMORY); zeros show as empty cells. Its
// controls stay disabled until the guard that holds it goes.
struct TabellaRisultato {
    // The order matters: the table is closed before its memory copy is dropped, and made again
    // under the same name before it is opened. The window's table object therefore stays the same
    // and finds an empty table.
    TabellaRisultato(db::Table &t, void (*crea)(const QString &)) : tabella(t)
    {
        t.close();
        CancellaTabellaMemoria(t.tableName());
        crea(t.tableName());
        t.open();
        t.disableControls();
        for (const db::FieldDef &f : t.fieldDefs())
            if (f.type == db::FieldType::BCD)
                t.setOnGetText(f.name, TestoLimiteCampo);
    }
    // Also runs after an early return, such as the one for zones without a partition limit, so the
    // grid comes back enabled and empty.
    ~TabellaRisultato() { db::restoreOnExit([&] { tabella.enableControls(); }); }
    db::Table &tabella;
};

// The work tables of a run go on every exit path.
struct PuliziaLavoro {
    const Pratica &pratica;
    ~PuliziaLavoro()
    {
        db::restoreOnExit([&] {
            const auto memoria = db::Database::memory();
            // Numbers 8, 9 and 17 are the ones used in this unit. A new work table needs its
            // number here too, or it stays in memory after the run. A run fills only some of them,
            // so a table that does not exist is accepted.
            for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17})
                memoria->dropTableIfExists(TabellaLavoro(pratica, n));
        });
    }
};

// Writes one row for each structure used by at least one internal element that counts, however
// many elements use it. Walls come first, then floors.
void VerificaDivisori(Pratica &p, bool regionale, EsitoTrasmittanze &esito, const db::DatabasePtr &cartella)
{
    TabellaRisultato risultato(p.DBISAMTableTRASMITTANZADIVISORI, schema::CreaMemoriaTrasmittanzaDivisori);
    db::Table &dati = p.DBISAMTableDATI;
    const QString zona = dati.field(QStringLiteral("ZONACLIMA")).asString();
    if (zona != QLatin1String("C") && zona != QLatin1String("D") && zona != QLatin1String("E")
        && zona != QLatin1String("F"))
        return;  // no partition limit in zones A and B

    // COALESCE makes a null flag count as 0, so an element with neither flag filled is not
    // excluded but is not internal either, and does not count.
    QString sql = QStringLiteral("SELECT IDUNICO FROM ELEMENTI WHERE CODICESTRUTTURA = :CODICE"
                                 " AND COALESCE(ESCLUDIDAVERIFICHE, 0) = 0 AND COALESCE(PARETEINTERNA, 0) <> 0");
    if (!regionale)  // partitions towards heated zones only
        sql += QStringLiteral(" AND CONFINE IN (SELECT IDUNICO FROM EDIFICIO WHERE COALESCE(ZONANONRISCALDATA, 0) = 0)");

    // For each archive: the work table number, the TIPO written in the result row and the category
    // under which the surface resistances are read.
    struct Passo {
        db::Table *strutture;
        int lavoro, tipo, categoria;
    };
    const Passo passi[] = {{&p.DBISAMTableSTRUTTUREV, 8, 3, 2}, {&p.DBISAMTableSTRUTTUREH, 9, 4, 12}};
    db::Table &t = risultato.tabella;
    for (const Passo &passo : passi) {
        db::Table &s = *passo.strutture;
        if (!s.active())
            continue;
        // the window's table goes back to its row and its controls on every exit
        struct Ripristino {
            // The loop below moves the very table that the window shows, so its position is saved
            // before the controls are disabled and before the first move.
            db::Table &t;
            db::Bookmark segno;
            ~Ripristino()
            {
                db::restoreOnExit([&] {
                    t.gotoBookmark(segno);
                    t.enableControls();
                });
            }
        } ripristino{s, s.bookmark()};
        s.disableControls();
        for (s.first(); !s.eof(); s.next()) {
            const QString codice = s.field(QStringLiteral("CODICE")).asString();
            db::Query q(cartella, sql);
            q.bind(QStringLiteral("CODICE"), codice);
            // The row count alone matters here: 0 means that no counted partition uses this
            // structure, and it gets no row.
            if (q.selectInto(TabellaLavoro(p, passo.lavoro)) == 0)
                continue;
            RecordAdduttanze u;
            LeggiAdduttanzeStruttura(s, dati, passo.categoria, u);
            t.append();
            t.field(QStringLiteral("CODICE")).setString(codice);
            t.field(QStringLiteral("TIPO")).setInteger(passo.tipo);
            t.field(QStringLiteral("DESCRIZIONE")).setString(s.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
            t.field(QStringLiteral("LIMITE")).setDouble(kLimiteDivisori);
            t.field(QStringLiteral("CALCOLATO")).setDouble(u.U);
            // The rule reads LIMITE and CALCOLATO back from the row and writes VERIFICATA into it,
            // so it stands after both values and before the post. A U of 0.85 against 0.8 fails,
            // and 0.80 passes.
            if (!ApplicaRegolaVerifica(t))
                esito.nonVerificata = true;
            t.post();
        }
    }
}

// Unlike the partitions, this writes one row for each glazed element, since orientation and
// shading differ between elements that share a window code.
void VerificaTrasmissioneSolare(Pratica &p, EsitoTrasmittanze &esito, const db::DatabasePtr &cartella, db::Table *parametri)
{
    TabellaRisultato risultato(p.DBISAMTableTRASMISSIONESOLARE, schema::CreaMemoriaTrasmissioneSolare);
    if (!parametri)
        parametri = ArchiviCalcoloPratica(p).parametriRiferimento;
    // One limit serves the whole run, so it is read once, before the loops.
    const double limite = LeggiTrasmissioneSolareRiferimento(parametri);

    db::Table infissi(cartella, QStringLiteral("INFISSI"));
    infissi.setIndexName(QStringLiteral("CodiceIndex"));
    infissi.open();
    db::Table edificio(cartella, QStringLiteral("EDIFICIO"));
    edificio.open();
    const QString lavoro = TabellaLavoro(p, 17);
    db::Table &t = risultato.tabella;
    QString vano;  // a room not found keeps the name of the previous one
    for (infissi.first(); !infissi.eof(); infissi.next()) {
        // A null orientation is turned into an empty text because NULL NOT IN (...) is not true in
        // SQL and would drop the element. A null or zero FATTORETENDAGGI does drop it.
        db::Query q(cartella, QStringLiteral(
                                  "SELECT IDUNICO, IDVANO, CODICESTRUTTURA, ORIENTAMENTO, TRASMISSIONESOLARETOTALE,"
                                  " FATTORETENDAGGI FROM ELEMENTI WHERE TIPO = 5 AND CODICESTRUTTURA = :CODICE"
                                  " AND COALESCE(ESCLUDIDAVERIFICHE, 0) = 0 AND COALESCE(PARETEINTERNA, 0) = 0"
                                  " AND COALESCE(ORIENTAMENTO, '') NOT IN ('Nord', 'Nord Ovest', 'Nord Est', 'Parete Interna')"
                                  " AND FATTORETENDAGGI > 0 ORDER BY IDVANO, IDUNICO"));
        q.bind(QStringLiteral("CODICE"), infissi.field(QStringLiteral("CODICE")).asString());
        if (q.selectInto(lavoro) == 0)
            continue;
        // This table lives for one window only. It is gone before the next selectInto writes to
        // the same work table name.
        db::Table elementi(db::Database::memory(), lavoro);
        elementi.open();
        for (elementi.first(); !elementi.eof(); elementi.next()) {
            if (edificio.locate(QStringLiteral("IDUNICO"), elementi.field(QStringLiteral("IDVANO")).asInteger()))
                vano = edificio.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
            t.append();
            t.field(QStringLiteral("CODICE")).setString(elementi.field(QStringLiteral("CODICESTRUTTURA")).asString());
            t.field(QStringLiteral("TIPO")).setInteger(5);
            t.field(QStringLiteral("DESCRIZIONE"))
                .setString(infissi.field(QStringLiteral("DESCRIZIONEBREVE")).asString() + QStringLiteral(" orientamento ")
                           + elementi.field(QStringLiteral("ORIENTAMENTO")).asString() + QStringLiteral(" - ") + vano);
            t.field(QStringLiteral("LIMITE")).setDouble(limite);
            // The row holds the product of the two factors: 0.6 and 0.5 give 0.30, which passes
            // against a limit of 0.35.
            t.field(QStringLiteral("CALCOLATO"))
                .setDouble(elementi.field(QStringLiteral("TRASMISSIONESOLARETOTALE")).asDouble()
                           * elementi.field(QStringLiteral("FATTORETENDAGGI")).asDouble());
            if (!ApplicaRegolaVerifica(t))
                esito.nonVerificata = true;
            t.post();
        }
    }
}

} // namespace

// Reads the five limits and keeps, for each one, the text that names what is missing.
LimitiTrasmittanza LeggiLimitiTrasmittanza(db::Table &dati)
{
    LimitiTrasmittanza l;
    // The text is stored under the kind code itself, not under the position in this list, so the
    // codes must stay below the 7 slots of `mancanti`.
    for (const auto &[codice, valore] : {std::pair{LimitePareti, &l.pareti}, std::pair{LimiteCoperture, &l.coperture},
                                         std::pair{LimiteInfissi, &l.infissi}, std::pair{LimiteVetri, &l.vetri},
                                         std::pair{LimitePavimenti, &l.pavimenti}})
        *valore = LeggiTrasmittanzaLimite(dati, codice, &l.mancanti[size_t(codice)]);
    // The reduction turns 0.40 into 0.36 and leaves a 0 limit at 0. A missing limit goes from -1
    // to -0.9, so a missing limit has to be recognised by its sign, not by equality with -1.
    const QDate data = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    if (data < QDate(2015, 10, 1) && ControllaEdificioPubblico(dati))
        for (double *v : {&l.pareti, &l.coperture, &l.infissi, &l.vetri, &l.pavimenti})
            *v *= 0.9;
    return l;
}

QStringList NoteLimitiMancanti(const EsitoTrasmittanze &esito)
{
    QStringList note;
    for (const QString &m : esito.limitiMancanti)
        note << QStringLiteral("Limite da inserire: ") + m;
    return note;
}

// The factor keeps the special values apart: 0 stays 0 and a negative limit stays negative. A
// limit of 0.30 becomes 0.39 in mode 2.
double LimiteDelModo(double limite, int modo) { return modo == 2 ? limite * 1.3 : limite; }

bool ApplicaRegolaVerifica(db::Table &riga, const QString &calcolato, const QString &limite, const QString &verificata)
{
    const double c = riga.field(calcolato).asDouble();
    const double l = riga.field(limite).asDouble();
    // True means only that the row did not fail. The missing limit has to reach `limitiMancanti`
    // through the caller, or Verificata() would count the run as passed.
    if (l < 0.0) {
        riga.field(limite).clear();
        riga.field(verificata).setInteger(-1);
        return true;
    }
    // A computed value equal to the limit passes, and a limit of 0 lets any value pass.
    const bool passa = !(c > l && l != 0.0);
    riga.field(verificata).setInteger(passa ? 1 : 0);
    return passa;
}

EsitoTrasmittanze VerificaTrasmittanzeLimite(Pratica &pratica, int modo, bool regionale, db::Table *parametriRiferimento,
                                             const ContestoElementi *contestoInfissi)
{
    // The checks read the archives again through their own tables and queries, so edits still
    // pending in the window are posted first.
    PostaTabelleAperte(pratica.Proprietario, false);
    // Declared before the result tables, so it is destroyed after them and its cleanup comes last.
    PuliziaLavoro pulizia{pratica};
    EsitoTrasmittanze esito;
    const auto cartella = db::Database::openFolder(pratica.cArchivioPath);
    switch (modo) {
    case 1: {
        TabellaRisultato media(pratica.DBISAMTableTRASMITTANZAMEDIA, schema::CreaMemoriaTrasmittanzaMedia);
        TabellaRisultato limite(pratica.DBISAMTableTRASMITTANZALIMITE, schema::CreaMemoriaTrasmittanzaLimite);
        VerificaElementiInvolucro(pratica, modo, regionale, media.tabella, limite.tabella, cartella, contestoInfissi, esito);
        break;
    }
    // Mode 2 has its own pair of tables, so its rows do not replace those of mode 1.
    case 2: {
        TabellaRisultato media(pratica.DBISAMTableTRASMITTANZAMEDIA30, schema::CreaMemoriaTrasmittanzaMedia30);
        TabellaRisultato limite(pratica.DBISAMTableTRASMITTANZALIMITE30, schema::CreaMemoriaTrasmittanzaLimite30);
        VerificaElementiInvolucro(pratica, modo, regionale, media.tabella, limite.tabella, cartella, contestoInfissi, esito);
        break;
    }
    case 3:
        VerificaDivisori(pratica, regionale, esito, cartella);
        break;
    case 4:
        VerificaTrasmissioneSolare(pratica, esito, cartella, parametriRiferimento);
        break;
    default:
        break;
    }
    return esito;
}
