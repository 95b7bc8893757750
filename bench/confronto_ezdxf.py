#!/usr/bin/python3
"""Reading times of the drawing-file benchmarks side by side with ezdxf, an independent DXF
library (Debian package python3-ezdxf), on the same files, in one run:

    /usr/bin/python3 bench/confronto_ezdxf.py [build/bench/bench_cad_files]
    /usr/bin/python3 bench/confronto_ezdxf.py build/bench/bench_cad_apertura --filtro=Apri

The benchmark program writes its files to a folder of this run (QV_BENCH_CARTELLA) and times
our reader; then ezdxf reads each file, best of `--ripetizioni` runs. Our figure is the median of three repetitions.
Other programs share the machine: compare the two columns of one run."""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

import ezdxf

FILE = {
    "BM_Leggi100kEntita": "pianta.dxf",
    "BM_Leggi100kLinee": "linee.dxf",
    "BM_Leggi100kLinee500Layer": "linee500.dxf",
    "BM_Leggi10000Blocchi": "blocchi.dxf",
    "BM_Leggi10000BlocchiConRecord": "blocchi_record_10000.dxf",
    "BM_Leggi20000BlocchiConRecord": "blocchi_record_20000.dxf",
    "BM_LeggiPianta1000Tavoli": "arredata_1000.dxf",
    "BM_LeggiPianta2000Tavoli": "arredata_2000.dxf",
    "BM_Apri10000BlocchiAlPrimoDisegno": "blocchi_apertura_10000.dxf",
    "BM_Apri20000BlocchiAlPrimoDisegno": "blocchi_apertura_20000.dxf",
    "BM_Apri40000BlocchiAlPrimoDisegno": "blocchi_apertura_40000.dxf",
}


def main():
    argomenti = argparse.ArgumentParser()
    argomenti.add_argument("programma", nargs="?", default="build/bench/bench_cad_files")
    argomenti.add_argument("--ripetizioni", type=int, default=2)
    argomenti.add_argument("--filtro", default="Leggi", help="the benchmarks of the program to run")
    a = argomenti.parse_args()
    with tempfile.TemporaryDirectory() as cartella:
        ambiente = dict(os.environ, QV_BENCH_CARTELLA=cartella)
        uscita = subprocess.run(
            [a.programma, "--benchmark_filter=" + a.filtro, "--benchmark_format=json", "--benchmark_min_time=1",
             "--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"],
            env=ambiente, check=True, capture_output=True, text=True).stdout
        # The median of three repetitions, by the benchmark's plain name.
        nostri = {b["run_name"].split("/")[0]: b["real_time"] for b in json.loads(uscita)["benchmarks"]
                  if b.get("aggregate_name") == "median"}
        print("| benchmark | file | MB | QuovaraCAD | ezdxf | ezdxf / QuovaraCAD |")
        print("|---|---|---|---|---|---|")
        for nome, file in FILE.items():
            if nome not in nostri:
                continue
            percorso = os.path.join(cartella, file)
            tempi = []
            for _ in range(a.ripetizioni):
                inizio = time.perf_counter()
                ezdxf.readfile(percorso)
                tempi.append((time.perf_counter() - inizio) * 1000)
            suo = min(tempi)
            mb = os.path.getsize(percorso) / 1e6
            print("| `%s` | %s | %.1f | %.0f ms | %.0f ms | %.1f× |" % (nome, file, mb, nostri[nome], suo, suo / nostri[nome]))
            sys.stdout.flush()


main()
