#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace fornelo {

/// The renderer's name for a texture. Names are not used again.
enum class TextureId : std::uint64_t { none = 0 };

enum class Blend {
    normal,
    erase,    ///< Takes away what lies beneath, as far as the source is opaque.
    replace,  ///< What `normal` comes to for an opaque source, but cheaper.
};

/// A corner of a triangle, in pixels of the target.
struct Vertex {
    float x;
    float y;
    Pixel color;
    float u;
    float v;

    bool operator==(const Vertex&) const = default;
};

/// A run of triangles that one draw call can take.
struct Batch {
    TextureId texture;
    Blend blend;
    Box clip;
    Box bounds;  ///< Of what it draws inside the clip.
    std::size_t first_vertex;
    std::size_t vertex_count;

    bool operator==(const Batch&) const = default;
};

/// One picture, as triangles from back to front.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    bool covers_target = false;  ///< Nothing of the cleared target would show.

    bool operator==(const DrawList&) const = default;
};

}  // namespace fornelo
