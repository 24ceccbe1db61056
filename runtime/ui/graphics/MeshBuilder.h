#pragma once
// The vertex mesh a graphic builds, and the builder that mesh effects read and rewrite before
// the mesh is drawn.
//
// A graphic adds vertices and triangles (a quad is 4 vertices and 2 triangles: 0-1-2, 2-3-0).
// A mesh effect may read the vertex list as it is, or as a triangle stream (three vertices per
// triangle, so 6 per quad), clear the builder and add a triangle stream back.
#include <array>
#include <vector>

#include "runtime/core/Vector.h"
#include "runtime/render/Color.h"

namespace runtime {

struct UIVertex {
    Vec3 position;
    Vec3 normal{0.0f, 0.0f, -1.0f};
    std::array<float, 4> tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color color = Color::white();
    Vec2 uv0, uv1, uv2, uv3;

    static UIVertex make(Vec3 position, Color color, Vec2 uv0) {
        UIVertex v;
        v.position = position;
        v.color = color;
        v.uv0 = uv0;
        return v;
    }
};

class Texture;

// What the renderer draws: vertices in the graphic's local space and triangles.
struct Mesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

class MeshBuilder {
public:
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int indexCount() const { return static_cast<int>(indices_.size()); }
    void clear() {
        vertices_.clear();
        indices_.clear();
    }

    void addVertex(const UIVertex& v) { vertices_.push_back(v); }
    void addVertex(Vec3 position, Color color, Vec2 uv0) { vertices_.push_back(UIVertex::make(position, color, uv0)); }
    void addTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    // Corners in order around the quad (for an upright quad: lower-left, upper-left,
    // upper-right, lower-right).
    void addQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d);

    // Out-of-range indices read a default vertex and writes to them are ignored.
    UIVertex vertex(int index) const;
    void setVertex(int index, const UIVertex& v);
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    std::vector<UIVertex>& vertices() { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    // Every triangle's three vertices in order (indices pointing outside are skipped).
    void getTriangleStream(std::vector<UIVertex>& out) const;
    // Appends the stream as triangles of three consecutive vertices; a trailing group of one
    // or two vertices is kept as vertices without a triangle.
    void addTriangleStream(const std::vector<UIVertex>& stream);

    void fillMesh(Mesh& mesh) const {
        mesh.vertices = vertices_;
        mesh.indices = indices_;
    }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace runtime
