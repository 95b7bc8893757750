#!/usr/bin/env python3
"""Derives the municipality and province extracts of the shared archives.

Reads the transcription and the consolidated text of Annex A of DPR 412/1993 (the
gradigiorno repository) and the municipal boundaries of ISTAT as published by openpolis
(the geojson-italy repository), and writes comuni.csv and province.csv beside this script.
Standard library only. See README.md for the rules applied to the known defects.

usage: deriva_comuni.py <gradigiorno folder> <geojson-italy folder> [<output folder>]
"""

import csv
import difflib
import glob
import json
import math
import os
import re
import sys
import unicodedata
import zlib
from collections import defaultdict

# --------------------------------------------------------------------------- the act

def testo_pdf(percorso):
    """Lines of text of the consolidated act: the page streams decompressed, the strings of
    each text-showing operator joined, one line per positioning operator."""
    dati = open(percorso, 'rb').read()
    flussi = re.findall(rb'<<(.*?)>>\s*stream\r?\n(.*?)\r?\nendstream', dati, re.S)
    gettone = re.compile(rb"\((?:\\.|[^\\)])*\)|\[|\]|-?[0-9.]+|/[A-Za-z0-9]+|[A-Za-z*']+")

    def stringa(s):
        s = s[1:-1]
        s = re.sub(rb'\\([0-7]{1,3})', lambda m: bytes([int(m.group(1), 8) & 255]), s)
        s = re.sub(rb'\\(.)', lambda m: m.group(1), s)
        return s.decode('latin-1')

    righe = []
    for diz, corpo in flussi:
        if b'FlateDecode' not in diz:
            continue
        try:
            testo = zlib.decompress(corpo)
        except zlib.error:
            continue
        if b'BT' not in testo:
            continue
        riga, pezzi = '', []
        for m in gettone.finditer(testo):
            g = m.group(0)
            if g.startswith(b'('):
                pezzi.append(stringa(g))
            elif g in (b'TJ', b'Tj', b"'"):
                riga += ''.join(pezzi)
                pezzi = []
            elif g in (b'TD', b'Td', b'T*', b'Tm', b'ET'):
                if riga.strip():
                    righe.append(riga.strip())
                riga, pezzi = '', []
            elif g == b'[':
                pezzi = []
    return righe


def righe_atto_pdf(percorso):
    """(province, zone, degree days, altitude, name) of every table line of the PDF, as typed."""
    out = []
    for r in testo_pdf(percorso):
        m = re.match(r"^([A-Za-z]{2}) ([A-F]?) ?([0-9O°]+) ([0-9O]+) (.+)$", r)
        if m and m.group(1) != 'pr':
            out.append(list(m.groups()))
    return out


def chiave(nome):
    """A name compared without case, accents, apostrophes, spaces or hyphens."""
    return ''.join(parole(nome))


def parole(nome):
    """The words of a name, upper case, without accents; J read as I (Iesolo, Buia)."""
    n = unicodedata.normalize('NFKD', nome.upper().replace('0', 'O'))
    n = ''.join(c for c in n if not unicodedata.combining(c)).replace('J', 'I')
    return re.findall(r'[A-Z]+', n)


def numero(testo):
    """A number as typed in the act: the letter O for a zero, a stray degree sign for a zero."""
    return int(testo.replace('O', '0').replace('°', '0'))


def retta(punti):
    n = len(punti)
    sx = sum(p[0] for p in punti); sy = sum(p[1] for p in punti)
    sxx = sum(p[0] ** 2 for p in punti); sxy = sum(p[0] * p[1] for p in punti)
    d = n * sxx - sx * sx
    if n < 3 or d == 0:
        return None
    b = (n * sxy - sx * sy) / d
    return (sy - b * sx) / n, b


# Amendments of the act that the transcription must carry (zone, degree days, altitude).
EMENDAMENTI = {
    ('BS', 'LIMONESULGARDA'): ('E', 2176, 66),
    ('LU', 'BORGOAMOZZANO'): ('E', 2101, 96),
    ('FR', 'CASALATTICO'): ('E', 2345, 420),
}
# The main Trento line that the copies of the act lost; the act's other line goes in its note.
TRENTO = ('TN', 'E', 2567, 194, 'TRENTO')
# Lines of the act for a part of a municipality's territory, not for the municipality: what the
# note of the municipality's row says of them.
PORZIONI = {
    ('TN', 'TRENTO', 'F', 3001, 431): 'D.M. 6/10/1997, per la porzione di territorio più elevata '
                                      'rispetto alla quota della casa comunale',
}


def atto(cartella):
    """The rows of the act with their defects mended: dicts with prov, zona, gg, alt, nome, note."""
    pdf = righe_atto_pdf(os.path.join(cartella, 'dpr412-93_allA_tabellagradigiorno.pdf'))
    pdf_per_chiave = defaultdict(list)
    for p in pdf:
        pdf_per_chiave[(p[0].upper().replace('BL', 'BL'), chiave(p[4]))].append(p)
    righe = []
    with open(os.path.join(cartella, 'tabella.csv'), encoding='utf-8') as f:
        for r in csv.DictReader(f):
            righe.append({'prov': r['pr'].strip(), 'zona': r['z'].strip(), 'gg': r['gr-g'].strip(),
                          'alt': r['alt'].strip(), 'nome': r['comune'].strip(), 'note': []})
    for r in righe:
        note = r['note']
        if r['prov'] == 'Bl':
            r['prov'] = 'BI'
            note.append('sigla "Bl" dell\'atto letta BI')
        if chiave(r['nome']) == 'IRSINA' and r['prov'] != 'MT':
            note.append('sigla %s della trascrizione letta MT' % r['prov'])
            r['prov'] = 'MT'
        for campo in ('gg', 'alt'):
            if not r[campo].isdigit():
                note.append('%s "%s" dell\'atto letto %d' % (campo, r[campo], numero(r[campo])))
            r[campo] = numero(r[campo])
        if r['zona'] not in 'ABCDEF' or not r['zona']:
            raise SystemExit('zona mancante: %s' % r)
        p = pdf_per_chiave.get((r['prov'] if r['prov'] != 'BI' else 'BL', chiave(r['nome'])))
        if not p:
            p = pdf_per_chiave.get((r['prov'], chiave(r['nome'])))
        r['pdf'] = p[0] if p and len(p) == 1 else None
        if r['pdf'] and re.match(r'^[0-9O°]+$', r['pdf'][3]):
            z, g, a = r['pdf'][1:4]
            if not (re.match(r'^[0-9]+$', g) and re.match(r'^[0-9]+$', a)) and \
                    (numero(g), numero(a)) == (r['gg'], r['alt']):
                note.append('testo dell\'atto "%s %s %s"' % (z, g, a))
        if r['pdf'] and not r['pdf'][1]:
            note.append('zona assente nel testo dell\'atto, presa dalla trascrizione')

    # Altitudes 100 m apart between the text and the transcription: the degree days were
    # derived from the altitude, so the one that lies nearer the province's line of degree
    # days against altitude is kept.
    per_prov = defaultdict(list)
    for r in righe:
        per_prov[r['prov']].append((r['alt'], r['gg']))
    for r in righe:
        p = r['pdf']
        if not p or not re.match(r'^[0-9O]+$', p[3]) or not re.match(r'^[0-9O°]+$', p[2]):
            continue
        alt_pdf = numero(p[3])
        if abs(alt_pdf - r['alt']) == 100 and numero(p[2]) == r['gg']:
            l = retta([q for q in per_prov[r['prov']] if q != (r['alt'], r['gg'])])
            if l and abs(l[0] + l[1] * alt_pdf - r['gg']) < abs(l[0] + l[1] * r['alt'] - r['gg']):
                r['note'].append('altitudine %d della trascrizione, %d nel testo dell\'atto: tenuta %d'
                                 % (r['alt'], alt_pdf, alt_pdf))
                r['alt'] = alt_pdf
            else:
                r['note'].append('altitudine %d nel testo dell\'atto, %d nella trascrizione: tenuta %d'
                                 % (alt_pdf, r['alt'], r['alt']))

    for r in righe:
        e = EMENDAMENTI.get((r['prov'], chiave(r['nome'])))
        if e:
            if (r['zona'], r['gg'], r['alt']) != e:
                r['note'].append('valori della trascrizione %s %d %d sostituiti dall\'emendamento'
                                 % (r['zona'], r['gg'], r['alt']))
                r['zona'], r['gg'], r['alt'] = e
            p = r['pdf']
            if p and p[1] != e[0]:
                r['note'].append('zona %s del testo originario, %s per emendamento' % (p[1], e[0]))

    trento = [r for r in righe if r['prov'] == 'TN' and chiave(r['nome']) == 'TRENTO']
    if not any((r['zona'], r['gg'], r['alt']) == TRENTO[1:4] for r in trento):
        righe.append({'prov': 'TN', 'zona': 'E', 'gg': 2567, 'alt': 194, 'nome': 'TRENTO', 'pdf': None,
                      'note': ['riga principale di Trento, assente nelle copie']})
    for p in pdf:
        if p[0] == 'TN' and chiave(p[4]) == 'TRENTO' and (p[1], numero(p[2]), numero(p[3])) != TRENTO[1:4]:
            if not any((r['zona'], r['gg'], r['alt']) == (p[1], numero(p[2]), numero(p[3])) for r in trento):
                righe.append({'prov': 'TN', 'zona': p[1], 'gg': numero(p[2]), 'alt': numero(p[3]),
                              'nome': 'TRENTO', 'pdf': p, 'note': []})
    for r in righe:
        if r['prov'] == 'TN' and chiave(r['nome']) == 'TRENTO' and (r['zona'], r['gg'], r['alt']) != TRENTO[1:4]:
            r['seconda'] = True
    return righe


def nota_altre_righe(principale, altre):
    """What the row of a municipality says of the act's other lines for it, which the archive,
    one row per municipality, does not hold as rows."""
    note = []
    for r in altre:
        porzione = PORZIONI.get((r['prov'], chiave(r['nome']), r['zona'], r['gg'], r['alt']))
        note.append('altra riga dell\'atto per lo stesso comune, non usata: %s %d a %d m%s'
                    % (r['zona'], r['gg'], r['alt'], ' (%s)' % porzione if porzione else ''))
    # the consolidated text's own line, when it is none of those above
    p = principale.get('pdf')
    testo = (p[1], numero(p[2]), numero(p[3])) if p else None
    if altre and testo and testo not in [(r['zona'], r['gg'], r['alt']) for r in [principale] + altre]:
        note.append('il testo consolidato dell\'atto dà %s %d a %d m' % testo)
    return note


# --------------------------------------------------------------------------- boundaries

def centroide(geometria):
    """Area-weighted centroid (lat, lon) of a Polygon or MultiPolygon, holes subtracted; the
    rings are taken on the plane of longitude scaled by the cosine of the mean latitude."""
    poligoni = geometria['coordinates'] if geometria['type'] == 'MultiPolygon' else [geometria['coordinates']]
    lat0 = math.radians(sum(pt[1] for poly in poligoni for pt in poly[0]) /
                        sum(len(poly[0]) for poly in poligoni))
    k = math.cos(lat0)
    A = Cx = Cy = 0.0
    for poly in poligoni:
        for i, anello in enumerate(poly):
            a = cx = cy = 0.0
            for (x0, y0), (x1, y1) in zip(anello, anello[1:] + anello[:1]):
                x0 *= k; x1 *= k
                c = x0 * y1 - x1 * y0
                a += c; cx += (x0 + x1) * c; cy += (y0 + y1) * c
            if a == 0:
                continue
            segno = 1 if i == 0 else -1  # the outer ring adds, the holes take away
            s = segno * (1 if a > 0 else -1)
            A += s * a / 2; Cx += s * cx / 6; Cy += s * cy / 6
    return Cy / A, Cx / A / k


def regione(nome):
    return nome.split('/')[0].replace('-', ' ').upper()


def ripara_c1(nome):
    """The letters of the Windows code page that the boundaries' names carry as C1 control
    characters (\x9e for Ž in Devin Nabrežina, \x8a for Š in Števerjan), given back."""
    return ''.join(c.encode('latin-1').decode('cp1252') if 0x80 <= ord(c) < 0xa0 else c for c in nome)


def comuni_istat(cartella):
    out = []
    for f in sorted(glob.glob(os.path.join(cartella, 'geojson', 'limits_P_*_municipalities.geojson'))):
        with open(f, encoding='utf-8') as g:
            for ft in json.load(g).get('features', []):
                p = ft['properties']
                lat, lon = centroide(ft['geometry'])
                out.append({'istat': p['com_istat_code'], 'catasto': p['com_catasto_code'], 'nome': ripara_c1(p['name']),
                            'sigla': p['prov_acr'], 'provincia': p['prov_name'], 'cod_prov': p['prov_istat_code'],
                            'regione': regione(p['reg_name']), 'lat': lat, 'lon': lon})
    return out


# --------------------------------------------------------------------------- join

def distanza(a, b):
    dlat = math.radians(a['lat'] - b['lat'])
    dlon = math.radians(a['lon'] - b['lon']) * math.cos(math.radians(a['lat']))
    return math.hypot(dlat, dlon)


def unisci(atto_righe, comuni):
    """Gives each current municipality its rows of the act; returns the rows not used."""
    per_chiave = defaultdict(list)
    for c in comuni:
        c['righe'] = []
        # a bilingual name is also known by each of its parts
        nomi = {c['nome']} | set(re.split(r'[/]', c['nome'])) | set(c['nome'].split('-'))
        for n in nomi:
            if chiave(n):
                per_chiave[chiave(n)].append(c)
    regione_prov = {c['sigla']: c['regione'] for c in comuni}
    # The act's old province codes, and the provinces made since, by the region of the act.
    vecchie = {'FO': 'EMILIA ROMAGNA', 'PS': 'MARCHE'}
    libere, lontane = [], []
    for r in atto_righe:
        reg = regione_prov.get(r['prov']) or vecchie.get(r['prov'])
        nomi = [r['nome']] + ([r['pdf'][4]] if r.get('pdf') else [])
        trovato = None
        altrove = None
        for nome in nomi:
            cand = per_chiave.get(chiave(nome), [])
            # same province, then same region
            scelti = [c for c in cand if c['sigla'] == r['prov']] or [c for c in cand if c['regione'] == reg]
            if len(scelti) == 1:
                trovato = scelti[0]
                break
            if not scelti and len(cand) == 1 and not altrove:
                altrove = cand[0]
        if trovato:
            trovato['righe'].append(r)
        elif altrove:
            lontane.append((r, altrove))
        else:
            libere.append(r)
    # The rows of two former municipalities of different names through the parts of a hyphenated
    # name (Gattico-Veruno): a merger, which the merger rule gives its values, not two lines of
    # the act for one municipality.
    for c in comuni:
        if len({chiave(r['nome']) for r in c['righe']}) > 1:
            libere.extend(c['righe'])
            c['righe'] = []
    # A name unique in the country but in another region: a municipality that changed region
    # since the act, when it has no row of its own; otherwise a former municipality of that
    # name (Brione TN, Valverde PV, now parts of merged municipalities).
    for r, c in lontane:
        if c['righe']:
            libere.append(r)
        else:
            c['righe'].append(r)
    # A misspelt name: the nearest current name of the same region that has no row yet.
    ancora = []
    for r in libere:
        reg = regione_prov.get(r['prov']) or vecchie.get(r['prov'])
        senza = {chiave(c['nome'].split('/')[0]): c for c in comuni if c['regione'] == reg and not c['righe']}
        nomi = [r['nome']] + ([r['pdf'][4]] if r.get('pdf') else [])
        trovato = None
        for nome in nomi:
            m = difflib.get_close_matches(chiave(nome), list(senza), n=1, cutoff=0.85)
            if m:
                trovato = senza[m[0]]
                break
        if trovato:
            trovato['righe'].append(r)
            r['note'].append('nome "%s" dell\'atto' % r['nome'])
        else:
            ancora.append(r)
    return ancora, regione_prov, vecchie


def contiene(lunga, corta):
    return any(lunga[i:i + len(corta)] == corta for i in range(len(lunga) - len(corta) + 1))


def assegna_fusi(comuni, libere, regione_prov, vecchie):
    """A current municipality without a row of its own in the act. When the words of former
    municipalities of the act (of its region, without a current row) make part of its name, or
    its name begins one of theirs, it takes the values of the first of them in its name; one
    former municipality whose name begins the current one is a renaming, not a merger. Failing
    that, it takes the values of the nearest municipality of its province that has its own row."""
    per_regione = defaultdict(list)
    for r in libere:
        per_regione[regione_prov.get(r['prov']) or vecchie.get(r['prov'])].append(r)
    fusi, senza_ex = [], []
    for c in (c for c in comuni if not c['righe']):
        cw = parole(c['nome'].split('/')[0])
        ex = []
        for r in per_regione[c['regione']]:
            fw = parole(r['nome'])
            if fw and (contiene(cw, fw) or fw[:len(cw)] == cw):
                pos = next((i for i in range(len(cw)) if cw[i:i + len(fw)] == fw), 0)
                ex.append((pos, r))
        ex = [r for _, r in sorted(ex, key=lambda e: e[0])]
        if len(ex) == 1 and cw[:len(parole(ex[0]['nome']))] == parole(ex[0]['nome']):
            c['righe'].append(ex[0])
            ex[0]['note'].append('nome "%s" dell\'atto, poi cambiato' % ex[0]['nome'].upper())
            continue
        fusi.append(c)
        if ex:
            c['fonte'] = ex[0]
            c['nota_fuso'] = 'comune istituito dopo l\'atto: valori dell\'ex comune %s (ex comuni nell\'atto: %s)' % (
                ex[0]['nome'].upper(), ', '.join(r['nome'].upper() for r in ex))
        else:
            senza_ex.append(c)
    # the nearest municipality whose values are the act's: its own row, or a merger's former one
    for c in senza_ex:
        valori = [v for v in comuni if v['righe'] or (v.get('fonte') and v not in senza_ex)]
        vicini = [v for v in valori if v['sigla'] == c['sigla']] or [v for v in valori if v['regione'] == c['regione']]
        v = min(vicini, key=lambda v: distanza(v, c))
        c['fonte'] = v['righe'][0] if v['righe'] else v['fonte']
        c['nota_fuso'] = 'comune istituito dopo l\'atto, ex comuni non riconoscibili dal nome: ' \
                         'valori del comune più vicino %s' % v['nome'].upper()
    return fusi


# --------------------------------------------------------------------------- output

def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    uscita = argv[3] if len(argv) > 3 else os.path.dirname(os.path.abspath(__file__))
    righe = atto(argv[1])
    comuni = comuni_istat(argv[2])
    libere, regione_prov, vecchie = unisci(righe, comuni)
    fusi = assegna_fusi(comuni, libere, regione_prov, vecchie)

    campi = ['CODICEISTAT', 'CODICECATASTALE', 'COMUNE', 'SIGLA', 'REGIONE', 'ALTITUDINE', 'GRADIGIORNO',
             'ZONACLIMA', 'LATITUDINE', 'LONGITUDINE', 'FUSO', 'NOTE']
    n = 0
    with open(os.path.join(uscita, 'comuni.csv'), 'w', encoding='utf-8', newline='') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(campi)
        for c in sorted(comuni, key=lambda c: c['istat']):
            # one row per municipality, the one the programs find by its name: the act's main
            # line, the others named in its note
            fonti = sorted(c['righe'], key=lambda r: r.get('seconda', False)) or [c['fonte']]
            r = fonti[0]
            note = list(r['note']) + nota_altre_righe(r, fonti[1:])
            if not c['righe']:
                note = [c['nota_fuso']]
            # the Italian name of a bilingual municipality, as the project's DATI holds it
            nome = c['nome'].split('/')[0].upper()
            if nome != c['nome'].upper():
                note.append('nome ufficiale %s' % c['nome'].upper())
            w.writerow([c['istat'], c['catasto'], nome, c['sigla'], c['regione'], r['alt'],
                        r['gg'], r['zona'], '%.5f' % c['lat'], '%.5f' % c['lon'],
                        0 if c['righe'] else 1, '; '.join(note)])
            n += 1
    province = {}
    for c in comuni:
        province[c['sigla']] = (c['cod_prov'], c['provincia'].split('/')[0].upper(), c['regione'])
    with open(os.path.join(uscita, 'province.csv'), 'w', encoding='utf-8', newline='') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(['SIGLA', 'PROVINCIA', 'REGIONE', 'CODICEISTAT'])
        for sigla, (cod, nome, reg) in sorted(province.items(), key=lambda p: p[1][0]):
            w.writerow([sigla, nome, reg, cod])
    print('comuni attuali: %d (righe scritte: %d)' % (len(comuni), n))
    print('comuni istituiti dopo l\'atto, segnati come fusi: %d' % len(fusi))
    print('righe dell\'atto senza comune attuale (ex comuni): %d' % len(libere))
    print('province: %d' % len(province))
    # the zone is the act's: these rows lie outside the degree-day band of their zone
    fasce = [(600, 'A'), (900, 'B'), (1400, 'C'), (2100, 'D'), (3000, 'E')]
    for c in comuni:
        for r in c['righe']:
            attesa = next((z for limite, z in fasce if r['gg'] <= limite), 'F')
            if attesa != r['zona']:
                print('zona dell\'atto fuori dalla fascia dei gradi giorno: %s (%s) %s %d'
                      % (c['nome'].upper(), c['sigla'], r['zona'], r['gg']))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
