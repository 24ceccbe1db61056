#pragma once
// Pixel-for-pixel comparison of two offscreen pictures of the same size.
#include "runtime/render/Renderer.h"

namespace testsupport {

// How many pixels of the two pictures differ; -1 when they cannot be read or differ in size.
int DifferingPixels(const runtime::Renderer& a, const runtime::Renderer& b);

}  // namespace testsupport
