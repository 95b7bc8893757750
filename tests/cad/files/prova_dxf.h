#pragma once
// A drawing for the file tests: settings without CAD.INI, support files from the shipped data
// when asked, files in a temporary folder.

#include "cad/files/lettore_dxf.h"
#include "cad/files/scrittore_dxf.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <gtest/gtest.h>

namespace prova {

inline QString dati(const QString &nome) { return qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/cad/files/data/") + nome; }

struct Disegno {
    QTemporaryDir cartella;
    cad::ContestoDisegno ctx;

    // With `supporto` the shipped line types, patterns and stroke font load at every reset.
    explicit Disegno(bool supporto = false)
    {
        ctx.Cartelle.BinPath = cartella.path() + QLatin1Char('/');
        if (supporto) {
            const QString tipi = qEnvironmentVariable("QV_DATA") + QStringLiteral("/cad/");
            ctx.Cartelle.TipiPath = tipi;
            QFile ini(ctx.Cartelle.BinPath + QStringLiteral("CAD.INI"));
            if (ini.open(QIODevice::WriteOnly))
                ini.write(QStringLiteral("[TIPOLINEA]\r\nNome=%1LINEE.LIN\r\n[TRATTEGGIO]\r\nNome=%1TRATTI.PAT\r\n"
                                         "[FONTE]\r\nNome=%1TXT.FNT\r\n")
                              .arg(tipi)
                              .toUtf8());
        }
        ctx.CaricaImpostazioniCAD();
    }

    QString percorso(const QString &nome) const { return cartella.path() + QLatin1Char('/') + nome; }

    // Reads a file; a failure is a test failure unless `errore` is asked for.
    bool leggi(const QString &file, int modo = cad::LetturaApri, QString *errore = nullptr, int gruppoUndo = 0,
               cad::ListaRecord *destinazione = nullptr)
    {
        QString testo;
        const bool ok = cad::LeggiFileDXF(ctx, modo, file, destinazione ? *destinazione : ctx.ListaEntita,
                                          QStringLiteral("*"), testo, modo == cad::LetturaImporta ? 1 : 0, gruppoUndo);
        if (errore)
            *errore = testo;
        else
            EXPECT_TRUE(ok) << testo.toStdString();
        return ok;
    }

    QString scrivi(const QString &nome, const cad::FormatoDXF &formato = cad::FormatoNativo(), int decimali = 4,
                   bool soloEntita = false)
    {
        const QString file = percorso(nome);
        QString errore;
        EXPECT_TRUE(cad::ScriviFileDXF(ctx, file, cad::TutteLeEntita, decimali, soloEntita, formato, errore))
            << errore.toStdString();
        return file;
    }

    // The head records of the drawing, in order.
    std::vector<const cad::InfoEntita *> testate() const
    {
        std::vector<const cad::InfoEntita *> r;
        for (const auto &e : ctx.ListaEntita)
            if (e->testata())
                r.push_back(e.get());
        return r;
    }
};

// A file of the given lines, CR LF ended.
inline QString file(const QString &percorso, const QStringList &righe)
{
    QFile f(percorso);
    if (f.open(QIODevice::WriteOnly))
        f.write((righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    return percorso;
}

// Lines given as C strings (UTF-8).
inline QStringList L(std::initializer_list<const char *> righe)
{
    QStringList r;
    for (const char *riga : righe)
        r << QString::fromUtf8(riga);
    return r;
}

// The lines of a text written by the writer (CR LF ended).
inline QStringList righe(const QByteArray &testo)
{
    QStringList r = QString::fromLatin1(testo).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.back().isEmpty())
        r.removeLast();
    return r;
}

// Where two files part: the first line that differs, with its number; empty when they are the same.
inline std::string differenza(const QByteArray &a, const QByteArray &b)
{
    const QStringList ra = righe(a), rb = righe(b);
    for (qsizetype i = 0; i < std::max(ra.size(), rb.size()); ++i)
        if (ra.value(i) != rb.value(i))
            return QStringLiteral("riga %1: \"%2\" / \"%3\"").arg(i + 1).arg(ra.value(i), rb.value(i)).toStdString();
    return a == b ? std::string() : std::string("stesse righe, byte diversi");
}

}  // namespace prova
