/*
 * Reads both renderers' pictures into surfaces and counts the pixels whose four bytes differ.
 */
#include "tests/support/PictureCompare.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace testsupport {

int DifferingPixels(const runtime::Renderer& a, const runtime::Renderer& b) {
    SDL_Surface* pa = a.readPixels();
    SDL_Surface* pb = b.readPixels();
    // -1 stands for a missing picture or unequal sizes, and also keeps the loop below from
    // touching the surfaces.
    int n = (pa && pb && pa->w == pb->w && pa->h == pb->h) ? 0 : -1;
    for (int y = 0; n >= 0 && y < pa->h; ++y)
        for (int x = 0; x < pa->w; ++x)
            if (std::memcmp(static_cast<char*>(pa->pixels) + y * pa->pitch + x * 4,
                            static_cast<char*>(pb->pixels) + y * pb->pitch + x * 4, 4) != 0)
                ++n;
    SDL_FreeSurface(pa);
    SDL_FreeSurface(pb);
    return n;
}

}  // namespace testsupport
