#pragma once
// A drawing window for the tests: program folder and settings in a temporary folder, boxes
// answered from a queue, file dialogs answered by the test.

#include "cad/base/messaggi.h"
#include "cad/commands/comandi_file.h"
#include "cad/shell/window/finestra_principale.h"
#include "platform/os/settings.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace prova {

inline QString dati(const QString &nome) { return qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/cad/shell/data/") + nome; }

inline void scriviFile(const QString &percorso, const QByteArray &testo)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
}

struct Finestra {
    QTemporaryDir cartella;
    cad::RisposteRegistrate risposte;
    std::unique_ptr<cad::UsaMessaggi> legame;
    std::unique_ptr<cad::TFinPrincipale> finestra;
    QString fileScelto;  // what the open and save dialogs answer (empty: cancelled)
    QStringList titoliDialoghi;
    QStringList propostiDialoghi;  // the folder or file each dialog starts from

    Finestra() : legame(std::make_unique<cad::UsaMessaggi>(risposte))
    {
        os::Settings::setFolder(cartella.path() + QStringLiteral("/impostazioni"));
        QDir().mkpath(bin());
    }
    ~Finestra()
    {
        if (finestra)
            finestra->Contesto().DisegnoModificato = false;
        finestra.reset();
        os::Settings::setFolder(QString());
    }

    QString bin() const { return cartella.path() + QStringLiteral("/bin/"); }
    QString percorso(const QString &nome) const { return cartella.path() + QLatin1Char('/') + nome; }
    void ini(const QByteArray &testo) { scriviFile(bin() + QStringLiteral("CAD.INI"), testo); }

    // Makes and shows the window with that command line (the show runs the start).
    cad::TFinPrincipale &avvia(const QStringList &parametri = {})
    {
        cad::CartelleCAD c;
        c.BinPath = bin();
        finestra = std::make_unique<cad::TFinPrincipale>(c, parametri);
        const auto scegli = [this](const QString &titolo, const QString &, const QString &proposto) {
            titoliDialoghi << titolo;
            propostiDialoghi << proposto;
            return fileScelto;
        };
        finestra->ScegliFileApri = scegli;
        finestra->ScegliFileSalva = scegli;
        // The save-as window: the chosen file with the choices it proposes.
        finestra->FinestraSalva = [this](cad::SalvataggioConNome &scelte) {
            titoliDialoghi << QStringLiteral("Salva");
            propostiDialoghi << scelte.NomeProposto();
            if (fileScelto.isEmpty())
                return false;
            scelte.NomeF = fileScelto;
            return scelte.Salva([](const QString &testo) { return cad::ConfermaOkAnnulla(testo); });
        };
        finestra->resize(800, 600);
        finestra->show();
        return *finestra;
    }

    QStringList messaggi() const { return finestra->Contesto().Messaggi.righe(); }

    // The window shown and exposed, its view at that scale with the origin at the lower left.
    cad::TFinPrincipale &avviaConVista(double scala)
    {
        cad::TFinPrincipale &w = avvia();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        cad::StatoVista &v = w.Contesto().Vista;
        v.ScalaVista = scala;
        v.MinimoEstVista = 0;
        v.MinimoNordVista = 0;
        return w;
    }
};

}  // namespace prova
