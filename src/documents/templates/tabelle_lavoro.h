#pragma once
// The MEMORY work copies of a composition: project rows copied by one query into a table named
// by a fixed prefix and the project window's component name, read and dropped when the copy
// goes. The name is checked before it reaches SQL; every value is bound.

#include "platform/db/table.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

class Pratica;

// The work table's name: the prefix and the component name, which may hold only letters,
// digits and "_" (anything else, or no name, throws db::Error).
QString NomeTabellaLavoro(const QString &prefisso, const Pratica &pratica);

class CopiaLavoro {
public:
    using Parametri = std::vector<std::pair<QString, QVariant>>;
    // Runs the SELECT on the project's work folder into the work table and opens it.
    CopiaLavoro(Pratica &pratica, const QString &prefisso, const QString &sql, const Parametri &parametri = {});
    ~CopiaLavoro();
    CopiaLavoro(const CopiaLavoro &) = delete;
    CopiaLavoro &operator=(const CopiaLavoro &) = delete;

    db::Table &tabella() { return tabella_; }
    const QString &nome() const { return nome_; }

private:
    QString nome_;
    db::Table tabella_;
};
