#!/usr/bin/env bash
# Remakes the pictures in docs/ that show the cast and the effects as the game draws them:
#
#   tools/model_sheet/sheets/make_sheets.sh BUILD [expressions|outfits|effects ...]
#
# BUILD is a build folder holding model_sheet (build/debug); with no sheet named, all three.
#   docs/cast_expressions.png  every feeling of the face on each character, blink, blindfold
#   docs/cast_outfits.png      the girl in each outfit, the boy in his, the hot and cream looks
#   docs/effects_sheet.png     each effect beside a prop, at the kitchen camera's distance
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../../.." && pwd)"
BUILD="$(cd "${1:?usage: make_sheets.sh BUILD [expressions|outfits|effects ...]}" && pwd)"
shift
SHEET=("$BUILD/model_sheet")
export SDL_VIDEODRIVER=offscreen

# The feelings the games ask of a face, in the sheet's order.
FEELINGS=(Blink Laugh Smile Sad Cry Disgusted Spicy Sour Surprised Angry Kiss Sleep Mischief Talk)

# One cell a feeling of a character; Spicy wears the hot head as the game swaps it in.
faces_of() {
  local who="$1" cells=() feeling
  cells+=("models/cast/$who.glb" --label "$who")
  for feeling in "${FEELINGS[@]}"; do
    cells+=("models/cast/$who.glb" --morph "$feeling=1" --label "$feeling")
    if [ "$feeling" = Spicy ]; then
      cells+=(--texture "Body=models/cast/${who}_head_hot.png")
    fi
  done
  printf '%s\n' "${cells[@]}"
}

expressions() {
  local cells=()
  mapfile -t girl < <(faces_of girl)
  mapfile -t boy < <(faces_of boy)
  mapfile -t father < <(faces_of father)
  cells+=("${girl[@]}" models/cast/girl.glb --clip blind_idle --show Blindfold --label "blindfold")
  cells+=("${boy[@]}" models/cast/boy.glb --clip blind_idle --show Blindfold --label "blindfold")
  cells+=("${father[@]}")
  "${SHEET[@]}" --size 1440x2304 --columns 8 --clip idle --at 0.6 --hide Outfit_ \
    --hide Blindfold --show Outfit_0 --show Outfit_201 --frame Face \
    "$ROOT/docs/cast_expressions.png" "${cells[@]}"
}

outfits() {
  local cells=() id
  for id in $(seq 0 11); do
    cells+=(models/cast/girl.glb --show "Outfit_$id" --label "girl $id")
  done
  cells+=(models/cast/boy.glb --show Outfit_201 --label "boy 201")
  cells+=(models/cast/girl.glb --show Outfit_0 --morph Spicy=1
          --texture Body=models/cast/girl_head_hot.png --label "girl hot")
  cells+=(models/cast/boy.glb --show Outfit_201 --morph Spicy=1
          --texture Body=models/cast/boy_head_hot.png --label "boy hot")
  cells+=(models/cast/boy.glb --show Outfit_201 --morph Disgusted=1
          --texture Body=models/cast/boy_head_icecream.png --label "boy ice cream")
  "${SHEET[@]}" --size 1080x1440 --columns 6 --clip idle --at 0.6 --hide Outfit_ \
    --hide Blindfold "$ROOT/docs/cast_outfits.png" "${cells[@]}"
}

# The food effects float over a prop as the fruit plays them; the sick sparkle and the fire
# leave a character's mouth, ears and crown. The kitchen camera is about this far from them.
KITCHEN_DISTANCE=2.5
effects() {
  "${SHEET[@]}" --size 1080x2160 --columns 2 --distance "$KITCHEN_DISTANCE" \
    --hide Outfit_ --hide Blindfold --show Outfit_0 --show Outfit_201 \
    "$ROOT/docs/effects_sheet.png" \
    models/props/strawberry.glb --effect Heart --label "good: hearts" \
    models/props/lemon.glb --effect Sour --label "sour: sparkles" \
    models/props/chili.glb --effect Hot --label "spicy: fire" \
    models/props/sock.glb --effect Smoke --label "bad: stink" \
    models/cast/girl.glb --clip react_very_bad --at 0.6 --frame Body --distance 5 \
    --effect Vomit@Mouth \
    --label "sick" \
    models/cast/boy.glb --clip react_spicy --at 1.4 --frame Body --distance 5 \
    --effect Spicy@EarLeft \
    --effect Spicy@EarRight --effect Spicy@HeadTop --morph Spicy=1 \
    --texture Body=models/cast/boy_head_hot.png --label "spicy drink"
}

SHEETS=("$@")
[ ${#SHEETS[@]} -gt 0 ] || SHEETS=(expressions outfits effects)
for sheet in "${SHEETS[@]}"; do
  case "$sheet" in
    expressions | outfits | effects) "$sheet" ;;
    *) echo "make_sheets.sh: no sheet named $sheet" >&2; exit 2 ;;
  esac
done
