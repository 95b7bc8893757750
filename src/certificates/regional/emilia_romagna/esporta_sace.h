#pragma once
// "Esporta" of the SACE window: the save dialog, the data check, the regional part of the file
// and the national calculation data appended to it. Both parts are written into a temporary
// file beside the chosen one, which replaces it only when both succeeded: a failure leaves no
// partial file and an existing one as it was.

#include <QString>
#include <functional>

class ContestoSACE;
class ContestoCertificato;
class QWidget;
struct EsitoXMLAPE;

// True when the file is complete (the window then closes, one message told the user); false
// when the run was cancelled, refused or failed, with its message shown.
bool EseguiEsportaSACE(ContestoSACE &contesto);

// The steps after the file is chosen: the check, then both parts. True when the file is written.
bool EsportaFileSACE(ContestoSACE &contesto, const QString &file);

// The name proposed for the file: the document's name without its folder, its extension and
// the points left inside it, with ".XML" ("Casa v1.2.QVN" gives "Casa v12.XML"); empty for a
// document never saved.
QString NomeFileSACEProposto(const QString &documento);

// The save dialog (parent window, folder, proposed name): the file chosen, or the empty text when
// cancelled. The program installs its dialog at start-up, the tests their answers; the previous
// one is returned.
using SceltaFileSACE = std::function<QString(QWidget *finestra, const QString &cartella, const QString &proposto)>;
SceltaFileSACE ImpostaSceltaFileSACE(SceltaFileSACE scelta);

// The national part on the file that holds the regional one: the certificate of kind 4 of the
// project (the SACE record copied into it) and the format-3 writer in its Emilia-Romagna mode for
// the whole building. Replaceable by the tests; an empty one restores it.
using ParteNazionaleSACE = std::function<EsitoXMLAPE(ContestoCertificato &certificato, const QString &file)>;
ParteNazionaleSACE ImpostaParteNazionaleSACE(ParteNazionaleSACE parte);
