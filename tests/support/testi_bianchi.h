#pragma once
// A record check against texts of white space: each mandatory text field, empty, of blanks, of
// a tab only or of both, gives the check's one finding for that field, and takes its value back
// afterwards.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <utility>

// `campi`: each field with the finding the check gives when it is missing; `valore` and
// `imposta` read and write a field of the record, `voci` runs the check.
inline void ControllaTestiBianchi(std::span<const std::pair<const char *, const char *>> campi,
                                  const std::function<QVariant(const char *)> &valore,
                                  const std::function<void(const char *, const QVariant &)> &imposta,
                                  const std::function<QStringList()> &voci)
{
    for (const auto &[campo, voce] : campi) {
        const QVariant prima = valore(campo);
        for (const char *bianco : {"", " ", "\t", " \t "}) {
            imposta(campo, QString::fromLatin1(bianco));
            EXPECT_EQ(voci(), QStringList{QString::fromUtf8(voce)}) << campo << " \"" << bianco << '"';
        }
        imposta(campo, prima);
    }
}
