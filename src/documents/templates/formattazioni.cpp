// The formatting pass: bold, then underline, then italic, each kind until no opening tag of
// it is left. A pair formats the text between the opening tag and the next closing tag of its
// kind; an opening tag without a closer only goes; a closer without an opening tag stays.
// Tags inside project data are text.

#include "documents/templates/stampa_documenti_form.h"
#include "documents/templates/testo_letterale.h"

#include "platform/richtext/document.h"

namespace {

enum class Tipo { Grassetto, Sottolineato, Corsivo };

struct Etichette {
    QString apertura, chiusura;
};

Etichette EtichetteDi(Tipo t)
{
    switch (t) {
    case Tipo::Grassetto: return {QStringLiteral("<BOLD>"), QStringLiteral("</BOLD>")};
    case Tipo::Sottolineato: return {QStringLiteral("<UNDERLINE>"), QStringLiteral("</UNDERLINE>")};
    case Tipo::Corsivo: return {QStringLiteral("<ITALIC>"), QStringLiteral("</ITALIC>")};
    }
    return {};
}

void Elimina(richtext::Document &TX, int posizione, int lunghezza)
{
    TX.setSelStart(posizione);
    TX.setSelLength(lunghezza);
    TX.setSelText(QString());
}

void Applica(TStampaDocumentiForm &f, int p, Tipo tipo)
{
    richtext::Document &TX = f.TX;
    const Etichette e = EtichetteDi(tipo);
    const int c = TrovaSegnaposto(TX, e.chiusura, p);
    if (c >= 0) {
        TX.setSelStart(p);
        TX.setSelLength(c - p);
        switch (tipo) {
        case Tipo::Grassetto: TX.setBold(true); break;
        case Tipo::Sottolineato: TX.setUnderline(true); break;
        case Tipo::Corsivo: TX.setItalic(true); break;
        }
        Elimina(TX, c, int(e.chiusura.size()));
    }
    Elimina(TX, p, int(e.apertura.size()));
}

void ApplicaTipo(TStampaDocumentiForm &f, Tipo tipo)
{
    const QString apertura = EtichetteDi(tipo).apertura;
    for (int p = TrovaSegnaposto(f.TX, apertura, 0); p >= 0; p = TrovaSegnaposto(f.TX, apertura, 0))
        Applica(f, p, tipo);
}

} // namespace

void ApplicaGrassetto(TStampaDocumentiForm &f, int posizione) { Applica(f, posizione, Tipo::Grassetto); }
void ApplicaSottolineato(TStampaDocumentiForm &f, int posizione) { Applica(f, posizione, Tipo::Sottolineato); }
void ApplicaCorsivo(TStampaDocumentiForm &f, int posizione) { Applica(f, posizione, Tipo::Corsivo); }

void ApplicaFormattazioniTesto(TStampaDocumentiForm &f)
{
    for (Tipo t : {Tipo::Grassetto, Tipo::Sottolineato, Tipo::Corsivo})
        ApplicaTipo(f, t);
    f.TX.setSelStart(0);
}
