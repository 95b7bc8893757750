#!/usr/bin/env python3
"""Writes the backgrounds of the pictures of the composed certificate of the 2009 guidelines
(data/stampe/cruscotto.svg, freccia_yellow.svg, classi.svg, pannello.svg). The dials, boxes and
rows stand where the drawing code puts its needles, marks and labels; run it again after moving
any of them."""
import math
import os

CARTELLA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'stampe')
FONT = "font-family='Liberation Sans, Arial, sans-serif'"


def colore_scala(t):
    """Green to yellow to red for t from 0 to 1."""
    t = max(0.0, min(1.0, t))
    if t < 0.5:
        return '#%02x%02x%02x' % (int(40 + 430 * t), 170, 40)
    return '#%02x%02x%02x' % (235, int(170 - 260 * (t - 0.5)), 40)


def banda(punti, larghezza, colori):
    """A band through the dial's points, segment by segment in the colours."""
    out = []
    for i in range(len(punti) - 1):
        (x1, y1), (x2, y2) = punti[i], punti[i + 1]
        out.append(f"<line x1='{x1}' y1='{y1}' x2='{x2}' y2='{y2}' stroke='{colori[i]}' "
                   f"stroke-width='{larghezza}' stroke-linecap='round'/>")
    return '\n'.join(out)


def etichette(centro, punti, valori, fuori, dimensione):
    out = []
    cx, cy = centro
    for (x, y), v in zip(punti, valori):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy) or 1
        lx, ly = x + dx / d * fuori, y + dy / d * fuori
        out.append(f"<text x='{lx:.1f}' y='{ly + dimensione / 3:.1f}' {FONT} font-size='{dimensione}' "
                   f"text-anchor='middle' fill='#333'>{v}</text>")
    return '\n'.join(out)


def quadrante(centro, xc, yc, valori, titolo, titolo_xy):
    punti = list(zip(xc, yc))
    n = len(punti) - 1
    cx, cy = centro
    return '\n'.join([
        f"<circle cx='{cx}' cy='{cy}' r='7' fill='#555'/>",
        banda(punti, 9, [colore_scala((i + 0.5) / n) for i in range(n)]),
        etichette(centro, punti, valori, 16, 11),
        f"<text x='{titolo_xy[0]}' y='{titolo_xy[1]}' {FONT} font-size='12' font-weight='bold' "
        f"fill='#222'>{titolo}</text>",
    ])


def cruscotto():
    parti = [
        "<rect x='0' y='0' width='760' height='500' fill='#f7f8fa'/>",
        "<rect x='1' y='1' width='758' height='498' fill='none' stroke='#9aa4ae' stroke-width='2'/>",
        # outer scale of the achievable performance, around the global dial
        banda(list(zip([515, 496, 435, 390], [187, 110, 55, 44])), 4, ['#d8c200'] * 3),
        etichette((360, 187), list(zip([515, 496, 435, 390], [187, 110, 55, 44])), [0, 50, 100, 130], 14, 10),
        quadrante((360, 187), [422, 424, 393, 360, 327, 294, 296], [187, 151, 125, 113, 125, 151, 187],
                  [0, 50, 100, 150, 200, 250, 300], 'Prestazione energetica globale', (250, 214)),
        # scale of the legal limit, around the heating dial
        banda(list(zip([459, 448, 413, 363], [380, 334, 297, 284])), 20, ['#cfe3ff'] * 3),
        etichette((363, 380), list(zip([469, 457, 418, 363], [380, 329, 288, 273])), [0, 50, 100, 150], 12, 10),
        quadrante((363, 380), [401, 401, 385, 363, 341, 325, 331], [380, 358, 340, 330, 340, 358, 380],
                  [0, 50, 100, 150, 200, 250, 300], 'Riscaldamento', (305, 414)),
        quadrante((589, 429), [627, 627, 611, 589, 567, 551, 557], [429, 407, 389, 382, 389, 407, 429],
                  [0, 6, 12, 18, 24, 30, 36], 'Acqua calda sanitaria', (531, 462)),
    ]
    return svg(760, 500, parti)


def freccia():
    return svg(60, 24, [
        "<polygon points='2,8 38,8 38,2 58,12 38,22 38,16 2,16' fill='#ffe600' stroke='#7a6a00' stroke-width='1.5'/>"
    ])


def classi():
    parti = ["<rect x='0' y='0' width='330' height='44' fill='#ffffff'/>"]
    for i, (nome, sinistra, destra) in enumerate(
            [('I', 14, 52), ('II', 81, 119), ('III', 147, 185), ('IV', 213, 251), ('V', 278, 316)]):
        parti.append(f"<rect x='{sinistra}' y='10' width='{destra - sinistra}' height='24' "
                     f"fill='{colore_scala(i / 4)}' stroke='#333' stroke-width='1'/>")
        parti.append(f"<text x='{(sinistra + destra) / 2}' y='27' {FONT} font-size='14' font-weight='bold' "
                     f"text-anchor='middle' fill='#fff'>{nome}</text>")
    return svg(330, 44, parti)


def pannello():
    righe = [32, 78, 124, 170, 216, 263, 309, 355, 401]
    etichette_x = [93, 108, 140, 162, 186, 210, 234, 264]
    parti = [
        "<rect x='0' y='0' width='760' height='410' fill='#ffffff'/>",
        f"<text x='10' y='22' {FONT} font-size='13' font-weight='bold' fill='#222'>Classe energetica</text>",
        f"<text x='430' y='22' {FONT} font-size='13' font-weight='bold' fill='#222'>Edificio</text>",
    ]
    for k, nome in enumerate(['A+', 'A', 'B', 'C', 'D', 'E', 'F', 'G']):
        alto, basso = righe[k] + 4, righe[k + 1] - 4
        fine = etichette_x[k] - 8
        parti.append(f"<polygon points='10,{alto} {fine - 12},{alto} {fine},{(alto + basso) / 2} "
                     f"{fine - 12},{basso} 10,{basso}' fill='{colore_scala(k / 7)}'/>")
        parti.append(f"<text x='16' y='{(alto + basso) / 2 + 7}' {FONT} font-size='20' font-weight='bold' "
                     f"fill='#fff'>{nome}</text>")
        parti.append(f"<line x1='10' y1='{righe[k + 1]}' x2='420' y2='{righe[k + 1]}' stroke='#e2e2e2'/>")
    return svg(760, 410, parti)


def svg(larghezza, altezza, parti):
    return (f"<?xml version='1.0' encoding='UTF-8'?>\n<svg xmlns='http://www.w3.org/2000/svg' "
            f"width='{larghezza}' height='{altezza}' viewBox='0 0 {larghezza} {altezza}'>\n"
            + '\n'.join(parti) + "\n</svg>\n")


for nome, testo in [('cruscotto', cruscotto()), ('freccia_yellow', freccia()), ('classi', classi()),
                    ('pannello', pannello())]:
    with open(os.path.join(CARTELLA, nome + '.svg'), 'w', encoding='utf-8') as f:
        f.write(testo)
