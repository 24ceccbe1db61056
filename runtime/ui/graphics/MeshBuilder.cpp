/*
 * Turns quads and triangle streams into indexed vertices and back; both adders only append, so an
 * effect replacing a mesh reads the stream out and clears the builder before adding it back.
 */
#include "runtime/ui/graphics/MeshBuilder.h"

namespace runtime {

void MeshBuilder::addQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d) {
    // Taken before the corners go in: with 4 vertices already present, the triangles become 4-5-6
    // and 6-7-4.
    int base = vertexCount();
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    vertices_.push_back(d);
    addTriangle(base, base + 1, base + 2);
    addTriangle(base + 2, base + 3, base);
}

UIVertex MeshBuilder::vertex(int index) const {
    if (index < 0 || index >= vertexCount()) return {};
    return vertices_[static_cast<std::size_t>(index)];
}

void MeshBuilder::setVertex(int index, const UIVertex& v) {
    if (index < 0 || index >= vertexCount()) return;
    vertices_[static_cast<std::size_t>(index)] = v;
}

void MeshBuilder::getTriangleStream(std::vector<UIVertex>& out) const {
    out.clear();
    out.reserve(indices_.size());
    const int n = vertexCount();
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        int a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        // One bad index drops the whole triangle, so the output stays in groups of three.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        out.push_back(vertices_[a]);
        out.push_back(vertices_[b]);
        out.push_back(vertices_[c]);
    }
}

void MeshBuilder::addTriangleStream(const std::vector<UIVertex>& stream) {
    int base = vertexCount();
    // The stream must not be this builder's own vertex list, since a vector cannot insert a range
    // of itself.
    vertices_.insert(vertices_.end(), stream.begin(), stream.end());
    for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
        int k = base + static_cast<int>(i);
        addTriangle(k, k + 1, k + 2);
    }
}

}  // namespace runtime
