/*
 * Builds five small look-up tables with hand-picked rows, then hands their table objects to an
 * ArchiviCalcolo by address, so that window routines read known values. The rows are sparse on
 * purpose of no default: a key not listed here has no row. nuovoInfisso adds the window that such
 * a test works on.
 */
#pragma once
// The shared archive tables of the window routines, small, beside the project tables.

#include "calc/routines/base/archivi_calcolo.h"
#include "progetto_prova.h"

// archivi points at this object's own members, so it must not outlive the fixture.
class ArchiviProva : public ProgettoProva {
protected:
    ArchiviProva()
    {
        crea(QStringLiteral("TRASMITTANZAINTERCAPEDINI"), {"GAS:I", "SPESSORE:I", "EMISSIVITA:I", "VALORE"});
        // Gas 1 with emissivity 1 has thicknesses 16 and 50 only, and gas 2 a single row, so a
        // thickness of 30 falls between two rows.
        riga(QStringLiteral("TRASMITTANZAINTERCAPEDINI"), {{"GAS", 1}, {"SPESSORE", 16}, {"EMISSIVITA", 1}, {"VALORE", 0.173}});
        riga(QStringLiteral("TRASMITTANZAINTERCAPEDINI"), {{"GAS", 2}, {"SPESSORE", 12}, {"EMISSIVITA", 4}, {"VALORE", 0.5}});
        riga(QStringLiteral("TRASMITTANZAINTERCAPEDINI"), {{"GAS", 1}, {"SPESSORE", 50}, {"EMISSIVITA", 1}, {"VALORE", 0.17}});
        crea(QStringLiteral("TRASMITTANZATELAI"), {"MATERIALE:I", "SPESSORE:I", "VALORE"});
        // The braced list needs one tuple type throughout: 2.0 written as 2 would no longer
        // compile.
        for (const auto &[m, s, val] : {std::tuple{3, 20, 3.8}, std::tuple{3, 30, 3.2}, std::tuple{1, 50, 2.0},
                                        std::tuple{1, 70, 1.8}, std::tuple{1, 100, 1.5}})
            riga(QStringLiteral("TRASMITTANZATELAI"), {{"MATERIALE", m}, {"SPESSORE", s}, {"VALORE", val}});
        crea(QStringLiteral("STRUTTUREV_ARCHIVIO"), {"CODICE:S:15", "TRASMITTANZA"});
        riga(QStringLiteral("STRUTTUREV_ARCHIVIO"), {{"CODICE", "STR.010"}, {"TRASMITTANZA", 0.8}});
        crea(QStringLiteral("PARAMETRIEDIFICIORIF"), {"TABELLA:I", "ZONA:S:1", "U2015", "U2021"});
        // The two years differ here (1.9 and 1.4) but are equal in the next row, which therefore
        // can't show which column was read.
        riga(QStringLiteral("PARAMETRIEDIFICIORIF"), {{"TABELLA", 4}, {"ZONA", "E"}, {"U2015", 1.9}, {"U2021", 1.4}});
        riga(QStringLiteral("PARAMETRIEDIFICIORIF"), {{"TABELLA", 6}, {"ZONA", "A"}, {"U2015", 0.35}, {"U2021", 0.35}});
        crea(QStringLiteral("PROSPETTO20"), {"TIPOVETRO:I", "MESE:I", "N", "S", "EO"});
        riga(QStringLiteral("PROSPETTO20"), {{"TIPOVETRO", 1}, {"MESE", 1}, {"N", 1.0}, {"S", 0.8}, {"EO", 0.9}});
        riga(QStringLiteral("PROSPETTO20"), {{"TIPOVETRO", 2}, {"MESE", 1}, {"N", 0.96}, {"S", 0.7}, {"EO", 0.86}});
        riga(QStringLiteral("PROSPETTO20"), {{"TIPOVETRO", 3}, {"MESE", 1}, {"N", 0.93}, {"S", 0.6}, {"EO", 0.8}});

        archivi.intercapedini = &intercapedini;
        archivi.telai = &telai;
        archivi.struttureVerticali = &struttureArchivio;
        archivi.parametriRiferimento = &parametri;
        archivi.esposizioneVetri = &esposizione;
    }

    // A new window row, left in edit state with the given fields.
    void nuovoInfisso(std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        // CODICE is set before the loop, so a CODICE among the values replaces INF.001.
        infissi.append();
        infissi.field(QStringLiteral("CODICE")).setString(QStringLiteral("INF.001"));
        for (const auto &[campo, val] : valori)
            infissi.field(QLatin1String(campo)).setValue(val);
        infissi.post();
    }

    // These names must match the ones given to crea above. The members are constructed before the
    // constructor's body runs, and db comes from the base class, which is ready earlier still.
    db::Table intercapedini{db, QStringLiteral("TRASMITTANZAINTERCAPEDINI")};
    db::Table telai{db, QStringLiteral("TRASMITTANZATELAI")};
    db::Table struttureArchivio{db, QStringLiteral("STRUTTUREV_ARCHIVIO")};
    db::Table parametri{db, QStringLiteral("PARAMETRIEDIFICIORIF")};
    db::Table esposizione{db, QStringLiteral("PROSPETTO20")};
    ArchiviCalcolo archivi;
};
