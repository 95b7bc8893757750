#pragma once
// The other names of the archive's municipalities, as the extract altri_nomi_comuni.csv of
// data/archivi/sorgenti gives them: the names in the second official language of the bilingual
// areas (MERAN, BOLZANO/BOZEN, AOSTE) and those of the municipalities merged away or renamed
// since 2014 (TAVARNELLE VAL DI PESA), each with the ISTAT code of the municipality it leads to.
// The extract is built into the program (the build writes its text into a header).

#include <QDate>
#include <QString>

#include <vector>

struct AltroNomeComune {
    QString nome;           // as the source spells it
    QString codiceIstat;    // of the current municipality
    QString tipo;           // "altra lingua", "nome bilingue", "parte italiana", "fusione", "ridenominazione"
    QString exCodiceIstat;  // of the former municipality (mergers and renamings)
    QString exSigla;
    QDate data;             // the former municipality's last day
};

// A name reduced to what people may write differently: its letters and digits in upper case,
// accents, blanks, apostrophes (typed, typographic or left out), hyphens and slashes dropped.
QString ChiaveNomeComune(const QString &nome);

// The other names whose key is `chiave`, in the order of the extract.
std::vector<AltroNomeComune> AltriNomiComune(const QString &chiave);
