#pragma once
// The upgrade of a project document's tables to the current schema version, run by the
// project window on the freshly unpacked work folder before it opens its tables.

#include "project/document/esito_pratica.h"

#include <QString>

class Pratica;

// Brings the work folder to the current version in one transaction: reads its version once
// and, when it is older, runs every step of the chain whose gate is newer (PassiPratica); then
// widens the fields that earlier documents of this program declared narrower (every document);
// then stamps the version. The field additions that reach the sub-folders commit in their own
// transactions just before the work folder's. On failure nothing is changed, the version is
// not stamped and the reason is returned: the document is to be refused, its file is untouched.
// A document that needs a step this program cannot make yet is refused before any change.
EsitoPratica AggiornaCartellaPratica(const QString &cartellaLavoro);
// The same on the open project's work folder.
EsitoPratica AggiornaTutto(Pratica &pratica);
