#pragma once
// A project document opened as the program opens it, over shared archives (with the
// municipalities and provinces) made below a temporary root that the program settings name;
// its project and archive tables open. The settings come back and the work folder goes at
// the end.

#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>

struct DocumentoProva {
    DocumentoProva(const QString &documento, const QString &sorgentiArchivi, const QString &nome)
    {
        precedenti = os::programSettings();
        os::ProgramSettings s = precedenti;
        s.TempPath = dir.path() + QStringLiteral("/temp");
        s.SystemPath2015 = dir.path() + QStringLiteral("/archivi");
        QDir().mkpath(s.TempPath);
        os::setProgramSettings(s);
        CreaArchiviCondivisi(s.SystemPath2015, sorgentiArchivi);
        QString cartella;
        if (const EsitoPratica esito = ApriPratica(documento, false, cartella); !esito)
            throw std::runtime_error(esito.messaggio.toStdString());
        pratica = std::make_unique<Pratica>(nome);
        pratica->cArchivioPath = cartella;
        pratica->ApriTabelleArchivio();
        pratica->ApriTutto();
    }
    ~DocumentoProva()
    {
        pratica->Rilascia();
        os::setProgramSettings(precedenti);
    }
    DocumentoProva(const DocumentoProva &) = delete;
    DocumentoProva &operator=(const DocumentoProva &) = delete;

    QTemporaryDir dir;
    os::ProgramSettings precedenti;
    std::unique_ptr<Pratica> pratica;
};

// The sample house of the data folder ($QV_DATA), over the archives made from its sources.
inline std::unique_ptr<DocumentoProva> DocumentoEsempio(const QString &nome)
{
    const QString dati = qEnvironmentVariable("QV_DATA");
    return std::make_unique<DocumentoProva>(dati + QStringLiteral("/esempio/Esempio.QVN"),
                                            dati + QStringLiteral("/archivi/sorgenti"), nome);
}

// Saves as `copia` the document changed by `modifica`, opened over archives made from
// `sorgentiArchivi`; false when the copy was not written.
inline bool SalvaCopiaModificata(const QString &documento, const QString &sorgentiArchivi, const QString &copia,
                                 const std::function<void(Pratica &)> &modifica)
{
    DocumentoProva d(documento, sorgentiArchivi, QStringLiteral("PraticaCopiaModificata"));
    modifica(*d.pratica);
    d.pratica->ChiudiTutto();
    return static_cast<bool>(SalvaPratica(d.pratica->cArchivioPath, copia));
}
