#pragma once
// The window icon as ready pixels (premultiplied ARGB, one unsigned int a
// pixel, rows top to bottom) at a few sizes, made from razivuvudu.png by the
// build (tools/RawIcon.cpp).

namespace resource {

struct IconPixels {
    int side = 0;
    const unsigned int* pixels = nullptr;
};

extern const IconPixels kWindowIcons[];
extern const int kWindowIconCount;

}  // namespace resource
