#pragma once
// The text of a composed-document variable: pieces that the program writes, which may bring
// placeholders and formatting tags, and pieces of project data, which reach the document as
// they stand (a "$" or a "<BOLD>" typed in a description is never read as one of ours).

#include <QString>
#include <QStringList>
#include <vector>

// The line break of composed texts.
inline const QString kAcapo = QStringLiteral("\r\n");

class TestoComposto {
public:
    struct Parte {
        QString testo;
        bool dato = false;  // project data: written literally
        bool operator==(const Parte &) const = default;
    };

    TestoComposto() = default;
    TestoComposto(const QString &codice) { *this << codice; }  // NOLINT: a text the program writes
    TestoComposto(const char *codice) : TestoComposto(QString::fromUtf8(codice)) {}  // NOLINT

    TestoComposto &operator<<(const QString &codice);
    TestoComposto &operator<<(const char *codice) { return *this << QString::fromUtf8(codice); }
    TestoComposto &operator<<(const TestoComposto &altro);
    // Project data, written as they stand.
    TestoComposto &dato(const QString &testo);

    bool isEmpty() const { return parti_.empty(); }
    const std::vector<Parte> &parti() const { return parti_; }
    QString testo() const;

    // The data pieces as "start,length" pairs of testo(), ";"-separated, and back.
    QString intervalliDati() const;
    static TestoComposto DaTesto(const QString &testo, const QString &intervalliDati);

    // The texts joined by the separator (which the program writes).
    static TestoComposto Unisci(const std::vector<TestoComposto> &testi, const QString &separatore);

    bool operator==(const TestoComposto &) const = default;

private:
    void aggiungi(const QString &testo, bool dato);
    std::vector<Parte> parti_;
};

// Project data as a composed text.
inline TestoComposto Dato(const QString &testo) { return TestoComposto().dato(testo); }
