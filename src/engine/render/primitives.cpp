/*
 * Builds a sphere, a cube and a plane out of quads and hands out one shared mesh of each. The
 * sphere samples directions on a grid of rings and segments, while the cube and the plane are made
 * of squares from AddSquare. Each mesh is built on the first call for it and kept in a local
 * static, which C++ initialises only once even when threads race.
 */
#include "engine/render/primitives.h"

#include "engine/render/lighting.h"

namespace Engine::Primitives {
namespace {

constexpr int kSphereSegments = 16;
constexpr int kSphereRings = 8;

MeshData BuildSphere() {
    const auto vertex = [](int segment, int ring) {
        const Vec2 uv = Vec2(segment, ring) / Vec2(kSphereSegments, kSphereRings);
        // Ring 0 is the upper pole and the last ring the lower one, where quads narrow to
        // triangles. The first and last segments meet in the same place but keep a u of 0 and 1,
        // so the texture does not run backwards across the seam.
        const Vec3 direction = SkyDirection(-360 * uv.x, 90 - 180 * uv.y);
        return MeshVertex{direction * 0.5f, direction, uv};
    };
    MeshData sphere;
    for (int ring = 0; ring < kSphereRings; ++ring) {
        for (int segment = 0; segment < kSphereSegments; ++segment) {
            sphere.AddQuad(vertex(segment, ring), vertex(segment + 1, ring), vertex(segment + 1, ring + 1),
                           vertex(segment, ring + 1));
        }
    }
    return sphere;
}

void AddSquare(MeshData& mesh, Vec3 center, Vec3 normal, Vec3 up) {
    // `normal` and `up` must be unit vectors at right angles, or the square comes out distorted.
    const Vec3 right = glm::cross(normal, up);
    const auto vertex = [&](float u, float v) {
        return MeshVertex{center + right * (u - 0.5f) + up * (0.5f - v), normal, {u, v}};
    };
    mesh.AddQuad(vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1));
}

MeshData BuildCube() {
    MeshData cube;
    for (const Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
        // An `up` along the axis would make the cross product zero and flatten the face, so the Y
        // faces use +Z.
        const Vec3 up = axis.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        AddSquare(cube, axis * 0.5f, axis, up);
        AddSquare(cube, -axis * 0.5f, -axis, up);
    }
    return cube;
}

MeshData BuildPlane() {
    MeshData plane;
    AddSquare(plane, Vec3(0), {0, 1, 0}, {0, 0, 1});
    return plane;
}

}  // namespace

const std::shared_ptr<Mesh>& Sphere() {
    static const auto mesh = std::make_shared<Mesh>(BuildSphere(), "Sphere");
    return mesh;
}

const std::shared_ptr<Mesh>& Cube() {
    static const auto mesh = std::make_shared<Mesh>(BuildCube(), "Cube");
    return mesh;
}

const std::shared_ptr<Mesh>& Plane() {
    static const auto mesh = std::make_shared<Mesh>(BuildPlane(), "Plane");
    return mesh;
}

}  // namespace Engine::Primitives
