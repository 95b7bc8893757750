#pragma once
// The 20-zone project of the calculation benchmarks, ready to calculate: the 2,000 elements of
// progetto_2000_elementi.h, five plants with a condensing gas boiler each (the zones shared among
// them in turn, hot water in each), application date 2024 (two passes), the sample's site
// (FIRENZE) and the sample's monthly climate, copied from its DATI (the archives' extracts hold no
// climate stations). The program settings are left naming the project's temporary archives.
#include "calc/routines/base/mensili.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "project/items/nuove_voci.h"
#include "project/schema/memoria.h"
#include "support/documento_prova.h"
#include "support/progetto_2000_elementi.h"
#include "support/progetto_prova.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

struct Progetto20Zone {
    static constexpr int kImpianti = 5;
    QTemporaryDir dir;
    QString cartella;
    std::unique_ptr<Pratica> pratica;

    // `dati`: the data folder of the checkout (the sample and the archives' sources).
    Progetto20Zone(const QString &dati, const QString &nome)
    {
        std::vector<std::pair<QString, double>> clima;
        {
            DocumentoProva esempio(dati + QStringLiteral("/esempio/Esempio.QVN"), dati + QStringLiteral("/archivi/sorgenti"),
                                   QStringLiteral("PraticaClima"));
            for (const RigaClimaMensile &riga : kRigheClimaMensili)
                for (const QString &mese : MesiCalendario()) {
                    const QString campo = QLatin1String(riga.prefisso) + mese;
                    clima.emplace_back(campo, esempio.pratica->DBISAMTableDATI.field(campo).asDouble());
                }
        }
        cartella = NuovoProgettoProva(dir, dati + QStringLiteral("/archivi/sorgenti"));
        const std::vector<qint64> zone = RiempiProgetto2000Elementi(cartella);
        pratica = std::make_unique<Pratica>(nome);
        pratica->cArchivioPath = cartella;
        pratica->ApriTabelleArchivio();
        pratica->ApriTutto();
        db::Table &tabellaDati = pratica->DBISAMTableDATI;
        tabellaDati.edit();
        tabellaDati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(QDate(2024, 3, 1));
        // a municipality of the archive's extracts, whose climate the command derives
        tabellaDati.field(QStringLiteral("COMUNE")).setString(QStringLiteral("FIRENZE"));
        for (const auto &[campo, valore] : clima)
            tabellaDati.field(campo).setDouble(valore);
        tabellaDati.post();
        db::Table &albero = pratica->DBISAMTableEDIFICIO;
        for (int i = 1; i < kImpianti; ++i) {
            albero.locate(QStringLiteral("TIPO"), 0);
            AppendiNuovoImpianto(*pratica, QStringLiteral("Impianto %1").arg(i + 1));
        }
        std::vector<qint64> impianti;
        {
            db::Table nodi(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
            nodi.setFilter(QStringLiteral("TIPO=10"));
            nodi.setFiltered(true);
            nodi.open();
            for (nodi.first(); !nodi.eof(); nodi.next())
                impianti.push_back(nodi.field(QStringLiteral("IDUNICO")).asInteger());
        }
        for (qint64 impianto : impianti) {
            albero.locate(QStringLiteral("IDUNICO"), impianto);
            AppendiNuovoGeneratore(*pratica, QStringLiteral("Caldaia"), QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"),
                                   true, true, false, impianto);
            db::Table &g = pratica->DBISAMTableGENERATORE;
            g.edit();
            g.field(QStringLiteral("POTENZANOMINALE")).setDouble(60);
            g.field(QStringLiteral("POTENZANOMINALEUTILE")).setDouble(58);
            g.field(QStringLiteral("COMBUSTIBILE")).setString(QStringLiteral("Metano"));
            g.post();
        }
        db::Table legami(db::Database::openFolder(cartella), QStringLiteral("IMPIANTIPERZONA"));
        legami.open();
        for (legami.first(); !legami.eof(); legami.next()) {
            const qint64 zona = legami.field(QStringLiteral("IDZONA")).asInteger();
            const auto it = std::find(zone.begin(), zone.end(), zona);
            legami.edit();
            legami.field(QStringLiteral("IDIMPIANTO")).setInteger(impianti[size_t(it - zone.begin()) % impianti.size()]);
            legami.field(QStringLiteral("ACS")).setBool(true);
            legami.post();
        }
        for (const schema::TabellaRisultati &t : schema::TabelleRisultati())
            schema::CreaTabellaRisultati(QLatin1String(t.prefisso), pratica->NomeComponente());
        pratica->DBISAMTableERRORI.open();
    }
    Progetto20Zone(const Progetto20Zone &) = delete;
    Progetto20Zone &operator=(const Progetto20Zone &) = delete;
};
