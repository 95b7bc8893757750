#pragma once
// A drawing with a few layers and entities made record by record, its undo history, the message
// boxes answered in advance and CAD.INI in a folder of its own.

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/draw/passi_undo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace prova {

struct DisegnoLayer {
    QTemporaryDir cartella;
    cad::ContestoDisegno ctx;
    cad::StoriaUndo storia;
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi legame{risposte};

    DisegnoLayer()
    {
        ctx.Cartelle.BinPath = cartella.path() + QLatin1Char('/');
        ctx.Cartelle.TipiPath = ctx.Cartelle.BinPath;
        cad::CollegaUndo(ctx, storia);
        ctx.ListaTipiLinea.push_back(cad::TipoLineaContinua());
        ctx.ListaTipiLinea.push_back({QStringLiteral("TRATTEGGIATA"), QStringLiteral("__ __"), {{2, 1}, {1, 0.5}}});
    }
    int layer(const QString &nome, int colore = 0xFFFFFF, int congelato = 0, int tipo = 0)
    {
        return cad::AggiungiLayer(nome, colore, tipo, ctx.ListaLayer, congelato);
    }
    // An entity of the kind on the layer, with `continuazioni` records after its head.
    int entita(char16_t tipo, int layer, int selezionato = 0, int continuazioni = 0, std::int64_t colore = -1,
               double val1 = 0)
    {
        auto testa = std::make_unique<cad::InfoEntita>();
        testa->Entita = QChar(tipo);
        testa->Layer = layer;
        testa->Colore = colore;
        testa->Selezionato = std::int16_t(selezionato);
        testa->Val1 = val1;
        testa->Gestore = ctx.NuovoGestore();
        ctx.ListaEntita.push_back(std::move(testa));
        const int indice = int(ctx.ListaEntita.size()) - 1;
        for (int k = 0; k < continuazioni; ++k) {
            auto c = std::make_unique<cad::InfoEntita>();
            c->Tipo = QChar(cad::entita::Continuazione);
            c->Entita = QChar(tipo);
            c->Layer = layer;
            c->Selezionato = std::int16_t(selezionato);
            ctx.ListaEntita.push_back(std::move(c));
        }
        return indice;
    }
    // A block definition of that name (its head record alone).
    void definizioneBlocco(const char *nome)
    {
        auto d = std::make_unique<cad::InfoEntita>();
        d->Entita = QChar(cad::entita::Blocco);
        d->Testo = QString::fromLatin1(nome);
        ctx.ListaBlocchi.push_back(std::move(d));
    }
    const cad::InfoEntita &r(int i) const { return *ctx.ListaEntita.at(std::size_t(i)); }
    QString nomeLayerDi(int i) const { return ctx.ListaLayer.at(std::size_t(r(i).Layer)).Nome; }
    QStringList testiMostrati() const
    {
        QStringList t;
        for (const cad::Messaggio &m : risposte.mostrati)
            t << m.testo;
        return t;
    }
    // A file of the folder with that content; its path.
    QString scrivi(const QString &nome, const QByteArray &testo)
    {
        const QString percorso = cartella.filePath(nome);
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
        return percorso;
    }
    cad::IniFile cadIni() const { return cad::IniFile(ctx.Cartelle.BinPath + QStringLiteral("CAD.INI")); }
    // A value of CAD.INI, "<nessuno>" when missing.
    QString ini(const char *sezione, const char *chiave) const
    {
        return cadIni().readString(QString::fromLatin1(sezione), QString::fromLatin1(chiave), QStringLiteral("<nessuno>"));
    }
};

}  // namespace prova
