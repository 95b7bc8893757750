#pragma once
// A new project, as the program makes it (the building, key 1, and its plant, key 2), with
// empty result tables of the last calculation that a test fills row by row, a print folder of
// its own, composed documents saved as RTF and viewers recorded instead of started.

#include "documents/datasheets/common/schede_pennalo_form.h"
#include "documents/datasheets/common/stampa_scheda_form.h"

#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "platform/os/shell_open.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"
#include "support/progetto_prova.h"
#include "support/qt_applicazione.h"

#include <QDir>
#include <QGuiApplication>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline constexpr qint64 kEdificioNuovo = 1, kImpiantoNuovo = 2;

class ProgettoSchedeTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("documents_datasheets_tests"); }

    void SetUp() override
    {
        precedenti_ = os::programSettings();
        const QString cartella = NuovoProgettoProva(dir_);
        os::ProgramSettings s = os::programSettings();
        s.StampePath = dir_.filePath(QStringLiteral("stampe"));
        s.TipoWP = 2;
        os::setProgramSettings(s);
        os::setFileOpener([this](const QUrl &url) {
            aperti_ << url.toLocalFile();
            return true;
        });
        pratica_ = std::make_unique<Pratica>(QStringLiteral("PraticaNuova"));
        pratica_->cArchivioPath = cartella;
        pratica_->ApriTutto();
        Pratica &p = *pratica_;
        schema::CreaMemoriaVerificheLegge(p.DBISAMTableVERIFICHELEGGE.tableName());
        p.DBISAMTableVERIFICHELEGGE.setDatabase(db::Database::memory());
        p.DBISAMTableVERIFICHELEGGE.open();
        for (db::Table *t : Mensili()) {
            schema::CreaMemoriaRisultatiMensili(t->tableName());
            t->setDatabase(db::Database::memory());
            t->open();
        }
    }
    void TearDown() override
    {
        pratica_->Rilascia();
        os::setFileOpener({});
        os::setProgramSettings(precedenti_);
    }

    Pratica &pratica() { return *pratica_; }
    std::vector<db::Table *> Mensili()
    {
        Pratica &p = *pratica_;
        return {&p.DBISAMTableVERIFICHEMENSILI, &p.DBISAMTableVERIFICHEMENSILIRFC, &p.DBISAMTableVERIFICHEMENSILIILL,
                &p.DBISAMTableVERIFICHEMENSILITRA};
    }
    QString Stampa(const QString &nome) const { return QDir(dir_.filePath(QStringLiteral("stampe"))).filePath(nome); }

    // A row of the tree; its key.
    qint64 Nodo(int tipo, qint64 padre, const QString &nome, const std::vector<std::pair<const char *, QVariant>> &campi = {})
    {
        db::Table &e = pratica_->DBISAMTableEDIFICIO;
        e.append();
        e.field(QStringLiteral("TIPO")).setInteger(tipo);
        e.field(QStringLiteral("PADRE")).setInteger(padre);
        e.field(QStringLiteral("ORDINE")).setInteger(++ordine_);
        e.field(QStringLiteral("DESCRIZIONEBREVE")).setString(nome);
        for (const auto &[campo, valore] : campi)
            e.field(QLatin1String(campo)).setValue(valore);
        e.post();
        return e.field(QStringLiteral("IDUNICO")).asInteger();
    }
    // A generator of the plant; its key.
    qint64 Generatore(qint64 impianto, const QString &tipo, const QString &descrizione,
                      const std::vector<std::pair<const char *, QVariant>> &campi = {})
    {
        db::Table &g = pratica_->DBISAMTableGENERATORE;
        g.append();
        g.field(QStringLiteral("IDIMPIANTO")).setInteger(impianto);
        g.field(QStringLiteral("ORDINE")).setInteger(++ordine_);
        g.field(QStringLiteral("TIPOGENERATORE")).setString(tipo);
        g.field(QStringLiteral("DESCRIZIONE")).setString(descrizione);
        for (const auto &[campo, valore] : campi)
            g.field(QLatin1String(campo)).setValue(valore);
        g.post();
        return g.field(QStringLiteral("IDUNICO")).asInteger();
    }
    // A monthly row of a node, in the order of its index; its months count down from 12 as
    // 100, 200, ... per month and `valore` in the total.
    void RigaMensile(db::Table &t, qint64 nodo, int ordine, const QString &simbolo, double valore = 0, int mesi = 3,
                     qint64 impianto = 0)
    {
        t.append();
        t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(nodo);
        t.field(QStringLiteral("ORDINE")).setInteger(ordine);
        t.field(QStringLiteral("INDICE")).setInteger(++indice_);
        t.field(QStringLiteral("IDIMPIANTO")).setInteger(impianto);
        t.field(QStringLiteral("TIPOCALCOLO")).setString(simbolo);
        t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Riga ") + simbolo);
        t.field(QStringLiteral("UNITAMISURA")).setString(QStringLiteral("kWh"));
        t.field(QStringLiteral("MESIRISCALDAMENTO")).setInteger(mesi);
        static const char *const nomi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
        for (int m = 1; m <= 12; ++m) {
            t.field(QStringLiteral("NOMEMESE%1").arg(m)).setString(QLatin1String(nomi[m - 1]));
            t.field(QStringLiteral("MESE%1").arg(m)).setDouble(100.0 * m);
        }
        t.field(QStringLiteral("TOTALE")).setDouble(valore);
        t.post();
    }

    QTemporaryDir dir_;
    os::ProgramSettings precedenti_;
    std::unique_ptr<Pratica> pratica_;
    QStringList aperti_;
    RecordedMessages messaggi_;
    int ordine_ = 10, indice_ = 0;
};

// The symbols of the first column of a composed table, from row 2 on.
inline QStringList SimboliTabella(const richtext::Document &d, int id)
{
    QStringList simboli;
    for (int r = 2; r <= d.tableRows(id); ++r)
        simboli << d.cellText(id, r, 1);
    return simboli;
}

// The first table of the document whose cell holds the text; 0 when none.
inline int TabellaCon(const richtext::Document &d, int riga, int colonna, const QString &testo)
{
    for (int id : d.tableIds())
        if (d.cellText(id, riga, colonna) == testo)
            return id;
    return 0;
}
