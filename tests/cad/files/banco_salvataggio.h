#pragma once
// A drawing opened and saved through the program's file commands (the save of Ctrl+S), its
// support files from the shipped data, its files in a temporary folder.

#include "cad/commands/comandi_file.h"
#include "prova_dxf.h"

#include "cad/base/messaggi.h"

#include <QFile>
#include <gtest/gtest.h>

namespace prova {

struct BancoSalvataggio {
    Disegno disegno{true};
    cad::ContestoDisegno &ctx = disegno.ctx;
    QString nome;
    bool riuscito = false;
    cad::ComandiFile file{ctx, nome, riuscito};
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi usa{risposte};

    BancoSalvataggio() { file.PercorsoIni = disegno.percorso(QStringLiteral("CAD.INI")); }

    // A fixture copied into the temporary folder, under its own name unless another is given.
    QString copia(const QString &fixture, const QString &come = {})
    {
        const QString destinazione = disegno.percorso(come.isEmpty() ? fixture : come);
        QFile::remove(destinazione);
        EXPECT_TRUE(QFile::copy(dati(fixture), destinazione)) << fixture.toStdString();
        QFile(destinazione).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return destinazione;
    }
    bool apri(const QString &percorso) { return file.ApriImportaDisegno(percorso, true); }
    // Ctrl+S: the drawing saved under its name.
    bool salva() { return file.ComandoSalva(); }
    QString percorso(const QString &n) const { return disegno.percorso(n); }
};

// The bytes of a file.
inline QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace prova
