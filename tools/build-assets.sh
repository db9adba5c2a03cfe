#!/usr/bin/env bash
# Rebuild every cooked art and sound asset from its sources.
#   tools/build-assets.sh           rebuild in place (assets/sprites, assets/scenes/tilesets, assets/audio)
#   tools/build-assets.sh --check   rebuild into a temporary folder and compare byte for byte
#   tools/build-assets.sh --art | --audio   only one half
# Needs: python3, rsvg-convert (librsvg2-bin), sox with Ogg Vorbis (libsox-fmt-all), espeak-ng,
# fluidsynth and the General MIDI sound font (fluid-soundfont-gm).
set -euo pipefail
export PYTHONDONTWRITEBYTECODE=1 LC_ALL=C
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

check=0 art=1 audio=1
for a in "$@"; do
  case "$a" in
    --check) check=1 ;;
    --art) audio=0 ;;
    --audio) art=0 ;;
    *) echo "usage: $0 [--check] [--art|--audio]" >&2; exit 2 ;;
  esac
done

for tool in python3 rsvg-convert sox espeak-ng fluidsynth; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 2; }
done

if [ "$check" = 1 ]; then
  out="$(mktemp -d)"
  trap 'rm -rf "$out"' EXIT
else
  out="$root"
fi

if [ "$art" = 1 ]; then
  svg="$out/tools/art/svg"
  python3 tools/art/make_svgs.py --out "$svg"
  python3 tools/art/pack_atlases.py --src "$svg" --out "$out/assets/sprites" \
    --tilesets "$out/assets/scenes/tilesets"
  if [ "$check" = 0 ]; then
    python3 tools/art/list_names.py assets > docs/asset-names.md
  fi
fi
if [ "$audio" = 1 ]; then
  rm -rf "$out/assets/audio/sfx" "$out/assets/audio/voice" "$out/assets/audio/music"
  python3 tools/audio/synth.py tools/audio/sfx.txt --out "$out/assets/audio/sfx"
  python3 tools/audio/voices.py tools/audio/voices.txt --out "$out/assets/audio/voice"
  python3 tools/audio/music.py tools/audio/music/*.txt --out "$out/assets/audio/music"
  if [ "$check" = 0 ]; then
    python3 tools/audio/report.py assets/audio > docs/audio-report.md
  fi
fi

if [ "$check" = 1 ]; then
  status=0
  dirs=()
  [ "$art" = 1 ] && dirs+=(tools/art/svg assets/sprites assets/scenes/tilesets)
  [ "$audio" = 1 ] && dirs+=(assets/audio/sfx assets/audio/voice assets/audio/music)
  for d in "${dirs[@]}"; do
    if diff -r -q "$root/$d" "$out/$d"; then
      echo "same: $d"
    else
      echo "DIFFERS: $d" >&2
      status=1
    fi
  done
  exit $status
fi
