#pragma once
// The sample house ready for its improvement measures, as the project window's command leaves
// it: rated as an asset, calculated with its legal checks, its EPgl and the reference's stored,
// its energy summary made. The shared archives are made once per test program; every test gets
// a work folder of its own, unpacked from the sample, with a project of a component name of its
// own, released (its folder deleted) at the end.

#include "analysis/measures/interventi_stato_di_fatto.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

class EsempioInterventi {
public:
    // The archives of every test.
    static DocumentoProva &Archivi()
    {
        static std::unique_ptr<DocumentoProva> archivi = DocumentoEsempio(QStringLiteral("PraticaArchiviInterventi"));
        return *archivi;
    }
    static QString Documento() { return qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"); }

    explicit EsempioInterventi(bool calcola = true, const QString &documento = Documento())
    {
        Archivi();
        static int numero = 0;
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaInterventi%1").arg(++numero));
        QString cartella;
        if (const EsitoPratica esito = ApriPratica(documento, false, cartella); !esito)
            throw std::runtime_error(esito.messaggio.toStdString());
        pratica->cArchivioPath = cartella;
        pratica->cNomeFileQuovara = documento;
        pratica->ApriTabelleArchivio();
        pratica->ApriTutto();
        if (calcola)
            CalcolaComeIlComando();
    }
    ~EsempioInterventi() { pratica->Rilascia(); }
    EsempioInterventi(const EsempioInterventi &) = delete;
    EsempioInterventi &operator=(const EsempioInterventi &) = delete;

    // Asset rating, calculation and checks; EPGLPREC and EPGLPRECEDRIF stored; the summary.
    void CalcolaComeIlComando() { ASSERT_TRUE(CalcolaStatoDiFatto(*pratica, -1).eseguito); }

    // A second plant, "Impianto della mansarda", after the sample's in the building; its key.
    qint64 AggiungiSecondoImpianto()
    {
        db::Table &albero = pratica->DBISAMTableEDIFICIO;
        if (!albero.locate(QStringLiteral("IDUNICO"), 2))
            throw std::runtime_error("the sample's plant is missing");
        const qint64 padre = albero.field(QStringLiteral("PADRE")).asInteger();
        albero.append();
        albero.field(QStringLiteral("PADRE")).setInteger(padre);
        albero.field(QStringLiteral("ORDINE")).setInteger(99);
        albero.field(QStringLiteral("TIPO")).setInteger(10);
        albero.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Impianto della mansarda"));
        albero.post();
        return albero.field(QStringLiteral("IDUNICO")).asInteger();
    }

    QString Lavoro() const { return pratica->cArchivioPath; }
    db::DatabasePtr Database() const { return db::Database::openFolder(pratica->cArchivioPath); }

    std::unique_ptr<Pratica> pratica;
};

// The rows of a table of a folder's database.
inline int RigheTabella(const QString &cartella, const QString &tabella, const QString &filtro = {})
{
    db::Table t(db::Database::openFolder(cartella), tabella);
    if (!filtro.isEmpty()) {
        t.setFilter(filtro);
        t.setFiltered(true);
    }
    t.open();
    return t.recordCount();
}
