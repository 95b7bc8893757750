#pragma once
// What a verification pass asks of the project window that shows it: the caption and hint
// of the panel above the check grid and the columns of the outcome. The window implements it;
// FinestraVerificheSenzaVideo keeps the values for runs without a window.

#include <QString>

class FinestraVerifiche {
public:
    virtual ~FinestraVerifiche() = default;
    virtual void ImpostaTitoloPannello(const QString &titolo) = 0;
    virtual void ImpostaSuggerimentoPannello(const QString &suggerimento) = 0;
    // IMMAGINE, "Valore effettivo", "Valore limite", "Unità di misura" and ESITO.
    virtual void MostraColonneEsito(bool visibili) = 0;
    // Whether entering the check grid moves the focus away: not while error links are shown.
    virtual void ImpostaUscitaGriglia(bool attiva) = 0;
    // The caption in yellow when an index passed only by the alternative compliance, else in
    // the window's own colour.
    virtual void EvidenziaTitoloPannello(bool evidenziato) { (void)evidenziato; }
};

class FinestraVerificheSenzaVideo : public FinestraVerifiche {
public:
    void ImpostaTitoloPannello(const QString &t) override { titolo = t; }
    void ImpostaSuggerimentoPannello(const QString &s) override { suggerimento = s; }
    void MostraColonneEsito(bool v) override { colonneEsito = v; }
    void ImpostaUscitaGriglia(bool a) override { uscitaGriglia = a; }
    void EvidenziaTitoloPannello(bool e) override { titoloEvidenziato = e; }

    QString titolo, suggerimento;
    bool colonneEsito = true, uscitaGriglia = true, titoloEvidenziato = false;
};
