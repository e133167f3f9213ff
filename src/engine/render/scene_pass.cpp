/*
 * Draws a queue in a fixed order: opaque items, the sky, decals, then blended items. SetView first
 * gives both shader programs the camera and light, and DrawOne then sends each item's own values
 * and issues its draw call. `current` and `isUpsideDown` carry state from SetView to the draws, so
 * it has to run before them.
 */
#include "engine/render/scene_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/normal_matrix.h"
#include "engine/render/sky.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// The two arrays hold `ViewUniforms` and `ItemUniforms`, so that each is set with a single call.
constexpr const char* kVertexShader = R"(
uniform vec4 view[11];
uniform vec4 item[12];
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normalIn;
layout(location = 2) in vec2 uvIn;
layout(location = 3) in vec4 tintIn;
out vec4 tint;
out float fog;
#ifdef TEXTURED
out vec2 uv;
#endif
void main() {
    mat4 worldToClip = mat4(view[0], view[1], view[2], view[3]);
    vec3 eye = view[4].xyz, sunDirection = view[5].xyz, sunColor = view[6].rgb;
    vec3 skyLight = view[7].rgb, groundLight = view[8].rgb, reflection = view[9].rgb;
    vec4 fogPlane = view[10];
    vec4 materialTint = item[7], uvTransform = item[10];
    vec3 emission = item[8].rgb, rim = item[9].rgb;
    float gloss = item[8].a, isLit = item[11].x, isFogged = item[11].y, covers = item[11].z, isSky = item[11].w;

    vec4 world = mat4(item[0], item[1], item[2], item[3]) * vec4(position, 1.0);
    vec3 normal = mat3(item[4].xyz, item[5].xyz, item[6].xyz) * normalIn;
    normal *= inversesqrt(dot(normal, normal) + 1e-20);
    float hasNormal = dot(normal, normal);
    vec3 toEye = normalize(eye - world.xyz);
    float grazing = (1.0 - abs(dot(normal, toEye))) * hasNormal;

    vec3 light = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) + sunColor * max(dot(normal, sunDirection), 0.0);
    float highlight = max(dot(normal, normalize(toEye + sunDirection)), 0.0);
    highlight *= highlight; highlight *= highlight; highlight *= highlight; highlight *= highlight;
    vec4 base = tintIn * materialTint;
    vec3 color = base.rgb * mix(vec3(1.0), light, isLit * hasNormal);
    color = mix(color, reflection, gloss * 0.4 * grazing * grazing * grazing) + sunColor * (gloss * highlight);
    color += emission + rim * (grazing * grazing);

    tint = vec4(min(color, 1.5) * base.a, base.a * covers);
    fog = dot(fogPlane, world) * isFogged;
#ifdef TEXTURED
    uv = uvIn * uvTransform.xy + uvTransform.zw;
#endif
    gl_Position = worldToClip * world;
    gl_Position.z = mix(gl_Position.z, gl_Position.w * 0.9999995, isSky);
})";

// Fog is linear in depth, so it interpolates exactly across the largest triangle and only the clamp is left.
constexpr const char* kFragmentShader = R"(
uniform vec3 fogColor;
in vec4 tint;
in float fog;
out vec4 color;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 uv;
#endif
void main() {
    color = tint;
#ifdef TEXTURED
    color *= texture(picture, uv, -1.0);
#endif
    color.rgb = mix(color.rgb, fogColor * color.a, clamp(fog, 0.0, 1.0));
})";

// Negative offsets pull decals towards the camera in the depth test, so that they win against the
// surface they lie on.
constexpr float kDecalSlopeBias = -2;
constexpr float kDecalDepthBias = -8;
constexpr float kSkyRadius = 100;
// UniformsOf recognises the sky by the address of this object, so a copy with the same values
// would be drawn at its real depth.
const Material kSkyMaterial{.Lit = false, .Fog = false};

// Sent as raw floats, so the layout must match `view`: the matrix fills elements 0 to 3 and the
// seven vectors fill 4 to 10.
struct ViewUniforms {
    Mat4 WorldToClip;
    Vec4 Eye;
    Vec4 SunDirection;
    Vec4 SunColor;
    Vec4 SkyLight;
    Vec4 GroundLight;
    Vec4 Reflection;
    Vec4 FogPlane;
};

// The layout of `item`: four vectors of transform, three of normals and five more make 12. The
// normal matrix has four rows so that each column fills a whole vec4.
struct ItemUniforms {
    Mat4 LocalToWorld;
    glm::mat3x4 Normals;
    Vec4 Tint;
    Vec4 EmissionAndGloss;
    Vec4 Rim;
    Vec4 UvTransform;
    Vec4 Switches;
};

template <class Uniforms>
void SetUniforms(int location, const Uniforms& uniforms) {
    glUniform4fv(location, sizeof(Uniforms) / sizeof(Vec4), reinterpret_cast<const float*>(&uniforms));
}

/// Gives 0 where the fog starts and 1 where it ends, when multiplied with a position.
Vec4 FogPlane(const View& view) {
    if (!view.Light.HasFog()) return Vec4(0);
    const Vec3 forward = view.Rotation * kForward;
    // The last component subtracts the eye's own depth and the start. With fog from 50 to 150, a
    // point 100 ahead gives (100 - 50) / 100 = 0.5.
    return Vec4(forward, -glm::dot(forward, view.Position) - view.Light.FogStart) /
           (view.Light.FogEnd - view.Light.FogStart);
}

ItemUniforms UniformsOf(const DrawItem& item) {
    const Material& material = *item.Look;
    Vec4 tint = material.Tint.Rgba();
    if (material.Blend == BlendMode::Opaque) tint.a = 1;
    // The switches become 0 or 1. Additive materials get 0 for `covers` and so write zero alpha:
    // under premultiplied blending their colour is added and hides nothing.
    return {item.Transform,
            glm::mat3x4(NormalMatrix(item.Transform)),
            tint,
            Vec4(material.Emission.Rgb(), material.Gloss),
            material.Rim.Rgba(),
            Vec4(material.Tiling, material.Offset),
            Vec4(material.Lit, material.Fog, material.Blend != BlendMode::Additive, &material == &kSkyMaterial)};
}

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

}  // namespace

ScenePass::ScenePass()
    : plain{{kVertexShader, kFragmentShader}}, textured{{kVertexShader, kFragmentShader, "#define TEXTURED\n"}} {}

void ScenePass::Draw(const RenderQueue& queue, bool withSky, bool upsideDown) {
    SetView(queue.CurrentView(), upsideDown);
    // Items without geometry of their own index into this mesh, so it is uploaded before any of
    // them is drawn.
    if (!queue.Transient().Indices.empty()) transient.Upload(queue.Transient(), GpuMesh::Usage::OneFrame);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(kDecalSlopeBias, kDecalDepthBias);

    glDisable(GL_BLEND);
    DrawItems(queue, RenderQueue::Pass::Opaque);
    // From here on nothing writes depth: the rest is tested against the opaque items but cannot
    // hide what is drawn later. With the sky after the opaque items, the pixels they cover fail
    // its depth test.
    glDepthMask(GL_FALSE);
    if (withSky) DrawSky(queue.CurrentView());
    glEnable(GL_BLEND);
    DrawItems(queue, RenderQueue::Pass::Decal);
    DrawItems(queue, RenderQueue::Pass::Blended);

    // Clearing a depth buffer also obeys this mask, so leaving it off would let old depths survive
    // a clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::SetView(const View& view, bool upsideDown) {
    isUpsideDown = upsideDown;
    const Lighting& light = view.Light;
    const Vec4 horizon = light.Horizon.Rgba();
    // Flipping y in clip space also reverses the winding of the triangles, which DrawOne makes up
    // for.
    const ViewUniforms uniforms{glm::scale(Mat4(1), Vec3(1, upsideDown ? -1 : 1, 1)) * view.WorldToClip(),
                                Vec4(view.Position, 1),
                                Vec4(light.SunDirection(), 0),
                                light.SunColor.Rgba(),
                                light.SkyLight.Rgba(),
                                light.GroundLight.Rgba(),
                                horizon,
                                FogPlane(view)};
    // Uniform values belong to a program, so both need them. `plain` comes last and stays in use,
    // as `current` records.
    for (Shader* shader : {&textured, &plain}) {
        if (shader->Program.Use()) {
            shader->ViewUniforms = shader->Program.UniformLocation("view");
            shader->ItemUniforms = shader->Program.UniformLocation("item");
            shader->FogColor = shader->Program.UniformLocation("fogColor");
        }
        SetUniforms(shader->ViewUniforms, uniforms);
        glUniform3f(shader->FogColor, horizon.r, horizon.g, horizon.b);
        current = shader;
    }
}

void ScenePass::SetMaterialState(const Material& material) {
    Shader& shader = material.Picture ? textured : plain;
    if (current != &shader) shader.Program.Use();
    current = &shader;
    if (material.Picture) material.Picture->Bind();
    SetEnabled(GL_CULL_FACE, !material.DoubleSided);
    SetEnabled(GL_POLYGON_OFFSET_FILL, material.Decal);
}

void ScenePass::DrawItems(const RenderQueue& queue, RenderQueue::Pass pass) {
    for (const RenderQueue::Entry& entry : queue.Entries()) {
        if (entry.When == pass) DrawOne(queue.ItemOf(entry));
    }
}

void ScenePass::DrawOne(const DrawItem& item) {
    SetMaterialState(*item.Look);
    SetUniforms(current->ItemUniforms, UniformsOf(item));
    // Clockwise is the front of an unmirrored item in an upright view. A mirrored transform or a
    // flipped view reverses that, and both together cancel out.
    glFrontFace(IsMirrored(item.Transform) == isUpsideDown ? GL_CW : GL_CCW);
    if (item.Geometry != nullptr) {
        item.Geometry->Bind();
    } else {
        transient.Bind();
    }
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes buffer offsets as pointers.
    const auto* offset = reinterpret_cast<const void*>(item.FirstIndex * sizeof(std::uint32_t));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.IndexCount), GL_UNSIGNED_INT, offset);
}

void ScenePass::DrawSky(const View& view) {
    // The dome is rebuilt only when the light changes. The empty optional differs from any light,
    // so the first draw builds it.
    if (skyBuiltFor != view.Light) {
        sky.SetData(BuildSky(view.Light));
        skyBuiltFor = view.Light;
    }
    // The dome follows the eye, so moving never brings it closer. The shader sets its depth just
    // short of the far plane, whatever the radius.
    const Mat4 aroundEye = Compose(view.Position, kNoRotation, Vec3(kSkyRadius));
    DrawOne({&sky, &kSkyMaterial, aroundEye, 0, static_cast<std::uint32_t>(sky.Data().Indices.size())});
}

}  // namespace Engine
