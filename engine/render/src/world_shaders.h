/*
 * Holds the GLSL for the world's vertex and fragment stages as raw strings. The vertex stage hands
 * world position, normal, colour and atlas coordinates to the fragment stage, where uLit picks the
 * variant. Neither string has a #version line, so one must be put ahead of it before compiling.
 */
#pragma once
// The world's shaders: flat-shaded lambert with ambient and distance fog, and an unlit variant for
// decals, particles, lines and labels. Both draw instances: per-instance matrix, colour, uv rect.
namespace engine::world_shaders {

// Locations 3 to 6 are the model matrix's columns. The inverse transpose keeps normals
// perpendicular under uneven scale and needs an invertible matrix.
inline constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUvRect;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vUv = mix(iUvRect.xy, iUvRect.zw, aUv);
    vColor = iColor;
    gl_Position = uViewProjection * world;
}
)";

// uLightDirection points the way the light travels and must be unit length. Fog tints unlit
// surfaces too but leaves alpha alone; with a range of 10 to 50, distance 30 is half fogged.
inline constexpr const char* kFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
layout(location = 0) out vec4 oColor;
void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    vec3 color = base.rgb;
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        color = base.rgb * (uAmbient + uLightColor * diffuse);
    }
    float distanceToEye = length(vWorld - uCameraPosition);
    float fog = smoothstep(uFogRange.x, uFogRange.y, distanceToEye);
    oColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

}  // namespace engine::world_shaders
