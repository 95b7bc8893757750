#pragma once
// What the Emilia-Romagna (SACE) window offers and when: the texts of its choice lists (stored as
// they are), the captions of its coded lists, and which editors the record's values enable.
// Headless, so that the rules hold without the window and the window only applies them.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {
class Table;
}

// The QUADROSACE fields edited with a list of texts, in the window's order.
const QStringList &CampiSceltaSACE();
// The texts of the field's list (an empty text first where the list has an empty item); every
// text the fetch can write is among them. Empty for a field without a list.
const QStringList &VociSceltaSACE(const QString &campo);

// Value and caption of the coded lists: MOTIVAZIONEATTESTATO, TITOLOABILITATIVO,
// TIPOLOGIAEDILIZIA and the designers' titles (any field ending in "_TITOLO").
using VoceCodificataSACE = QPair<int, QString>;
const QList<VoceCodificataSACE> &VociCodificateSACE(const QString &campo);

// The choices of the grid columns: the owner kind, the measure category and the class.
const QStringList &TipiProprietarioSACE();
const QStringList &CategorieRaccomandazioneSACE();
const QStringList &ClassiRaccomandazioneSACE();

// Clears every list field of the record (in edit) whose text is not one of its list's; the
// fields cleared are returned.
QStringList PulisciScelteFuoriElencoSACE(db::Table &record);

struct AbilitazioniSACE {
    QHash<QString, bool> abilitati;  // by editor (field name); an editor not listed is always enabled
    bool paginaSoggetti = false;     // the page "Soggetti" is shown
    bool Abilitato(const QString &campo) const { return abilitati.value(campo, true); }
};
// The enabling rules on the record's current values.
AbilitazioniSACE CalcolaAbilitazioniSACE(db::Table &record);
// The fields whose change runs the rules again.
const QStringList &CampiAbilitazioniSACE();
