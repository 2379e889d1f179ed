/* Draws SVG files to PNG through SDL2_image, the reader the game itself uses, so that a check
   by eye sees what the game will show.

       svg_to_png WIDTH IN.svg OUT.png [WIDTH IN.svg OUT.png ...]

   WIDTH is the width in pixels; the height keeps the picture's shape. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

static int Render(int width, const char* in, const char* out) {
  SDL_RWops* source = SDL_RWFromFile(in, "rb");
  if (!source) {
    fprintf(stderr, "%s: %s\n", in, SDL_GetError());
    return 1;
  }
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(source, width, 0);
  SDL_RWclose(source);
  if (!picture) {
    fprintf(stderr, "%s: %s\n", in, IMG_GetError());
    return 1;
  }
  const int failed = IMG_SavePNG(picture, out) != 0;
  if (failed) fprintf(stderr, "%s: %s\n", out, IMG_GetError());
  SDL_FreeSurface(picture);
  return failed;
}

int main(int argc, char** argv) {
  if (argc < 4 || (argc - 1) % 3 != 0) {
    fprintf(stderr, "usage: %s WIDTH IN.svg OUT.png [...]\n", argv[0]);
    return 2;
  }
  int failures = 0;
  for (int i = 1; i + 2 < argc; i += 3) failures += Render(atoi(argv[i]), argv[i + 1], argv[i + 2]);
  return failures ? 1 : 0;
}
