/*
 * Turns road pieces into scene objects, grouped into chunks that share a material and an occludee.
 * For each chunk, five sub-objects are created, pieces are added until one belongs elsewhere or
 * the limit is reached, and then the gathered geometry becomes meshes for the road and its two
 * sides. Walls are separate instances under their own holders, which a MeshCombiner merges when it
 * starts. The pieces and their slabs run in parallel, so one index serves both.
 */
#include "track/meshes/road_builder.h"

#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "track/meshes/mesh_combiner.h"
#include "track/meshes/road_slab.h"
#include "track/occlusion/occlusion_manager.h"
#include "track/occlusion/track_occludee_proto.h"

namespace Brimvale {
namespace {

using Engine::GameObject;
using Engine::Vec3;

constexpr std::size_t kMaxPiecesPerChunk = 100;
constexpr std::array kSubObjects = {RoadSubObject::RoadPiece, RoadSubObject::LeftSide, RoadSubObject::RightSide,
                                    RoadSubObject::LeftWalls, RoadSubObject::RightWalls};
const Vec3 kWallOffset(0.0f, 1.0f, 0.0f);

// What is gathered for one chunk before its meshes are made. The corner sum is in double
// precision, as it adds up many world positions.
struct Chunk {
    OccludeeGUID Occludee;
    int Material = 0;
    std::array<GameObject*, kSubObjects.size()> Objects{};
    RoadChunkMeshes Meshes;
    glm::dvec3 CornerSum{0.0};

    // Relies on the enum's values counting up from 1 in the order of kSubObjects.
    GameObject& operator[](RoadSubObject kind) const { return *Objects[static_cast<std::size_t>(kind) - 1]; }
};

void ShowMesh(GameObject& object, RoadMeshBuilder& builder, Vec3 pivot, std::shared_ptr<Engine::Material> material) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->Name = object.Name + " Mesh";
    // The vertices move back by the pivot and the object moves forward by it, so the road stays in
    // place: with a pivot at x 100, a vertex at 101 is stored as 1.
    builder.Translate(-pivot);
    builder.ApplyToMesh(*mesh);
    object.SetPosition(pivot);
    Engine::MeshRenderer::AddTo(object, std::move(mesh), std::move(material));
}

void CombineWalls(GameObject& holder, std::shared_ptr<Engine::Mesh> wallMesh) {
    // A holder without walls gets no combiner, which would otherwise give it an empty mesh.
    if (holder.Children().empty()) return;
    auto& combiner = holder.AddComponent<MeshCombiner>();
    if (wallMesh) combiner.SupportedMeshes = {std::move(wallMesh)};
}

class RoadBuilder {
public:
    RoadBuilder(std::span<const RoadPiece> pieces, const RoadLook& look)
        : pieces(pieces), look(look), slabs(MakeRoadSlabs(pieces)) {}

    RoadObjects Build() && {
        result.roadPiecesRootGO = &GameObject::Create("Road");
        // Each chunk accepts at least its first piece, so start moves on every time and the loop
        // ends.
        for (std::size_t start = 0; start < pieces.size();) start = BuildChunk(start);
        return std::move(result);
    }

private:
    int MaterialOf(const RoadPiece& piece) const {
        // Chunks are compared by this resolved index, so pieces with different MaterialIndex
        // values can share one if the library maps them to the same material.
        return look.RoadMaterialLibrary.GetRoadPieceMaterial(piece.MaterialIndex);
    }

    /// Returns the index of the first piece that the chunk leaves to the next.
    std::size_t BuildChunk(std::size_t start) {
        Chunk chunk = CreateChunk(pieces[start]);
        // A run of 250 pieces with nothing else to split it gives chunks of 100, 100 and 50.
        const std::size_t limit = std::min(pieces.size(), start + kMaxPiecesPerChunk);
        std::size_t index = start;
        while (index < limit && TryAddPiece(chunk, index, index == start)) ++index;
        FinishChunk(chunk);
        return index;
    }

    Chunk CreateChunk(const RoadPiece& first) {
        Chunk chunk{first.OccludeeGUID, MaterialOf(first)};
        // Finished chunks are counted in roadPieceGOs, so the five objects of a chunk share one
        // number, starting at 0.
        const std::string number = std::to_string(result.roadPieceGOs.size());
        for (std::size_t i = 0; i < kSubObjects.size(); ++i) {
            chunk.Objects[i] =
                &GameObject::Create(std::string(Engine::EnumName(kSubObjects[i])) + number, result.roadPiecesRootGO);
        }
        // The exchange stores the new occludee and compares the old one: chunks with occludees A,
        // A, B are numbered 1, 2, 1. This must run before SetUpOccludees, which reads the number.
        duplicationOrderNum =
            std::exchange(previousOccludee, chunk.Occludee) == chunk.Occludee ? duplicationOrderNum + 1 : 1;
        if (!chunk.Occludee.IsNone()) SetUpOccludees(chunk);
        return chunk;
    }

    void SetUpOccludees(const Chunk& chunk) const {
        const TrackOccludeeProto* prototype = OcclusionManager::FindOccludeeProto(chunk.Occludee);
        if (!prototype)
            Engine::Log::Error("Track occludee prototype for GUID " + chunk.Occludee.ToString() + " was not found.");
        for (const RoadSubObject kind : kSubObjects) {
            auto& occludee = chunk[kind].AddComponent<OccludeeObject>();
            occludee.GUID = chunk.Occludee;
            // The shift binds tighter than the bitwise or, so the kind keeps the low bits and the
            // chunk's order number goes above them. This tells apart the chunks that share a GUID.
            occludee.ProxyObjectToProtoSubObject = static_cast<int>(kind) | duplicationOrderNum
                                                                                << OccludeeObject::kDuplicationShift;
            occludee.OriginallyVisible = true;
            if (prototype) occludee.OccludedInAreaIdMask = prototype->GetProtoOccludedInAreaIdMask(kind);
        }
    }

    /// Returns false when the piece belongs to the next chunk. A chunk never refuses its first piece.
    bool TryAddPiece(Chunk& chunk, std::size_t index, bool isFirst) {
        const RoadPiece& piece = pieces[index];
        const RoadSlab& slab = slabs[index];
        const RoadPiece* prev = piece.ConnectToPrev && index > 0 ? &pieces[index - 1] : nullptr;
        // Without a following piece, next is the piece itself, so the material comparison for the
        // end cap below finds no change.
        const RoadPiece& next = piece.ConnectToNext && index + 1 < pieces.size() ? pieces[index + 1] : piece;
        const bool isVisible = !piece.InvisibleTrack;
        if (piece.OccludeeGUID != chunk.Occludee) return false;

        if (isVisible || MaterialOf(prev ? *prev : piece) != chunk.Material)
            chunk.Meshes.AddStartCaps(slab, piece, prev);
        if (!isFirst && (MaterialOf(piece) != chunk.Material || !next.ConnectToPrev)) return false;

        if (isVisible) AddSurface(chunk, slab, piece);
        // The end shows where the road breaks off or its continuation is invisible; a change of
        // material also gets a cap.
        const bool isEndExposed = isVisible && (!piece.ConnectToNext || next.InvisibleTrack);
        if (isEndExposed || MaterialOf(next) != chunk.Material) chunk.Meshes.AddEndCaps(slab, piece);
        // Walls do not depend on isVisible: an invisible piece still gets those that its flags ask
        // for.
        AddWalls(chunk, slab, piece);
        return true;
    }

    static void AddSurface(Chunk& chunk, const RoadSlab& slab, const RoadPiece& piece) {
        chunk.Meshes.AddSurface(slab, piece);
        for (const RoadSlab::Edge& edge : {slab.Start, slab.End}) {
            for (const Vec3 corner : {edge.Left, edge.Right})
                chunk.CornerSum += glm::dvec3(corner) + glm::dvec3(edge.Below(corner));
        }
    }

    void AddWalls(const Chunk& chunk, const RoadSlab& slab, const RoadPiece& piece) {
        using RoadDirectionCalculator::CalculateWallOffset;
        const auto& [start, end] = slab;
        const float along = piece.NormalizedDistanceWithinTrackPiece;
        if (piece.HasLeftWall) {
            const float offset = CalculateWallOffset(piece.LeftWallDirection, piece.LeftGravelWidth, along);
            AddWall(*look.leftWallTemplate, chunk[RoadSubObject::LeftWalls], start.BeyondLeft(offset),
                    end.Left - start.Left);
        }
        if (piece.HasRightWall) {
            const float offset = CalculateWallOffset(piece.RightWallDirection, piece.RightGravelWidth, along);
            AddWall(*look.rightWallTemplate, chunk[RoadSubObject::RightWalls], start.BeyondRight(offset),
                    end.Right - start.Right);
        }
    }

    void AddWall(const GameObject& wallTemplate, GameObject& holder, Vec3 foot, Vec3 direction) {
        // Applied before the look rotation, this quarter turn brings the template's x axis onto
        // forward, so that walls modelled along x run along the road's edge.
        static const Engine::Quat kXOntoForward = Engine::AngleAxis(-90.0f, Engine::kUp);
        GameObject& wall = Engine::Instantiate(wallTemplate, &holder);
        wall.SetPosition(foot + kWallOffset);
        wall.SetRotation(Engine::LookRotation(direction) * kXOntoForward);
        result.wallGOs.emplace_back(&wall);
    }

    void FinishChunk(Chunk& chunk) {
        // Divided by the vertex count rather than by the number of corners, so not the centre. Any pivot will do.
        const int vertexCount = chunk.Meshes.Road.VertexCount();
        // A chunk of invisible pieces may have no vertices, and then takes the origin instead of
        // dividing by zero. The road and both sides share the pivot.
        const Vec3 pivot = vertexCount > 0 ? Vec3(chunk.CornerSum / static_cast<double>(vertexCount)) : Vec3(0.0f);
        const MaterialEntry& entry = look.RoadMaterialLibrary.Materials.at(chunk.Material);
        ShowMesh(chunk[RoadSubObject::RoadPiece], chunk.Meshes.Road, pivot, entry.Road);
        ShowMesh(chunk[RoadSubObject::LeftSide], chunk.Meshes.Left, pivot, entry.LeftSide);
        ShowMesh(chunk[RoadSubObject::RightSide], chunk.Meshes.Right, pivot, entry.RightSide);
        // A wall mesh of the material's own takes precedence over the general one of the look.
        CombineWalls(chunk[RoadSubObject::LeftWalls], entry.LeftWallMesh ? entry.LeftWallMesh : look.leftWallMesh);
        CombineWalls(chunk[RoadSubObject::RightWalls], entry.RightWallMesh ? entry.RightWallMesh : look.rightWallMesh);
        result.roadPieceGOs.emplace_back(&chunk[RoadSubObject::RoadPiece]);
    }

    std::span<const RoadPiece> pieces;
    // Held by reference, as the pieces are by span, so both must outlive the builder.
    const RoadLook& look;
    std::vector<RoadSlab> slabs;
    RoadObjects result;
    OccludeeGUID previousOccludee;
    int duplicationOrderNum = 0;  ///< Counts the consecutive chunks of one track piece.
};

}  // namespace

RoadObjects BuildRoadPieces(std::span<const RoadPiece> pieces, const RoadLook& look) {
    // Refreshed first, because the builder looks up a prototype for each chunk that has an
    // occludee.
    OcclusionManager::UpdateOccludeeProtoLists();
    return RoadBuilder(pieces, look).Build();
}

}  // namespace Brimvale
