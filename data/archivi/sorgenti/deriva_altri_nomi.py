#!/usr/bin/env python3
"""Derives the other names of the archive's municipalities: the names in the second official
language of the bilingual areas, and the names of the municipalities merged away or renamed
since 1 January 2014, each with the current municipality it leads to.

Reads the archive of municipalities of ANPR (src/archivi/ANPR_archivio_comuni.csv of the
repository github.com/italia/anpr) and comuni.csv beside this script (only municipalities of
the archive are named), and writes altri_nomi_comuni.csv beside this script. Standard library
only. See README.md for the rules.

usage: deriva_altri_nomi.py <ANPR_archivio_comuni.csv> [<output folder>]
"""

import csv
import datetime
import os
import sys
import unicodedata
from collections import defaultdict

DAL = '2014-01-01'

# Words too common in names to tell which new municipality took a former one.
PAROLE_COMUNI = {'SANTA', 'SANTO', 'MONTE', 'BORGO', 'VALLE', 'TERME', 'CASTEL', 'CASTELLO', 'SOPRA',
                 'SOTTO', 'DELLA', 'DELLE', 'DEGLI', 'NELLA', 'SULLA', 'LAGO', 'MARE', 'PIEVE'}


def chiave(nome):
    """A name compared on its letters and digits only (no case, accents, blanks, apostrophes)."""
    n = unicodedata.normalize('NFKD', nome.upper())
    return ''.join(c for c in n if 'A' <= c <= 'Z' or '0' <= c <= '9')


def parole(nome):
    n = unicodedata.normalize('NFKD', nome.upper())
    n = ''.join(c if 'A' <= c <= 'Z' else ' ' for c in n if not unicodedata.combining(c))
    return {p for p in n.split() if len(p) >= 4 and p not in PAROLE_COMUNI}


def giorno_dopo(data):
    return (datetime.date.fromisoformat(data) + datetime.timedelta(days=1)).isoformat()


def altre_lingue(r):
    """The forms of a bilingual name: the other language alone, the Italian alone when the
    Italian name holds both (DUINO AURISINA-DEVIN NABREŽINA), and the two joined by "/" as the
    ISTAT list writes those of Alto Adige (BOLZANO/BOZEN)."""
    it, altra = r['DENOMINAZIONE_IT'], r['ALTRADENOMINAZIONE']
    if not altra:
        return []
    # "COMUNE DI SAN DORLIGO DELLA VALLE-OBCINA DOLINA": the name after the word for municipality
    if altra.startswith('COMUNE DI ') and 'OBCINA ' in altra:
        altra = altra.split('OBCINA ', 1)[1]
    forme = [(altra, 'altra lingua')]
    if it.endswith('-' + altra):
        forme.append((it[:-len(altra) - 1], 'parte italiana'))
    else:
        forme.append((it + '/' + altra, 'nome bilingue'))
    return forme


def deriva(anpr, archivio):
    righe = list(csv.DictReader(open(anpr, encoding='utf-8-sig')))
    comuni = {r['CODICEISTAT']: r for r in csv.DictReader(open(archivio, encoding='utf-8'))}
    attivi = [r for r in righe if r['STATO'] == 'A' and r['CODISTAT'] in comuni]
    per_codice = {r['CODISTAT']: r for r in attivi}
    nomi_attuali = {chiave(c['COMUNE']) for c in comuni.values()}

    out = []
    for r in attivi:
        for nome, tipo in altre_lingue(r):
            if chiave(nome) not in nomi_attuali:
                out.append({'NOME': nome, 'CODICEISTAT': r['CODISTAT'], 'TIPO': tipo, 'EX_CODICEISTAT': '',
                            'EX_SIGLA': '', 'DATA': ''})

    senza, incerti = [], 0
    for r in righe:
        if r['STATO'] != 'C' or r['DATACESSAZIONE'] < DAL or chiave(r['DENOMINAZIONE_IT']) in nomi_attuali:
            continue
        if r['CODISTAT'] in per_codice:
            successori, tipo = [per_codice[r['CODISTAT']]], 'ridenominazione'
        else:
            tipo = 'fusione'
            dopo = giorno_dopo(r['DATACESSAZIONE'])
            successori = [a for a in attivi if a['DATAISTITUZIONE'] == dopo and a['ID_PROVINCIA'] == r['ID_PROVINCIA']]
            if len(successori) > 1:
                per_nome = [a for a in successori if parole(a['DENOMINAZIONE_IT']) & parole(r['DENOMINAZIONE_IT'])]
                if len(per_nome) == 1:
                    successori = per_nome
        if not successori:
            senza.append(r)
            continue
        if len(successori) > 1:
            incerti += 1
        for a in successori:
            out.append({'NOME': r['DENOMINAZIONE_IT'], 'CODICEISTAT': a['CODISTAT'], 'TIPO': tipo,
                        'EX_CODICEISTAT': r['CODISTAT'], 'EX_SIGLA': r['SIGLAPROVINCIA'], 'DATA': r['DATACESSAZIONE']})
    # one row per name, former code and municipality: a former municipality has one row per period
    visti, uniche = set(), []
    for o in out:
        k = (o['NOME'], o['CODICEISTAT'], o['EX_CODICEISTAT'])
        if k not in visti:
            visti.add(k)
            uniche.append(o)
    uniche.sort(key=lambda o: (o['CODICEISTAT'], o['TIPO'], o['NOME']))
    return uniche, senza, incerti


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    qui = os.path.dirname(os.path.abspath(__file__))
    uscita = sys.argv[2] if len(sys.argv) == 3 else qui
    righe, senza, incerti = deriva(sys.argv[1], os.path.join(qui, 'comuni.csv'))
    campi = ['NOME', 'CODICEISTAT', 'TIPO', 'EX_CODICEISTAT', 'EX_SIGLA', 'DATA']
    with open(os.path.join(uscita, 'altri_nomi_comuni.csv'), 'w', encoding='utf-8', newline='') as f:
        w = csv.DictWriter(f, fieldnames=campi, lineterminator='\n')
        w.writeheader()
        w.writerows(righe)
    print(f'{len(righe)} altri nomi; {incerti} comuni soppressi confluiti in uno di più comuni istituiti lo stesso giorno; '
          f'{len(senza)} comuni soppressi senza comune successivo nell\'archivio (incorporazioni):')
    for r in senza:
        print(f"  {r['DENOMINAZIONE_IT']} ({r['SIGLAPROVINCIA']}) cessato il {r['DATACESSAZIONE']}")


if __name__ == '__main__':
    main()
