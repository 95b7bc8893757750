#pragma once
// The steps of the project chain from a gate up to "5.02r", run in one chain as the program
// runs them, on a work folder brought back to the gate: the older steps checked on their own,
// whatever the newer ones of the chain.

#include "cartella_da_aggiornare.h"

#include "upgrades/chain/catena_pratica.h"
#include "upgrades/chain/contesto_catena.h"

class PassiFino502r : public CartellaDaAggiornare {
protected:
    // Brought back to the version; then the steps after it up to "5.02r".
    void AggiornaFino502r(const QString &versione, const std::function<void()> &primaDellAggiornamento = {})
    {
        RiportaPraticaAllaVersione(cartella, versione);
        if (primaDellAggiornamento)
            primaDellAggiornamento();
        EseguiPassi(versione);
    }

    // The steps after the version up to "5.02r" on the folder as it is.
    void EseguiPassi(const QString &versione)
    {
        const db::DatabasePtr d = db::Database::openFolder(cartella);
        ContestoCatena contesto;
        db::Database::Transaction transazione(*d);
        for (const PassoPratica &p : PassiPratica()) {
            const QString gate = QLatin1String(p.versione);
            if (p.tipo != TipoPasso::Versione || !VersionePrecedente(versione, gate)
                || VersionePrecedente(QStringLiteral("5.02r"), gate))
                continue;
            ASSERT_TRUE(p.esegui) << p.versione;
            p.esegui(cartella);
        }
        contesto.conferma(transazione);
        contesto.eseguiRinviate();
    }

    // The differences of layout from a new document brought back to "5.02r", but for the fields
    // that later gates brought: a table made by its creator has them already.
    QStringList DifferenzeDa502r()
    {
        const QString nuova = NuovaCartella();
        const QString gate = QStringLiteral("5.02r");
        RiportaPraticaAllaVersione(nuova, gate);
        std::set<std::pair<QString, QString>> dopo = StoriaPratica().oltre;
        for (const CampoIntrodotto &c : StoriaPratica().introdotti)
            if (DopoLaVersione(c.versione, gate))
                dopo.insert({c.tabella, c.campo});
        for (const CampoModificato &c : StoriaPratica().modificati)
            if (DopoLaVersione(c.versione, gate))
                dopo.insert({c.tabella, c.campo});
        QStringList differenze;
        const QRegularExpression campo(QStringLiteral("^(\\w+)\\.(\\w+)[: ]"));
        for (const QString &d : DifferenzeSchema(cartella, nuova)) {
            const auto m = campo.match(d);
            if (!m.hasMatch() || !dopo.count({m.captured(1).toUpper(), m.captured(2).toUpper()}))
                differenze << d;
        }
        return differenze;
    }
};
