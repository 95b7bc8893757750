#pragma once
// Change handlers of some fields of a cursor detached for a scope and attached again, the
// same ones, on every exit path: a routine that writes those fields must not start them.

#include "platform/db/table.h"
#include "platform/db/restore_on_exit.h"

#include <QString>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

class GestoriSospesi {
public:
    // The field whose change is running (`inCorso`) keeps its own handler: the table does not
    // run it again meanwhile, and replacing a handler while it runs would free it under its
    // feet. Fields the open table lacks are skipped.
    GestoriSospesi(db::Table &tabella, std::span<const char *const> campi, const QString &inCorso = {})
        : tabella_(tabella)
    {
        for (const char *c : campi) {
            const QString campo = QLatin1String(c);
            if (campo.compare(inCorso, Qt::CaseInsensitive) == 0 ||
                (tabella_.active() && tabella_.fieldIndex(campo) < 0))
                continue;
            salvati_.emplace_back(campo, tabella_.onChange(campo));
            tabella_.clearOnChange(campo);
        }
    }
    GestoriSospesi(db::Table &tabella, std::initializer_list<const char *> campi, const QString &inCorso = {})
        : GestoriSospesi(tabella, std::span<const char *const>(campi.begin(), campi.size()), inCorso)
    {
    }
    ~GestoriSospesi()
    {
        db::restoreOnExit([&] {
            for (auto &[campo, gestore] : salvati_)
                tabella_.setOnChange(campo, gestore);
        });
    }
    GestoriSospesi(const GestoriSospesi &) = delete;
    GestoriSospesi &operator=(const GestoriSospesi &) = delete;

private:
    db::Table &tabella_;
    std::vector<std::pair<QString, db::Table::FieldEvent>> salvati_;
};
