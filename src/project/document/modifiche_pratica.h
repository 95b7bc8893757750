#pragma once
// The writes of one command into the project's tables, kept whole or not at all. A command that
// fails halfway (the disk of the work folder full, a rule of the document's database refusing a
// row) leaves the work folder as it was before it: what it wrote is undone, its pending edits
// are cancelled, the project's cursors read the tables again and the modified mark is what it
// was. Nested inside another, it undoes only its own part.

#include "platform/db/database.h"
#include "platform/db/error.h"

#include <functional>
#include <memory>

class Pratica;

class ModifichePratica {
public:
    explicit ModifichePratica(Pratica &pratica);
    ~ModifichePratica();  // undoes unless confirmed; never throws
    // Keeps what was written; throws db::Error (everything undone) when the database refuses it.
    void Conferma();
    ModifichePratica(const ModifichePratica &) = delete;
    ModifichePratica &operator=(const ModifichePratica &) = delete;

private:
    void Annulla() noexcept;

    Pratica &pratica_;
    db::DatabasePtr cartella_;
    std::unique_ptr<db::Database::Savepoint> parte_;
    bool modificata_;
    bool fatto_ = false;
};

// What the user reads of a database failure in a command of the project, never the SQL statement
// that failed: a rule of the document's database refusing the change is said as such; a number
// that is none (infinite or undefined) as a result of `cosa` ("i calcoli ...", by default the
// operation) that a datum of the project made so. With `cosa` (what could not be done: "eseguire
// il comando \"Duplica\"") a refusal and any other failure say it first, with the database's reason.
QString MessaggioErrorePratica(const db::Error &e, const QString &cosa = {});

// Runs a command of the project whole or not at all: false when the database refused one of its
// writes, which was said to the user (MessaggioErrorePratica, with `cosa`) and left the work
// folder as it was. Any other failure of the command is undone as well and goes on to the caller.
bool EseguiModifichePratica(Pratica &pratica, const std::function<void()> &comando, const QString &cosa = {});
