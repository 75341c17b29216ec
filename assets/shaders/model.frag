#version 300 es
// A toy diorama in the sun: one warm light, a cool fill from the sky, a soft rim, and darker tones toward the ground.
precision highp float;

const vec3 kSun = vec3(0.43, 0.36, 0.22);
const vec3 kSkyFill = vec3(0.68, 0.72, 0.82);
const vec3 kGroundFill = vec3(0.66, 0.62, 0.68);
const vec3 kRim = vec3(0.17, 0.20, 0.22);
const vec3 kGroundShade = vec3(0.78, 0.76, 0.84);
const vec3 kBlueprint = vec3(0.45, 0.78, 1.0);
const float kPrintLineWidth = 0.03;

uniform vec3 uTowardSun;

in vec3 vColor;
in vec3 vNormal;
in vec3 vTowardEye;
in vec3 vPlace;
flat in vec3 vSurface;

out vec4 oColor;

void main() {
    vec3 normal = normalize(vNormal);
    float shine = vSurface.x;
    float glow = vSurface.y;
    vec3 color = fract(vPlace.z) < 0.5 ? vColor : vColor * 0.6;
    if (vPlace.y > 0.0) {
        color = vPlace.y < kPrintLineWidth ? vec3(1.0) : kBlueprint;
        glow = 0.4;
    }

    float sunlight = smoothstep(-0.2, 1.0, dot(normal, uTowardSun));
    vec3 light = mix(kGroundFill, kSkyFill, normal.y * 0.5 + 0.5) + kSun * sunlight;
    light *= mix(kGroundShade, vec3(1.0), smoothstep(0.0, 1.0, vPlace.x));
    // Shaded sides grow richer as well as darker, as painted toys do.
    vec3 lit = color * mix(color, vec3(1.0), 0.82 + 0.18 * sunlight) * light;

    float edge = 1.0 - clamp(dot(normal, vTowardEye), 0.0, 1.0);
    // Not on level ground, which a low camera would see bleached.
    lit += kRim * edge * edge * edge * (1.0 - normal.y * normal.y);
    float gleam = smoothstep(0.86, 0.99, dot(normal, normalize(uTowardSun + vTowardEye)));
    lit += gleam * gleam * mix(0.03, 0.36, shine) * vec3(1.0, 0.96, 0.85);

    vec3 glowing = color * (1.08 - 0.12 * edge);
    oColor = vec4(min(mix(lit, glowing, glow), 1.0), 1.0) * vSurface.z;
}
