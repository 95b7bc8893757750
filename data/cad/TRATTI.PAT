;; Motivi di tratteggio di QuovaraCAD.
;; Ogni motivo: "*NOME,descrizione" e poi una riga per famiglia di linee parallele:
;; angolo (gradi), origine x, origine y, delta x, delta y [, tratti: n tratto, -n spazio, 0 punto].
;; Le misure sono in unita' di disegno a scala 1; il motivo n. 35 (VANI) e' quello che la
;; misurazione dei vani usa a scala 0.2.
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
*VERTICALE,Linee verticali
90, 0,0, 0,0.125
*DIAGONALE_INVERSA,Linee a 135 gradi
135, 0,0, 0,0.25
*DIAGONALE_FITTA,Linee a 45 gradi ogni 10 cm
45, 0,0, 0,0.1
*DIAGONALE_RADA,Linee a 45 gradi ogni 50 cm
45, 0,0, 0,0.5
*DOPPIA_DIAGONALE,Coppie di linee a 45 gradi
45, 0,0, 0,0.5
45, -0.042426,0.042426, 0,0.5
*TRATTEGGIATA,Linee orizzontali tratteggiate
0, 0,0, 0,0.25, 0.25,-0.125
*TRATTEGGIATA_DIAGONALE,Linee a 45 gradi tratteggiate e sfalsate
45, 0,0, 0.1875,0.25, 0.25,-0.125
*TRATTO_PUNTO,Linee a 45 gradi a tratto e punto
45, 0,0, 0,0.3, 0.3,-0.1,0,-0.1
*PUNTINATA,Punti sfalsati
0, 0,0, 0.125,0.125, 0,-0.25
*PUNTI_GRIGLIA,Punti su una griglia di 20 cm
0, 0,0, 0,0.2, 0,-0.2
*PUNTI_DIAGONALI,Punti in file a 45 gradi
45, 0,0, 0,0.2, 0,-0.2
*GRIGLIA_FITTA,Griglia di 10 cm
0, 0,0, 0,0.1
90, 0,0, 0,0.1
*GRIGLIA_RADA,Griglia di 50 cm
0, 0,0, 0,0.5
90, 0,0, 0,0.5
*CROCETTE,Croci ai nodi di una griglia di 50 cm
0, -0.05,0, 0,0.5, 0.1,-0.4
90, 0,-0.05, 0,0.5, 0.1,-0.4
*CROCI_X,Croci a x ai nodi di una griglia di 50 cm
45, -0.035355,-0.035355, 0.353553,0.353553, 0.1,-0.607107
135, 0.035355,-0.035355, 0.353553,0.353553, 0.1,-0.607107
*PIASTRELLE,Piastrelle di 30 cm
0, 0,0, 0,0.3
90, 0,0, 0,0.3
*PIASTRELLE_SFALSATE,Piastrelle di 60 x 30 cm a giunti sfalsati
0, 0,0, 0,0.3
90, 0,0, 0.3,0.3, 0.3,-0.3
*TERRENO,Terreno
0, 0,0, 0.2,0.2, 0.3,-0.1
0, 0,0.1, 0.15,0.2, 0.1,-0.3
*GHIAIA,Ghiaia
0, 0,0, 0.1,0.15, 0,-0.2
60, 0.05,0.05, 0.1,0.25, 0,-0.35
*SABBIA,Sabbia
0, 0,0, 0.03,0.06, 0,-0.09
0, 0.045,0.03, 0.03,0.06, 0,-0.14
*LEGNO,Venature del legno
0, 0,0, 0,0.08, 0.6,-0.05,0.3,-0.05
*ACQUA,Superficie d'acqua
0, 0,0, 0.3,0.2, 0.3,-0.3
0, 0.15,0.05, 0.3,0.2, 0.15,-0.45
*VETRO,Vetro
45, 0,0, 0,0.8
45, -0.049497,0.049497, 0,0.8
*ACCIAIO,Acciaio
45, 0,0, 0,0.3
45, 0,0.07, 0,0.3
*ROMBI,Rombi
60, 0,0, 0,0.25
120, 0,0, 0,0.25
*TRIANGOLI,Triangoli equilateri di 25 cm
0, 0,0, 0,0.216506
60, 0,0, 0,0.216506
120, 0,0, 0,0.216506
*LINEE_DOPPIE,Coppie di linee orizzontali
0, 0,0, 0,0.4
0, 0,0.05, 0,0.4
*VANI,Vani della misurazione
45, 0,0, 0,1
*CERAMICA,Piastrelle di 20 cm con diagonali
0, 0,0, 0,0.2
90, 0,0, 0,0.2
45, 0,0, 0,0.141421
*INTONACO,Intonaco
0, 0,0, 0.07,0.05, 0,-0.11,0,-0.06
30, 0.02,0.01, 0.05,0.09, 0,-0.13
*CARTONGESSO,Lastre
0, 0,0, 0,0.05, 0.5,-0.05
*PUNTO_LINEA,Linee orizzontali a punto e linea
0, 0,0, 0,0.25, 0.5,-0.1,0,-0.1
*TRATTINI,Trattini sfalsati a 45 gradi
45, 0,0, 0.1,0.15, 0.1,-0.1
