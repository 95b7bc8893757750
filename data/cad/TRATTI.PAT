;; Motivi di tratteggio di QuovaraCAD.
;; Ogni motivo: "*NOME,descrizione" e poi una riga per famiglia di linee parallele:
;; angolo (gradi), origine x, origine y, delta x, delta y [, tratti: n tratto, -n spazio, 0 punto].
*DIAGONALE,Linee a 45 gradi
45, 0,0, 0,0.25
*INCROCIATO,Linee a 45 e a 135 gradi
45, 0,0, 0,0.25
135, 0,0, 0,0.25
*ORIZZONTALE,Linee orizzontali
0, 0,0, 0,0.125
*GRIGLIA,Linee orizzontali e verticali
0, 0,0, 0,0.25
90, 0,0, 0,0.25
*MATTONI,Muratura di mattoni
0, 0,0, 0,0.25
90, 0,0, 0.25,0.25, 0.25,-0.25
*CALCESTRUZZO,Tratti e punti sparsi
45, 0,0, 0.15,0.3, 0.2,-0.15,0,-0.15
*ISOLANTE,Punti fitti
0, 0,0, 0.1,0.1, 0,-0.1
