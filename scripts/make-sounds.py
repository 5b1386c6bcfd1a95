#!/usr/bin/env python3
"""Writes the game's sound effects to assets/sounds/ (16-bit mono WAV, 22050 Hz) with their clip files.

Each sound is a few lines of synthesis: tones with pitch sweeps, shaped noise, short envelopes. The noise is
seeded, so running the script again writes the same bytes. Run from anywhere: python3 scripts/make-sounds.py
"""
import json
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
SOUNDS = Path(__file__).resolve().parent.parent / "assets" / "sounds"


def envelope(t, length, attack=0.005):
    """A quick rise, then an exponential fall that reaches silence at the end."""
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    fall = math.exp(-5.0 * t / length) * (1.0 - t / length)
    return rise * fall


def sweep(start_hz, end_hz, length, shape="sine"):
    """A tone whose pitch glides from start_hz to end_hz."""
    phase = 0.0
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        hz = start_hz + (end_hz - start_hz) * t / length
        phase += 2 * math.pi * hz / RATE
        value = math.sin(phase) if shape == "sine" else (1.0 if math.sin(phase) >= 0 else -1.0) * 0.5
        out.append(value * envelope(t, length))
    return out


def noise(length, seed, smooth):
    """Seeded white noise through a one-pole low-pass (smooth near 1 is darker)."""
    rng = random.Random(seed)
    value = 0.0
    out = []
    for i in range(int(length * RATE)):
        value = smooth * value + (1 - smooth) * rng.uniform(-1, 1)
        out.append(value * envelope(i / RATE, length, 0.002) * (3 if smooth > 0.5 else 1))
    return out


def mix(*parts):
    length = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(length)]


def notes(pitches, each, shape="sine"):
    out = []
    for hz in pitches:
        out += sweep(hz, hz, each, shape)
    return out


SOUND_MAKERS = {
    "shot": lambda: mix(noise(0.09, 1, 0.2), sweep(900, 300, 0.09, "square")),
    "hit": lambda: mix(noise(0.12, 2, 0.7), sweep(220, 90, 0.12)),
    "join": lambda: mix(noise(0.35, 3, 0.85), sweep(400, 900, 0.25)),
    "raft_defeated": lambda: mix(noise(0.6, 4, 0.9), sweep(300, 60, 0.6, "square")),
    "win": lambda: notes([523.25, 659.25, 783.99, 1046.5], 0.16),
    "lose": lambda: notes([392.0, 311.13, 246.94], 0.25, "square"),
    "coin": lambda: notes([987.77, 1318.5], 0.07),
}


def write(name, samples):
    peak = max(abs(s) for s in samples) or 1.0
    frames = b"".join(struct.pack("<h", int(s / peak * 0.8 * 32767)) for s in samples)
    with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    clip = {"type": "AudioClip", "file": f"sounds/{name}.wav"}
    (SOUNDS / f"{name}.clip.json").write_text(json.dumps(clip, indent=1) + "\n")


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    for name, make in SOUND_MAKERS.items():
        write(name, make())
        print(f"sounds/{name}.wav")


if __name__ == "__main__":
    main()
