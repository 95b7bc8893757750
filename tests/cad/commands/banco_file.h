#pragma once
// A drawing with its file commands, for the tests of the file commands.

#include "cad/commands/comandi_file.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/geometry/costruttori.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace prova {

// A drawing with its file commands, a temporary folder and the answers of the message boxes.
struct BancoFile {
    QTemporaryDir dir;
    cad::ContestoDisegno ctx;
    QString nome;
    bool riuscito = false;
    cad::ComandiFile file{ctx, nome, riuscito};
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi usa{risposte};
    QString scelto;
    std::vector<std::pair<int, int>> passiUndo;
    std::function<void(cad::SalvataggioConNome &)> scelte;  // what the user does in the save-as window
    bool finestraAperta = false;

    BancoFile()
    {
        ctx.CaricaImpostazioniCAD(cad::IniFile());
        file.PercorsoIni = dir.filePath(QStringLiteral("CAD.INI"));
        file.ScegliFileApri = [this](const QString &, const QString &) { return scelto; };
        file.FinestraSalva = [this](cad::SalvataggioConNome &f) {
            finestraAperta = true;
            if (scelte)
                scelte(f);
            return f.Salva([](const QString &testo) { return cad::ConfermaOkAnnulla(testo); });
        };
        ctx.IniziaPassoUndo = [this](int g, int c) { passiUndo.emplace_back(g, c); };
    }
    QString percorso(const char *n) const { return dir.filePath(QString::fromLatin1(n)); }
    void linea(double e)
    {
        cad::CreaEntitaLinea(ctx, 0, -1, -1, e, 0, 0, e + 1, 1, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
        ctx.DisegnoModificato = true;
    }
    int teste() const
    {
        return int(std::count_if(ctx.ListaEntita.begin(), ctx.ListaEntita.end(),
                                 [](const auto &r) { return r->testata(); }));
    }
};

}  // namespace prova
