#!/usr/bin/env python3
"""Writes the game's background music into content/Sounds as 44.1 kHz stereo Ogg Vorbis loops.

Each piece of songs.py becomes a MIDI file, is rendered by FluidSynth with the FluidR3 General MIDI
sound font with a few seconds of tail, and the tail (reverb and release past the loop's end) is
folded back onto the start, so the last sample runs into the first as it would in an endless
performance. Then it is normalised below -1 dBFS and encoded with a fixed stream serial: the same
files on every run. content/Sounds/music.json keeps each file's figures (length, peak, the
step across the join) as measured on the decoded file. Only this tool needs the rendering packages; the game does not.

    python3 tools/sounds/make_music.py [--out DIR] [--only NAME] [--keep DIR] [--check]
"""
import argparse
import array
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import zlib

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import midi  # noqa: E402
import songs  # noqa: E402

RATE = 44100
CHANNELS = 2
SOUND_FONT = pathlib.Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
PACKAGES = {"fluidsynth": "fluidsynth", "oggenc": "vorbis-tools", "sox": "sox"}
# Well under -1 dBFS (with room for the codec's overshoot), and so under the effects' peaks.
PEAK_DB = -6.0
QUALITY = "0"         # ~64 kb/s: ample for these parts, and the set stays a few MB
SYNTH_GAIN = "0.4"


def ensure_tools():
    """Installs the renderer's packages on first use (as root), or says what is needed."""
    missing = sorted({pkg for tool, pkg in PACKAGES.items() if not shutil.which(tool)})
    if not SOUND_FONT.exists():
        missing.append("fluid-soundfont-gm")
    if not missing:
        return
    import os
    if os.geteuid() != 0:
        sys.exit(f"make_music: needs the Debian packages {' '.join(missing)} (apt-get install them)")
    print(f"make_music: installing {' '.join(missing)}")
    subprocess.run(["apt-get", "update", "-qq"], check=True)
    subprocess.run(["apt-get", "install", "-y", "-qq", "--no-install-recommends", *missing], check=True,
                   env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"})


def run(*args):
    subprocess.run([str(a) for a in args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def read_f32(path):
    raw = subprocess.run(["sox", str(path), "-t", "f32", "-r", str(RATE), "-c", str(CHANNELS), "-"],
                         check=True, stdout=subprocess.PIPE).stdout
    data = array.array("f")
    data.frombytes(raw)
    return data


def fold_tail(data, loop_frames):
    """The first loop_frames frames, with everything after them added back onto the start."""
    n = loop_frames * CHANNELS
    out = array.array("f", data[:n])
    if len(out) < n:
        out.extend([0.0] * (n - len(out)))
    for i in range(n, len(data)):
        out[(i - n) % n] += data[i]
    return out


def join_jump(data):
    """The step across the loop's join against the largest step inside it (both channels)."""
    n = len(data)
    across = max(abs(data[c] - data[n - CHANNELS + c]) for c in range(CHANNELS))
    inside = max(abs(data[i] - data[i - CHANNELS]) for i in range(CHANNELS, n))
    return across, inside


def render(piece, out_dir, work, serial):
    mid = work / f"{piece.name}.mid"
    midi.write(mid, piece.tracks())
    raw_wav = work / f"{piece.name}.render.wav"
    run("fluidsynth", "-q", "-n", "-i", "-g", SYNTH_GAIN, "-r", RATE, "-R", "1", "-C", "1",
        "-o", "synth.cpu-cores=1", "-T", "wav", "-O", "float", "-F", raw_wav, SOUND_FONT, mid)
    looped = fold_tail(read_f32(raw_wav), piece.loop_frames(RATE))
    folded = work / f"{piece.name}.f32"
    folded.write_bytes(looped.tobytes())
    wav = work / f"{piece.name}.wav"
    # -R: sox's dither noise repeats from run to run.
    run("sox", "-R", "-t", "f32", "-r", RATE, "-c", CHANNELS, folded, "-b", "16", wav, "gain", "-n", PEAK_DB)
    target = out_dir / f"{piece.name}.ogg"
    run("oggenc", "-Q", "-q", QUALITY, "-s", serial, "--resample", RATE, "-o", target, wav)
    return target, measure(target)


def measure(ogg):
    """Figures of the decoded file, as the game will hear it."""
    decoded = read_f32(ogg)
    across, inside = join_jump(decoded)
    peak = max(abs(v) for v in decoded)
    rms = (sum(v * v for v in decoded) / len(decoded)) ** 0.5
    return {"seconds": round(len(decoded) / CHANNELS / RATE, 3), "rate": RATE, "channels": CHANNELS,
            "peak": round(peak, 4), "rms": round(rms, 4), "joinStep": round(across, 4),
            "largestStep": round(inside, 4)}


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=str(root / "content" / "Sounds"))
    parser.add_argument("--only", help="render one piece by clip name")
    parser.add_argument("--keep", help="keep the MIDI and WAV files in this folder")
    args = parser.parse_args()
    ensure_tools()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    figures_file = out / "music.json"
    figures = json.loads(figures_file.read_text()) if figures_file.exists() else {}
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(args.keep or tmp)
        work.mkdir(parents=True, exist_ok=True)
        for make in songs.PIECES:
            piece = make()
            if args.only and piece.name != args.only:
                continue
            serial = zlib.crc32(piece.name.encode()) & 0x7FFFFFFF
            target, f = render(piece, out, work, serial)
            figures[piece.name] = dict(f, bars=piece.bars, bpm=piece.bpm, bytes=target.stat().st_size)
            print(f"{piece.name}: {piece.bars} bars at {piece.bpm} bpm, {f['seconds']:.2f} s, peak {f['peak']}, "
                  f"rms {f['rms']}, {target.stat().st_size / 1024:.0f} KiB; join step {f['joinStep']} "
                  f"(largest inside {f['largestStep']})")
    figures_file.write_text(json.dumps(dict(sorted(figures.items())), indent=2) + "\n")


if __name__ == "__main__":
    main()
