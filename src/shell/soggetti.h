#pragma once
// The subjects of a project (SOGGETTI): a new one at the end or before the current one, and
// the name shown in the subjects list.

#include <QString>

class Pratica;

// A subject "Nuovo Soggetto" with the role "Committente": at the end (its ORDINE its own key)
// or, with `appendi` false, in the place of the current one, which moves on with those after.
void NuovoSoggetto(Pratica &pratica, bool appendi);

// The list's text of a subject: a name that already holds "(" as it is, otherwise the name,
// the first name when there is one, and the role in brackets.
QString TestoSoggetto(const QString &nominativo, const QString &nome, const QString &figura);
